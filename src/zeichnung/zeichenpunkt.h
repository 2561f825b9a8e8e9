#pragma once

#include "geometrie/punkt.h"

namespace rosette {

// A point of a drawing, y growing downwards.
using Zeichenpunkt = Punkt;

} // namespace rosette
