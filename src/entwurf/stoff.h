#pragma once

#include "output/farbe.h"

#include <string>
#include <vector>

namespace rosette {

// One fabric of the palette: the maker's name for it and the colour it is shown in.
struct Stoff {
    std::string name;
    Farbe farbe;
    friend bool operator==(const Stoff&, const Stoff&) = default;
};

// The palette a new design starts with: twelve fabrics "Stoff 1" … "Stoff 12" in colours
// that stand apart from each other and from black lines.
std::vector<Stoff> standardstoffe();

// The name a fabric added to `stoffe` gets: "Stoff n" with the first n no fabric is called.
std::string neuerStoffname(const std::vector<Stoff>& stoffe);

} // namespace rosette
