#pragma once

#include "zeichnung/bildlage.h"
#include "zeichnung/zeichnung.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rosette {

// A photo of a fabric, as the maker took or scanned it: its file, how wide the picture is on
// the fabric in centimetres ("Rapport 10 cm breit"; its height follows from its proportions),
// and how far it is turned on the grainline, in degrees, clockwise as seen.
struct Stoffbild {
    std::string datei;
    double rapport = 10;
    double drehung = 0;
    friend bool operator==(const Stoffbild&, const Stoffbild&) = default;
};

// The widths a photo may stand for on the fabric: from a small print to a bed sheet.
inline constexpr double rapportMinimum = 0.5;
inline constexpr double rapportMaximum = 300;
inline constexpr const char* rapportbereich = "zwischen 0,5 und 300 cm";
bool istRapport(double rapport);

// The photo as the fill of one face whose grainline lies as `faden` says.
Bildfuellung bildfuellung(const Stoffbild& bild, const Fadenlage& faden);

} // namespace rosette
