#pragma once

#include "planpunkt.h"

#include <vector>

namespace rosette {

// A closed polygon: the last corner joins the first.
using Vieleck = std::vector<Planpunkt>;

// Signed area: positive when the corners run counter-clockwise in a frame whose y grows
// upwards.
double vorzeichenflaeche(const Vieleck& vieleck);

// Whether p lies inside (even-odd rule; a point on the outline may go either way).
bool enthaelt(const Vieleck& vieleck, Planpunkt p);

// A point well inside the polygon, away from its outline: the middle of the widest of the
// intervals that a few horizontal and vertical lines cut from it. Empty polygons give their
// first corner.
Planpunkt innererPunkt(const Vieleck& vieleck);

} // namespace rosette
