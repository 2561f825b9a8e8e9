#pragma once

#include "anordnung/ebene.h"
#include "polygone.h"

namespace rosette {

// A sheet's polygon and a layout's outline hold the same points in the same centimetres; the
// nesting works on outlines, the sheets draw polygons.
Umriss alsUmriss(const Polygon& polygon);
Polygon alsPolygon(const Umriss& umriss);

} // namespace rosette
