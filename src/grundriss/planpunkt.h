#pragma once

#include "geometrie/punkt.h"

namespace rosette {

// A point of the plan view, in centimetres around the centre or in pixels of the window.
using Planpunkt = Punkt;

// Where the line through p1 and p3 meets the line through the centre at angle winkel
// (radians). A line through p1 and p3 with no width in x is taken as vertical; for parallel
// lines, which never meet, the result is p3.
Planpunkt schnittMitStrahl(Planpunkt p1, Planpunkt p3, double winkel);

} // namespace rosette
