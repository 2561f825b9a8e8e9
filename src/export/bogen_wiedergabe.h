#pragma once

#include "bogen/blatt.h"

#include <QFont>

class QFontMetricsF;
class QPaintDevice;
class QPainter;

namespace rosette {

// How many device units one centimetre of paper takes, across and down.
struct Massstab {
    double x = 1;
    double y = 1;
};

// The device's own resolution, so that a centimetre of the sheet is a centimetre on its paper.
Massstab massstabVon(const QPaintDevice& geraet);

// The face every sheet is lettered in, regular or bold, without hinting so that its metrics
// scale with the size and a PDF, a printer and an SVG set the same text alike.
QFont bogenschrift(bool fett);

// The extent of a text line in centimetres: above and below the baseline, and its advance.
struct Textmass {
    double oberlaenge = 0;
    double unterlaenge = 0;
    double breite = 0;
};

Textmass textmass(const QFontMetricsF& masse, const QString& text, double einheitenProZentimeter);

// Where the text's baseline starts on the sheet, by its anchor and its line offset.
Blattpunkt grundlinienanfang(const Blatttext& text, const Textmass& mass);

// Paints one sheet at 1:1 onto a painter whose origin is the paper's top-left corner: the lines
// first, then the texts, in black.
void spieleBlattAb(QPainter& maler, const Zeichnung& zeichnung, Massstab massstab);

} // namespace rosette
