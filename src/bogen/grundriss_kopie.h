#pragma once

#include "blatt/blatt.h"

namespace rosette {

// The plan view's drawing in the window's pixels, shrunk into the square of side `seite`
// centimetres with its top-left corner at `ecke`, on the layer "Grundriss": its lines, and its
// texts in the sheets' face at their size shrunk alike (a window text must carry its em); the
// square it fills in the window, grown where the drawing reaches beyond it.
Zeichnung grundrissKopie(const Zeichnung& grundriss, Blattpunkt ecke, double seite);

} // namespace rosette
