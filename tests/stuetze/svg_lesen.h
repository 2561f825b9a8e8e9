#pragma once

#include "output/aufzeichnung.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace rosette::test {

struct SvgLinie {
    float x1, y1, x2, y2;
};

struct SvgText {
    float x, y;       // the baseline's start
    float textLength; // 0 when the file gives none
    QString inhalt;
};

// What the tests read back from an SVG picture.
struct SvgInhalt {
    bool gueltig = false; // well-formed, with an svg root
    QRectF viewBox;
    float breite = 0, hoehe = 0;
    std::vector<SvgLinie> linien;
    std::vector<SvgText> texte;
};

SvgInhalt leseSvg(const QByteArray& svg);

// The lines of a recording, in order, to hold against the lines of a picture.
std::vector<LinienOperation> linienDer(const Aufzeichnung& a);

// Expects the picture to hold exactly the recording's lines, in order, inside its view box.
void erwarteGleicheLinien(const SvgInhalt& svg, const Aufzeichnung& aufzeichnung);

} // namespace rosette::test
