#pragma once

#include "zeichnung/zeichnung.h"

#include <QFont>

class QPaintDevice;

namespace rosette {

// The face every sheet is lettered in, regular or bold, without hinting so that its metrics
// scale with the size and a PDF, a printer and an SVG set the same text alike.
QFont bogenschrift(bool fett);

// The face a role is set in, at no particular size: the window's font, regular or bold, for
// the window's roles, the sheets' face for the others.
QFont schriftDerRolle(Schriftrolle rolle, const QFont& fensterschrift);

// A text of a drawing as it is set: its font and its measures in the drawing's unit.
struct GesetzterText {
    QFont schrift;
    Textmass mass;
};

// How a painter on `geraet` sets the text, `geraeteeinheiten` device units to the drawing's
// unit. The window's roles take `fensterschrift`, regular or bold, measured as the window
// measures it; the sheets' roles take their face at the text's size on the device.
GesetzterText setzeText(const Text& text, Einheit einheit, const QFont& fensterschrift,
                        const QPaintDevice& geraet, double geraeteeinheiten);

// The measures an SVG file places the drawing's texts by, the same as on screen and paper.
Textmesser svgTextmesser(const QFont& fensterschrift);

} // namespace rosette
