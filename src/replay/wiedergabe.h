#pragma once

#include "zeichnung/zeichnung.h"

#include <QFont>

class QPaintDevice;
class QPainter;

namespace rosette {

// How many device units one unit of a drawing takes, across and down: one pixel of a window
// drawing is one unit of the painter; one centimetre of a sheet is a centimetre of the device's
// paper at its own resolution.
struct Massstab {
    double x = 1;
    double y = 1;
};

Massstab massstabFuer(Einheit einheit, const QPaintDevice& geraet);

// Paints the drawing onto any QPainter, in document order, each line's fill before its stroke:
// the window, the clipboard, PNG, PDF and the printer all show it through here. Texts of the
// window's roles are set in `fensterschrift`. A drawing in centimetres is paper and is painted
// smooth; one in pixels keeps the painter's hints, so that the window's lines stay crisp.
void spieleAb(QPainter& maler, const Zeichnung& zeichnung, const QFont& fensterschrift = QFont());

// The same enlarged by the factors across and down (1: as spieleAb): a printer's correction.
void spieleVergroessertAb(QPainter& maler, const Zeichnung& zeichnung, double waagerecht,
                          double senkrecht, const QFont& fensterschrift = QFont());

} // namespace rosette
