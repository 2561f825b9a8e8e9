#pragma once

#include "blatt/blatt.h"
#include "leinwandplan.h"

namespace rosette {

// The size the map of the canvas takes, the whole canvas shrunk to fit within `breite` ×
// `hoehe` centimetres.
Rechteck blattplanrahmen(const Leinwandplan& plan, Blattpunkt ecke, double breite, double hoehe);

// The map of the canvas in the frame blattplanrahmen gave, on the layer "Blattplan": every
// page of the grid as its outline with its name ("A1", "B1", …), the pages not printed struck
// out, and over them the cutting line of every template with its ring's number, so that the
// maker sees which page goes where and what lies on it.
Zeichnung blattplan(const Leinwandplan& plan, const Rechteck& rahmen);

} // namespace rosette
