#pragma once

#include "zeichnung/farbe.h"

#include <optional>
#include <string>
#include <vector>

namespace rosette {

// The widths a fabric is sold in, selvedge to selvedge, in centimetres: quilting cotton comes
// 110 cm wide, and no loom makes cloth narrower than a ribbon or wider than a bed sheet.
inline constexpr double stoffbreiteStandard = 110;
inline constexpr double stoffbreiteMinimum = 20;
inline constexpr double stoffbreiteMaximum = 300;

// One fabric of the palette: the maker's name for it, the colour it is shown in and, where the
// maker gave it, its width (none: stoffbreiteStandard).
struct Stoff {
    std::string name;
    Farbe farbe;
    std::optional<double> breite;
    friend bool operator==(const Stoff&, const Stoff&) = default;
};

// Whether a fabric may be that wide, and the range as refusals name it.
bool istStoffbreite(double breite);
inline constexpr const char* stoffbreitenbereich = "zwischen 20 und 300 cm";

// Why a fabric's name cannot stand in the legend and the tables: it is empty or holds a control
// character (U+0000 … U+001F but the tab, U+007F … U+009F), which no font draws and which would
// break a table's line. None for a name that can. The text names the character ("„\x01“").
// A tab is set as a blank, as designs with one were written before.
std::optional<std::string> pruefeStoffname(const std::string& name);

// The palette a new design starts with: twelve fabrics "Stoff 1" … "Stoff 12" in colours
// that stand apart from each other and from black lines.
std::vector<Stoff> standardstoffe();

// The name a fabric added to `stoffe` gets: "Stoff n" with the first n no fabric is called.
std::string neuerStoffname(const std::vector<Stoff>& stoffe);

} // namespace rosette
