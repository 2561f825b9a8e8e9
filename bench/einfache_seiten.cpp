/*
 * Builds a PDF in memory: one painter draws on a QPdfWriter, which writes through a buffer into a
 * byte array, and every page gets the same shapes with only its number changed.
 */
#include "einfache_seiten.h"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>

namespace rosette {

namespace {

void maleSeite(QPainter& maler, int nummer) {
    // Device units per millimetre: at 1200 dpi about 47.2, which makes 50 mm some 2362 units.
    const double mm = maler.device()->logicalDpiX() / 25.4;
    maler.setFont(QFont(QStringLiteral("Liberation Sans"), 12));
    maler.drawText(QPointF(10 * mm, 15 * mm), QStringLiteral("Seite %1").arg(nummer));
    maler.drawRect(QRectF(10 * mm, 20 * mm, 50 * mm, 50 * mm));
    maler.drawPolygon(QPolygonF({QPointF(80 * mm, 30 * mm), QPointF(180 * mm, 40 * mm),
                                 QPointF(170 * mm, 200 * mm), QPointF(90 * mm, 150 * mm)}));
    maler.drawPolygon(QPolygonF({QPointF(20 * mm, 100 * mm), QPointF(70 * mm, 110 * mm),
                                 QPointF(60 * mm, 260 * mm), QPointF(30 * mm, 270 * mm),
                                 QPointF(15 * mm, 180 * mm), QPointF(25 * mm, 140 * mm)}));
}

} // namespace

QByteArray einfacheSeiten(std::size_t seiten) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter schreiber(&puffer);
    schreiber.setPageSize(QPageSize(QPageSize::A4));
    QPainter maler(&schreiber);
    for (std::size_t i = 0; i < seiten; ++i) {
        if (i > 0) {
            // Starting the painter already opens the first page, so a break belongs only between
            // pages.
            schreiber.newPage();
        }
        maleSeite(maler, static_cast<int>(i) + 1);
    }
    // Ending the painter completes the PDF; without it the returned bytes would lack the
    // document's closing part.
    maler.end();
    return daten;
}

} // namespace rosette
