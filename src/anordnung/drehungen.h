#pragma once

#include <vector>

namespace rosette {

// 0, schritt, 2 · schritt, … below 360 degrees; `schritt` must divide 360 into whole steps.
std::vector<double> drehungenInSchritten(double schritt);

// A piece cut with its grainline along the strip: as drawn, or turned end over end.
std::vector<double> drehungenImFadenlauf();

} // namespace rosette
