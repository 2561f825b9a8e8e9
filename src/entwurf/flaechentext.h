#pragma once

#include "eingabe/flaechenort.h"

#include <string>

namespace rosette {

// How the window names a face the maker points at or clicks, in the seam table's numbers that
// the sheets and the numbered plan use: "Ring 2, Segment 7 – tangentiale Fläche", "Ring 2,
// Segment 7 – radiale Fläche", and for the base, which belongs to no template,
// "Grund von Ring 2 – der Boden zwischen den Flächen".
std::string flaechenbeschreibung(const Flaechenort& ort);

} // namespace rosette
