/*
 * Turns a recorded drawing into a raster image or an SVG text. Both paths start from the same
 * Aufzeichnung and take area, background and font from one Bildvorlage: the raster path replays
 * the operations through a QPainter, the SVG path translates the template into writer options
 * first.
 */
#include "bild.h"

#include "output/aufzeichnung_svg.h"
#include "wiedergabe.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

namespace rosette {

namespace {

// Goes by the string's length, not by a terminating zero.
QString alsQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont fettOderNicht(const QFont& schrift, bool fett) {
    QFont ergebnis(schrift);
    ergebnis.setBold(fett);
    return ergebnis;
}

// The font's pixel size; a font given in points is taken at 96 dots per inch, as Qt does.
float pixelgroesse(const QFont& schrift) {
    // Qt reports -1 here for a font set in points, so 9 pt falls through to 9 * 96 / 72 = 12
    // pixels.
    if (schrift.pixelSize() > 0) {
        return static_cast<float>(schrift.pixelSize());
    }
    return static_cast<float>(schrift.pointSizeF() * 96.0 / 72.0);
}

SvgOptionen svgOptionen(const Bildvorlage& vorlage) {
    SvgOptionen optionen;
    optionen.fensterBreite = static_cast<float>(vorlage.flaeche.width());
    optionen.fensterHoehe = static_cast<float>(vorlage.flaeche.height());
    optionen.fensterUmriss = false;
    optionen.hintergrund = vorlage.hintergrund.name().toStdString();
    optionen.schriftfamilie = vorlage.schrift.family().toStdString() + ", sans-serif";
    optionen.schriftgroesse = pixelgroesse(vorlage.schrift);
    optionen.oberlaenge = static_cast<float>(QFontMetricsF(vorlage.schrift).ascent());
    // Both metrics are built once and captured by value, so the callback holds no reference to
    // `vorlage`.
    optionen.textbreite =
        [normal = QFontMetricsF(fettOderNicht(vorlage.schrift, false)),
         fett = QFontMetricsF(fettOderNicht(vorlage.schrift, true))](const TextOperation& text) {
            const QFontMetricsF& masse = text.fett ? fett : normal;
            return static_cast<float>(masse.horizontalAdvance(alsQString(text.text)));
        };
    return optionen;
}

} // namespace

Aufzeichnung leereAufzeichnung(const QFont& schrift) {
    // Whole pixels, as the window counts its line advance.
    return Aufzeichnung(static_cast<float>(QFontMetrics(schrift).lineSpacing()));
}

// Painted without antialiasing, as the window paints, so the 1:1 picture has the window's
// very pixels.
QImage malBild(const Aufzeichnung& aufzeichnung, const Bildvorlage& vorlage, Bildgroesse groesse) {
    const int faktor = static_cast<int>(groesse);
    QImage bild(vorlage.flaeche * faktor, QImage::Format_RGB32);
    // At factor 2 an area of 400 x 300 gets 800 x 600 pixels, while the painter still works in 400
    // x 300 logical units.
    bild.setDevicePixelRatio(faktor);
    // A new QImage has undefined pixels until it is filled.
    bild.fill(vorlage.hintergrund);
    QPainter maler(&bild);
    spieleAb(maler, aufzeichnung.operationen(), vorlage.schrift);
    return bild;
}

std::string bildAlsSvg(const Aufzeichnung& aufzeichnung, const Bildvorlage& vorlage) {
    return aufzeichnungAlsSvg(aufzeichnung, svgOptionen(vorlage));
}

} // namespace rosette
