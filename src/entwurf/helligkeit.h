#pragma once

#include "stoff.h"
#include "zeichnung/farbe.h"

#include <vector>

namespace rosette {

// The perceived lightness of an sRGB colour: CIE L*, from 0 (black) to 100 (white), on the
// scale on which equal steps look equally far apart, as a greyscale check of contrast wants.
double helligkeit(const Farbe& farbe);

// The grey of the same lightness.
Farbe grauVon(const Farbe& farbe);

// The palette with every fabric shown in its grey: what the plan and the 3D view paint while
// the lightness is being checked.
std::vector<Stoff> inGrau(std::vector<Stoff> stoffe);

} // namespace rosette
