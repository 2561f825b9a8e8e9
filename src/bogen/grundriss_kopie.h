#pragma once

#include "blatt.h"
#include "model/eingabedaten.h"

namespace rosette {

// The plan view exactly as the window draws it, shrunk into the square of side `seite` with
// its top-left corner at `ecke`.
Zeichnung grundrissKopie(const Eingabedaten& daten, Blattpunkt ecke, double seite);

} // namespace rosette
