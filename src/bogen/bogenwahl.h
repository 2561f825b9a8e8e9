#pragma once

#include "masseinheit.h"
#include "ringauswahl.h"
#include "seite.h"
#include "zuschnitt.h"

namespace rosette {

// What the maker chooses for the templates on paper: the paper and its orientation (they only
// count for a PDF, as a printer brings its own paper and an SVG is one canvas), the seam
// allowance, the grainline, the rings to print and the unit the sheets count in. A design file
// keeps it with the design.
struct Bogenwahl {
    Papierformat papier = Papierformat::a4;
    Ausrichtung ausrichtung = Ausrichtung::hochformat;
    double nahtzugabe = nahtzugabeStandard; // centimetres, whatever unit the sheets count in
    Fadenlauf fadenlauf = Fadenlauf::knickkante;
    Ringauswahl ringe = {};
    Masseinheit einheit = Masseinheit::zentimeter;
    friend bool operator==(const Bogenwahl&, const Bogenwahl&) = default;
};

} // namespace rosette
