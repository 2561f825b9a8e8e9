#pragma once

#include "geometrie/polygon.h"
#include "zeichnung/zeichnung.h"

#include <cstddef>
#include <vector>

namespace rosette {

// A closed outline of a drawing, its last point joined to its first.
using Eckenzug = Polygon;

// The centre of the enclosed area.
Zeichenpunkt schwerpunkt(const Eckenzug& umriss);

// The unit vector from corner `ecke` into the outline, halfway between its two edges, so that
// a corner's number stands inside the template at convex and reflex corners alike.
Zeichenpunkt nachInnen(const Eckenzug& umriss, std::size_t ecke);

} // namespace rosette
