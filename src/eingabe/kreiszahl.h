#pragma once

// pi, kappa and the degrees-to-radians factor belong to the plane geometry, the lowest floor,
// which turns points with them.
#include "geometrie/kreiszahl.h"
