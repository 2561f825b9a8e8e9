#pragma once

#include "aufzeichnung.h"

#include <functional>
#include <string>

namespace rosette {

// How a recorded drawing is laid out as SVG, for looking at it outside the window. Without a
// font's measures the writer estimates them from the line height.
struct SvgOptionen {
    float rand = 10;           // pixels around everything drawn
    float fensterBreite = 792; // the window's client area, always in view
    float fensterHoehe = 573;
    float zeichenbreite = 0.6f; // estimated width of one character, in text lines
    bool fensterUmriss = true;  // outline the client area, padded by `rand`
    std::string hintergrund = "white";
    std::string schriftfamilie = "sans-serif";
    float schriftgroesse = 0; // pixels; 0: three quarters of the line height
    float oberlaenge = 0;     // baseline below a text's top; 0: 0.8 of the line height
    // The width the text takes in the window's font. When given, every text is also held to
    // that width in the file, so a viewer's substitute font cannot push it past the view box.
    std::function<float(const TextOperation&)> textbreite;
};

// The lines and texts of the recording as an SVG document whose view box holds all of them,
// also what lies outside the window. Texts keep their top-left corner at the recorded position.
std::string aufzeichnungAlsSvg(const Aufzeichnung& aufzeichnung, const SvgOptionen& optionen = {});

} // namespace rosette
