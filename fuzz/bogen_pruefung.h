#pragma once

#include "rosette/rosette.h"

namespace rosette::fuzz {

// Checks the sheets of an accepted input on A4 with the standard allowance for one of its rings,
// picked by the diameter, and the canvas of all its rings for an SVG: they can be laid
// out, the overview comes first, every chosen ring lies on a printed page, every page has a
// name, every point is a finite number on its paper, and every sheet carries the test square.
void pruefeBogen(const Rosette& rosette);

} // namespace rosette::fuzz
