#pragma once

#include "zeichnung/aufzeichnung.h"
#include "zeichnung/zeichnung.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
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

// One polyline or polygon of a sheet's SVG, in the file's units (millimetres).
struct SvgZug {
    bool geschlossen = false;
    bool gestrichelt = false;
    std::vector<Zeichenpunkt> punkte;
};

// What the tests read back of a sheet's SVG: the root's size and view box, and per top-level
// group (layer) its lines and texts.
struct SvgLeinwand {
    QString breite, hoehe;
    QStringList viewBox;
    std::vector<QString> gruppen; // in file order
    std::map<QString, std::vector<SvgZug>> linien;
    std::map<QString, QStringList> texte;
};

SvgLeinwand leseLeinwand(const std::string& svg);

// The lines of a recording, in order, to hold against the lines of a picture.
std::vector<LinienOperation> linienDer(const Aufzeichnung& a);

// Expects the picture to hold exactly the recording's lines, in order, inside its view box.
void erwarteGleicheLinien(const SvgInhalt& svg, const Aufzeichnung& aufzeichnung);

} // namespace rosette::test
