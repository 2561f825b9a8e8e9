#pragma once

#include "model/flaechenort.h"

#include <string>

namespace rosette {

// A face as the status bar names it, in the seam table's numbering that the sheets and cut lists
// use: "Ring 2, Segment 7: tangentiale Fläche", "… radiale Fläche", "… Grund".
std::string flaechenbezeichnung(const Flaechenort& ort);

// What a click on the base of a ring is: "Grund von Ring 2 – der Boden zwischen den Flächen".
std::string grundbezeichnung(int ring);

} // namespace rosette
