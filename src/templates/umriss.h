#pragma once

#include "output/zeichnung.h"

#include <cstddef>
#include <vector>

namespace rosette {

// A closed outline, its last point joined to its first.
using Umriss = std::vector<Zeichenpunkt>;

// The enclosed area, positive when the points run from +x towards +y.
double vorzeichenbehafteteFlaeche(const Umriss& umriss);

// The unit vector from corner `ecke` into the outline, halfway between its two edges, so that
// a corner's number stands inside the template at convex and reflex corners alike.
Zeichenpunkt nachInnen(const Umriss& umriss, std::size_t ecke);

} // namespace rosette
