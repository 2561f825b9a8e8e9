#pragma once

#include "beschriftung.h"
#include "schablonen/passmarken.h"

namespace rosette {

inline constexpr double passmarkeInnen = 0.2;  // how far a notch reaches inside the sewing line
inline constexpr double passmarkeAussen = 0.2; // and beyond the cutting line
inline constexpr double breitePassmarke = 0.02;

// Where a mark lies on the sewing line, in the template's frame: `unten` from corner 2 along
// the lower edge, `oben` from corner 3 along the upper edge.
Blattpunkt markeUnten(const Polygon& naht, const Passmarke& marke);
Blattpunkt markeOben(const Polygon& naht, const Passmarke& marke);

// Draws every mark of the plan as a notch across the allowance on the lower and the upper
// edge, and sets its letter beside it inside the piece. Letters too close to each other or to
// a corner step aside with a line to their notch; where the piece has no room for them they
// stand outside beyond the notch. No mark is left out.
void setzePassmarken(Beschriftung& beschriftung, Zuschnitt& zuschnitt, const Markenplan& plan);

} // namespace rosette
