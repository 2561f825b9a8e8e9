#pragma once

#include "rosette/rosette.h"

namespace rosette::fuzz {

// Checks the sheets of an accepted input on A4 with the standard allowance, and its canvas:
// they can be laid out, the overview comes first, every ring lies on the canvas on a printed
// page and every page has a name, every point is a
// finite number on its paper, and every sheet carries the test square.
void pruefeBogen(const Rosette& rosette);

} // namespace rosette::fuzz
