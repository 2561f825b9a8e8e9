#pragma once

#include "blatt/blatt.h"

namespace rosette {

inline constexpr double legendenhoehe = 2.5;
inline constexpr double legendenbreite = 4.0;

// A small key to the line kinds of the templates, with its top-left corner at `ecke`: a piece of
// each line beside its name (Schnittlinie, Nahtlinie, Knickkante, Passmarke, Fadenlauf), on a
// layer of its own, so that no plotter takes the samples for lines to cut.
Zeichnung legende(Blattpunkt ecke);

} // namespace rosette
