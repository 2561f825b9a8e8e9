#pragma once

#include "zeichnung/zeichnung.h"

#include <cstddef>
#include <vector>

namespace rosette {

// A closed outline of a drawing, its last point joined to its first.
using Eckenzug = std::vector<Zeichenpunkt>;

// The enclosed area, positive when the points run from +x towards +y.
double vorzeichenbehafteteFlaeche(const Eckenzug& umriss);

// The centre of the enclosed area.
Zeichenpunkt schwerpunkt(const Eckenzug& umriss);

// The unit vector from corner `ecke` into the outline, halfway between its two edges, so that
// a corner's number stands inside the template at convex and reflex corners alike.
Zeichenpunkt nachInnen(const Eckenzug& umriss, std::size_t ecke);

} // namespace rosette
