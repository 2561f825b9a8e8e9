#pragma once

#include "kasten.h"
#include "punkt.h"

#include <vector>

namespace rosette {

// A closed polygon: the last corner joins the first.
using Polygon = std::vector<Punkt>;

// Signed area: positive when the corners run counter-clockwise in a frame whose y grows
// upwards (clockwise on a page).
double vorzeichenflaeche(const Polygon& polygon);

// The enclosed area, whichever way round the polygon runs.
double flaeche(const Polygon& polygon);

// Whether p lies inside (even-odd rule by a ray towards +x; a point on the outline may go either
// way).
bool enthaelt(const Polygon& polygon, Punkt p);

// The polygon moved by `um`.
Polygon verschoben(Polygon polygon, Punkt um);

// The smallest box around the corners; an empty polygon gives a box from +∞ to −∞.
Kasten umgebenderKasten(const Polygon& polygon);

// The convex hull of the points, counter-clockwise with y up (clockwise on a page), without
// collinear points.
Polygon konvexeHuelle(std::vector<Punkt> punkte);

} // namespace rosette
