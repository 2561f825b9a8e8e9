#pragma once

#include "planpunkt.h"

namespace rosette {

// Where the plan view stands in the window: its outermost circle, of plan radius R_t, is drawn
// with a diameter of `grundrissGroesse` pixels around `grundrissMitte`. Every copy of the plan
// (the sheets, the pictures) places it by these two.
inline constexpr double grundrissGroesse = 450;
inline constexpr Planpunkt grundrissMitte{450, 300};

} // namespace rosette
