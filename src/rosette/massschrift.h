#pragma once

#include <functional>
#include <string>

namespace rosette {

// How a text writes a length given in centimetres, in the unit and with the places the caller
// chooses ("2,6 mm", "30,3 in"), so that the core's texts need not know the sheets' units.
using Massschrift = std::function<std::string(double zentimeter)>;

} // namespace rosette
