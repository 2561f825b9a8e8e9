#pragma once

#include "masseinheit.h"
#include "ringauswahl.h"
#include "seite.h"
#include "zuschnittwahl.h"

namespace rosette {

// A sheet of the maker's own size, width × height in centimetres, portrait as typed.
struct Papiermass {
    double breite = 50;
    double hoehe = 70;
    friend bool operator==(const Papiermass&, const Papiermass&) = default;
};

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
    Papiermass eigenesPapier = {}; // the paper's size where `papier` is Papierformat::eigenes
    friend bool operator==(const Bogenwahl&, const Bogenwahl&) = default;
};

} // namespace rosette
