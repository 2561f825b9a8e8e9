/*
 * Walks a recording in order and turns each operation into QPainter calls, so a later one paints
 * over an earlier one. Both overloads set the pen they need, so no operation depends on what the
 * one before it left behind.
 */
#include "wiedergabe.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QString>

namespace rosette {

namespace {

// The two faces a recording can ask for, prepared once per replay.
struct Schriften {
    QFont normal;
    QFont fett;
    qreal oberlaengeNormal;
    qreal oberlaengeFett;

    explicit Schriften(const QFont& schrift) : normal(schrift), fett(schrift) {
        normal.setBold(false);
        fett.setBold(true);
        // Measured after setBold, because the bold face can have a different ascent.
        oberlaengeNormal = QFontMetricsF(normal).ascent();
        oberlaengeFett = QFontMetricsF(fett).ascent();
    }
};

void zeichne(QPainter& maler, const LinienOperation& linie) {
    QPen stift(QColor(linie.farbe.rot, linie.farbe.gruen, linie.farbe.blau));
    stift.setWidthF(linie.breite);
    maler.setPen(stift);
    maler.drawLine(QLineF(linie.x1, linie.y1, linie.x2, linie.y2));
}

// The recording places text by its top-left corner; QPainter wants the baseline.
void zeichne(QPainter& maler, const TextOperation& text, const Schriften& schriften) {
    maler.setFont(text.fett ? schriften.fett : schriften.normal);
    maler.setPen(QColor(Qt::black));
    const qreal oberlaenge = text.fett ? schriften.oberlaengeFett : schriften.oberlaengeNormal;
    // The length is passed along, so the text needs no closing zero byte.
    const auto inhalt =
        QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
    // With y 40 and an ascent of 12 the baseline goes to 52.
    maler.drawText(QPointF(text.x, text.y + oberlaenge), inhalt);
}

} // namespace

void spieleAb(QPainter& maler, const std::vector<Zeichenoperation>& operationen,
              const QFont& schrift) {
    const Schriften schriften(schrift);
    // The operations change pen and font; restore gives the caller its own back.
    maler.save();
    for (const auto& operation : operationen) {
        if (const auto* linie = std::get_if<LinienOperation>(&operation)) {
            zeichne(maler, *linie);
        } else {
            zeichne(maler, std::get<TextOperation>(operation), schriften);
        }
    }
    maler.restore();
}

} // namespace rosette
