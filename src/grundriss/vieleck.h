#pragma once

#include "geometrie/polygon.h"
#include "planpunkt.h"

#include <vector>

namespace rosette {

// A face of the plan view; its area and containment are the plane geometry's.
using Vieleck = Polygon;

// A point well inside the polygon, away from its outline: the middle of the widest of the
// intervals that a few horizontal and vertical lines cut from it. Empty polygons give their
// first corner.
Planpunkt innererPunkt(const Vieleck& vieleck);

} // namespace rosette
