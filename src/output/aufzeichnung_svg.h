#pragma once

#include "aufzeichnung.h"

#include <string>

namespace rosette {

// How a recorded drawing is laid out as SVG, for looking at it outside the window.
struct SvgOptionen {
    float rand = 10;           // pixels around everything drawn
    float fensterBreite = 792; // the window's client area, outlined and always in view
    float fensterHoehe = 573;
    float zeichenbreite = 0.6f; // estimated width of one character, in text lines
};

// The lines and texts of the recording as an SVG document whose view box holds all of them,
// also what lies outside the window. Texts keep their top-left corner at the recorded position.
std::string aufzeichnungAlsSvg(const Aufzeichnung& aufzeichnung, const SvgOptionen& optionen = {});

} // namespace rosette
