/*
 * Paints a sheet, whose lengths are in centimetres, on any Qt paint device. massstabVon gives the
 * device units per centimetre across and down, and points are multiplied by that scale only at the
 * moment of drawing. Text is measured on the device first, brought back to centimetres, placed by
 * its anchor and then scaled like everything else.
 */
#include "bogen_wiedergabe.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>

namespace rosette {

namespace {

constexpr double zentimeterProZoll = 2.54;
constexpr double punkteProZoll = 72;

QPointF aufsGeraet(Blattpunkt p, Massstab m) {
    return {p.x * m.x, p.y * m.y};
}

// Qt counts a dash in multiples of the pen's width; the sheets count it in centimetres.
QPen stiftFuer(const Linienzug& linie, Massstab m) {
    QPen stift(Qt::black);
    // A pen has a single width, so the two scales are averaged.
    stift.setWidthF(linie.breite * (m.x + m.y) / 2);
    stift.setCapStyle(Qt::FlatCap); // a line ends exactly where the sheet says
    stift.setJoinStyle(Qt::MiterJoin);
    const std::vector<double> muster = strichmuster(linie.art);
    if (!muster.empty()) {
        QList<qreal> qtMuster;
        for (double laenge : muster) {
            qtMuster.append(laenge / linie.breite);
        }
        stift.setDashPattern(qtMuster);
    }
    return stift;
}

void zeichne(QPainter& maler, const Linienzug& linie, Massstab m) {
    QPolygonF zug;
    for (const Blattpunkt& p : linie.punkte) {
        zug << aufsGeraet(p, m);
    }
    maler.setPen(stiftFuer(linie, m));
    maler.setBrush(Qt::NoBrush);
    if (linie.geschlossen) {
        maler.drawPolygon(zug);
    } else {
        maler.drawPolyline(zug);
    }
}

// The font's size is given in points against the device's own resolution, so that its em is
// the text's height in centimetres on paper.
QFont schriftFuer(const Blatttext& text) {
    QFont schrift = bogenschrift(text.fett);
    // A text height of 2.54 cm gives 72 points, one of 0.5 cm about 14.2.
    schrift.setPointSizeF(text.groesse / zentimeterProZoll * punkteProZoll);
    return schrift;
}

void zeichne(QPainter& maler, const Blatttext& text, Massstab m) {
    const QFont schrift = schriftFuer(text);
    const QString inhalt =
        QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
    // Measured against the painter's device, since metrics for the screen would not match the
    // resolution that m stands for.
    const QFontMetricsF masse(schrift, maler.device());
    const Blattpunkt anfang = grundlinienanfang(text, textmass(masse, inhalt, m.y));
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(aufsGeraet(anfang, m), inhalt);
}

} // namespace

Massstab massstabVon(const QPaintDevice& geraet) {
    // A device of 254 dots per inch has 100 units per centimetre.
    return {geraet.logicalDpiX() / zentimeterProZoll, geraet.logicalDpiY() / zentimeterProZoll};
}

QFont bogenschrift(bool fett) {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    // Hinting would fit the letters to the device's pixel grid and make their widths depend on its
    // resolution.
    schrift.setHintingPreference(QFont::PreferNoHinting);
    schrift.setBold(fett);
    return schrift;
}

Textmass textmass(const QFontMetricsF& masse, const QString& text, double einheitenProZentimeter) {
    return {masse.ascent() / einheitenProZentimeter, masse.descent() / einheitenProZentimeter,
            masse.horizontalAdvance(text) / einheitenProZentimeter};
}

Blattpunkt grundlinienanfang(const Blatttext& text, const Textmass& mass) {
    // The line offset is added before the anchor is applied, so it moves the text down by the same
    // amount for each anchor.
    const Blattpunkt ort{text.ort.x, text.ort.y + text.zeilenversatz};
    switch (text.anker) {
    case Anker::obenLinks:
        return {ort.x, ort.y + mass.oberlaenge};
    case Anker::grundlinie:
        return ort;
    case Anker::mitte:
        // Puts the middle between ascent and descent on the point. With ort (10, 5), width 4,
        // ascent 0.8 and descent 0.2, the baseline starts at (8, 5.3) and the text reaches from
        // 4.5 to 5.5.
        return {ort.x - mass.breite / 2, ort.y + (mass.oberlaenge - mass.unterlaenge) / 2};
    }
    return ort;
}

void spieleBlattAb(QPainter& maler, const Zeichnung& zeichnung, Massstab massstab) {
    // save and restore keep the render hints, pen, brush and font set here from reaching the
    // caller's later painting.
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    for (const Linienzug& linie : zeichnung.linien) {
        zeichne(maler, linie, massstab);
    }
    // Texts come after the lines, so they lie on top where the two cross.
    for (const Blatttext& text : zeichnung.texte) {
        zeichne(maler, text, massstab);
    }
    maler.restore();
}

} // namespace rosette
