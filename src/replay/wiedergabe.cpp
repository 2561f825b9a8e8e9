/*
 * Walks a drawing's tree of groups and paints its lines and texts through one QPainter. spieleAb
 * sets up a Lauf with the painter, the scale and the reused buffers, and the overloads of male
 * hand it down the tree. Points are scaled here rather than by the painter's transformation, which
 * spieleVergroessertAb uses for its own factors.
 */
#include "wiedergabe.h"

#include "schriftrollen.h"

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <optional>

namespace rosette {

namespace {

constexpr double zentimeterProZoll = 2.54;

// The state of one spieleAb call. It refers to the painter and the font without owning them, so it
// must not outlive that call.
struct Lauf {
    QPainter& maler;
    Einheit einheit;
    Massstab m;
    const QFont& fensterschrift;
    // Kept from line to line: the corners' buffer, and the pen of the last stroke, which a
    // drawing of many pieces with the same edges would otherwise build anew for each.
    QPolygonF zug;
    std::optional<Strich> letzterStrich;
    QPen letzterStift;

    QPointF aufsGeraet(Zeichenpunkt p) const { return {p.x * m.x, p.y * m.y}; }
};

QColor qfarbe(const Farbe& f) {
    return QColor(f.rot, f.gruen, f.blau);
}

// Qt counts a dash in multiples of the pen's width; a drawing counts it in its own unit.
QPen stift(const Strich& s, const Lauf& lauf) {
    QPen stift(qfarbe(s.farbe));
    // The scales across and down may differ, so the width takes their mean: at 40 and 60 units to
    // the centimetre a line of 0.1 cm is 5 units wide.
    stift.setWidthF(s.breite * (lauf.m.x + lauf.m.y) / 2);
    stift.setCapStyle(s.ende == Linienende::flach ? Qt::FlatCap : Qt::SquareCap);
    stift.setJoinStyle(Qt::MiterJoin);
    const std::vector<double> muster = strichmuster(s.art, lauf.einheit);
    if (!muster.empty()) {
        QList<qreal> qtMuster;
        for (const double laenge : muster) {
            // A dash of 0.5 cm on a line of 0.1 cm becomes 5 pen widths.
            qtMuster.append(laenge / s.breite);
        }
        stift.setDashPattern(qtMuster);
    }
    return stift;
}

const QPen& stiftFuer(const Strich& s, Lauf& lauf) {
    // Scale and unit shape the pen too but stay fixed within a Lauf, so comparing the strokes is
    // enough. The empty optional differs from any stroke, so the first call builds the pen.
    if (lauf.letzterStrich != s) {
        lauf.letzterStift = stift(s, lauf);
        lauf.letzterStrich = s;
    }
    return lauf.letzterStift;
}

void male(Lauf& lauf, const Linienzug& l) {
    if (!endlich(l)) {
        return; // a line without finite ends is left out of every output
    }
    QPolygonF& zug = lauf.zug;
    zug.clear();
    for (const Zeichenpunkt& p : l.punkte) {
        zug << lauf.aufsGeraet(p);
    }
    QPainter& maler = lauf.maler;
    // The fill is painted without an outline, and drawPolygon closes it even where the line itself
    // is open.
    if (l.fuellung) {
        maler.setPen(Qt::NoPen);
        maler.setBrush(qfarbe(*l.fuellung));
        maler.drawPolygon(zug);
    }
    if (!l.strich) {
        return;
    }
    maler.setPen(stiftFuer(*l.strich, lauf));
    maler.setBrush(Qt::NoBrush);
    if (l.geschlossen) {
        maler.drawPolygon(zug);
    } else if (zug.size() == 2) {
        maler.drawLine(QLineF(zug[0], zug[1])); // the window's own way of drawing a line
    } else {
        maler.drawPolyline(zug);
    }
}

void male(Lauf& lauf, const Text& t) {
    // The measures come back in the drawing's unit, so the baseline's start is found there and
    // only then taken to the device.
    const GesetzterText gesetzt =
        setzeText(t, lauf.einheit, lauf.fensterschrift, *lauf.maler.device(), lauf.m.y);
    const Zeichenpunkt anfang = grundlinienanfang(t, gesetzt.mass);
    lauf.maler.setFont(gesetzt.schrift);
    lauf.maler.setPen(qfarbe(t.farbe));
    lauf.maler.drawText(lauf.aufsGeraet(anfang),
                        QString::fromUtf8(t.text.data(), static_cast<qsizetype>(t.text.size())));
}

void male(Lauf& lauf, const Gruppe& gruppe) {
    // A group's own elements come first, so its subgroups are painted over them.
    for (const Element& element : gruppe.elemente) {
        std::visit([&](const auto& e) { male(lauf, e); }, element);
    }
    for (const Gruppe& g : gruppe.gruppen) {
        male(lauf, g);
    }
}

} // namespace

Massstab massstabFuer(Einheit einheit, const QPaintDevice& geraet) {
    if (einheit == Einheit::pixel) {
        return {};
    }
    // At 300 dots per inch one centimetre takes 300 / 2.54, about 118.1 device units.
    return {geraet.logicalDpiX() / zentimeterProZoll, geraet.logicalDpiY() / zentimeterProZoll};
}

void spieleAb(QPainter& maler, const Zeichnung& zeichnung, const QFont& fensterschrift) {
    maler.save();
    if (zeichnung.einheit == Einheit::zentimeter) {
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setRenderHint(QPainter::TextAntialiasing);
    }
    Lauf lauf{maler,
              zeichnung.einheit,
              massstabFuer(zeichnung.einheit, *maler.device()),
              fensterschrift,
              {},
              {},
              {}};
    male(lauf, zeichnung.inhalt);
    maler.restore();
}

void spieleVergroessertAb(QPainter& maler, const Zeichnung& zeichnung, double waagerecht,
                          double senkrecht, const QFont& fensterschrift) {
    maler.save();
    // This multiplies with the scale spieleAb applies to the points: a factor of 1.02 across turns
    // 10 cm into 10.2 cm.
    maler.scale(waagerecht, senkrecht);
    spieleAb(maler, zeichnung, fensterschrift);
    maler.restore();
}

} // namespace rosette
