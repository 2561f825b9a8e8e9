#pragma once

#include <string>

namespace rosette {

// A number as the German texts of the 3D view and the seam notes give it: fixed to `stellen`
// decimals with a decimal comma, whatever the machine's locale ("3,7"); never "-0,0".
std::string kommazahl(double wert, int stellen = 1);

} // namespace rosette
