#pragma once

#include "zeichnung/zeichnung.h"

#include <optional>
#include <string>
#include <vector>

namespace rosette {

// What an SVG document of a drawing shows around it. Lengths are in the drawing's unit.
struct Svgvorlage {
    Rechteck sicht;                   // the view box
    std::optional<Farbe> hintergrund; // fills the view box beneath the drawing
    std::string schriftfamilie = "sans-serif";
    std::string titel;
    // The texts' measures in the fonts the other outputs set them in, so that a text stands
    // where it stands on screen and on paper, and keeps its width in any viewer's font.
    Textmesser textmesser;
    // Top-level groups written as hidden layers: kept in the file for a drawing program to
    // show, but neither shown nor cut.
    std::vector<std::string> versteckt = {};
};

// The drawing as an SVG document. A drawing in centimetres is written in millimetres and sized
// in them, a drawing in pixels in pixels. Each top-level group is a layer of drawing programs,
// named after the group; lines with an end that is not a finite number are left out.
std::string alsSvg(const Zeichnung& zeichnung, const Svgvorlage& vorlage);

} // namespace rosette
