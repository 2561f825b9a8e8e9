#pragma once

#include "ganzzahlig.h"

#include <vector>

namespace rosette::ganzzahlig {

// The convex hull, running with positive area, without collinear points.
Polygon konvexeHuelle(std::vector<Punkt> punkte);

// Convex polygons whose union is the given simple polygon: a triangulation by cutting off ears,
// with every diagonal removed whose two sides together stay convex. A polygon that is not
// simple gets its convex hull, which covers it.
std::vector<Polygon> konvexeTeile(const Polygon& polygon);

// The positions of the moving polygon's origin at which it shares interior points with the
// fixed one, both convex: the Minkowski sum fest ⊕ (−bewegt), itself convex.
Polygon konvexesNfp(const Polygon& fest, const Polygon& bewegt);

} // namespace rosette::ganzzahlig
