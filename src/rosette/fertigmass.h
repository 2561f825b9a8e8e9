#pragma once

#include "massschrift.h"
#include "sprache/sprache.h"

#include <string>

namespace rosette {

// The size of the sewn rosette in centimetres: across its widest point seen from above, and its
// highest point above the base. The 3D model measures it; its view, its files and the first
// sheet tell it.
struct Fertigmass {
    double durchmesser = 0;
    double hoehe = 0;
};

// The places every text of the finished size gives a length to.
inline constexpr const char* fertigmassMaske = "0.0";

// "fertig: Durchmesser 77,0 cm, Höhe 10,9 cm", each length written by `schrift` (none: in
// centimetres by fertigmassMaske).
std::string fertigmasszeile(const Fertigmass& mass, const Massschrift& schrift = {},
                            Sprache sprache = Sprache::deutsch);

} // namespace rosette
