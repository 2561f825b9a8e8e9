#pragma once

#include "blatt.h"
#include "zuschnitt.h"

#include <optional>

namespace rosette {

// The smallest printable area the sheets can be laid out in, in centimetres.
inline constexpr double kleinsterDruckbereich = 10.0;

// How a sheet's printable area is shared: a heading at the top, the test square at the bottom
// and between them the field the templates and tables are drawn into.
struct Seitenaufteilung {
    Rechteck kopf;
    Rechteck feld;
    Rechteck fuss;
};

// The German refusal of a printable area smaller than 10 cm × 10 cm; none for a larger one.
std::optional<Bogenfehler> pruefeSeite(const Seite& seite);

// The parts of a page that pruefeSeite accepted.
Seitenaufteilung teileAuf(const Seite& seite);

// Draws the test square into the foot of the sheet.
void zeichneFuss(Zeichnung& zeichnung, const Seitenaufteilung& aufteilung);

} // namespace rosette
