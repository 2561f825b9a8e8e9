#pragma once

#include "geometrie/kasten.h"
#include "geometrie/polygon.h"

namespace rosette {

// A point of a layout in centimetres, y growing downwards as on a sheet.
using Ebenenpunkt = Punkt;

// A closed outline of a layout; the last point joins the first.
using Umriss = Polygon;

} // namespace rosette
