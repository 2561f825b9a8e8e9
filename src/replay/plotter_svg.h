#pragma once

#include "files/dateischreiber.h"
#include "schneideplotter/plotterbogen.h"

#include <optional>
#include <string>

namespace rosette {

// The mats as an SVG for a cutting machine: at 1:1 in millimetres, its width and height
// stated; the layer "schneiden" in red, "zeichnen" in blue with the letters as outlines, no
// fills and no text elements; the mats' outlines in the hidden layer "Matte".
std::string plotterAlsSvg(const Plotterbogen& bogen);

// Writes it through `schreiber`, whole or not at all.
std::optional<Schreibfehler> schreibePlotterSvg(Dateischreiber& schreiber, const std::string& pfad,
                                                const Plotterbogen& bogen);

} // namespace rosette
