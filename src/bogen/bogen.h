#pragma once

#include "blatt.h"
#include "model/eingabedaten.h"
#include "seite.h"
#include "zuschnitt.h"

#include <vector>

namespace rosette {

// What the maker chooses in the print or save dialog.
struct Bogenoptionen {
    Seite seite = rosette::seite(Papierformat::a4);
    double nahtzugabe = nahtzugabeStandard; // centimetres, 0 … 2
};

// Everything to print, in order: the overview sheets, then every ring's template at 1:1,
// tiled where it is larger than the printable area. Throws std::invalid_argument with a German
// message for an allowance outside 0 … 2 cm or a printable area below 10 cm × 10 cm.
std::vector<Blatt> erstelleBogen(const Eingabedaten& daten, const Bogenoptionen& optionen);

// All templates side by side on one canvas at 1:1, top-aligned and 2 cm apart,
// with the test square below them: the page an SVG is written from, in centimetres.
Blatt erstelleLeinwand(const Eingabedaten& daten, double nahtzugabe = nahtzugabeStandard);

} // namespace rosette
