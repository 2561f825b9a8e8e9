#pragma once

#include "seite.h"
#include "zuschnitt.h"

namespace rosette {

// What the maker chooses for the templates on paper: the paper and its orientation (they only
// count for a PDF, as a printer brings its own paper and an SVG is one canvas), the seam
// allowance and the grainline. A design file keeps it with the design.
struct Bogenwahl {
    Papierformat papier = Papierformat::a4;
    Ausrichtung ausrichtung = Ausrichtung::hochformat;
    double nahtzugabe = nahtzugabeStandard; // centimetres
    Fadenlauf fadenlauf = Fadenlauf::knickkante;
    friend bool operator==(const Bogenwahl&, const Bogenwahl&) = default;
};

} // namespace rosette
