#pragma once

#include "blatt.h"

namespace rosette {

// The plan view's drawing in the window's pixels, shrunk into the square of side `seite`
// centimetres with its top-left corner at `ecke`, on the layer "Grundriss": the square it fills
// in the window, grown where the drawing reaches beyond it.
Zeichnung grundrissKopie(const Zeichnung& grundriss, Blattpunkt ecke, double seite);

} // namespace rosette
