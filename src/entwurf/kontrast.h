#pragma once

#include "faerbungsbild.h"

#include <string>
#include <vector>

namespace rosette {

// Two neighbouring faces of different fabrics whose lightness (CIE L*) lies closer together than
// the step asked for: seen from a few steps back, or in a photograph in grey, the seam between
// them disappears. Faces in the seam table's numbering, the fabrics by their palette places.
struct Kontrastwarnung {
    Flaechenort a;
    Flaechenort b;
    int stoffA = 0;
    int stoffB = 0;
    double unterschied = 0; // |L*(a) - L*(b)|
    friend bool operator==(const Kontrastwarnung&, const Kontrastwarnung&) = default;
};

// Every pair of neighbouring coloured faces of the plan (faces meeting along a line, the base
// included where the plan shows it) whose fabrics differ and whose lightness differs by less
// than `stufe`, ordered by the faces. Faces of one fabric are left out: they are meant to merge.
std::vector<Kontrastwarnung> kontrastwarnungen(const Planfaerbung& plan, double stufe);

// One warning as the list shows it: "Ring 1, Segment 2 tangential / Ring 1, Segment 2 radial:
// „Stoff 1“ und „Stoff 4“, Helligkeit 53 und 50". The fabrics must be in `stoffe`.
std::string warnungstext(const Kontrastwarnung& warnung, const std::vector<Stoff>& stoffe);

} // namespace rosette
