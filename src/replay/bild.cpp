#include "bild.h"

#include "schriftrollen.h"
#include "svg/svg_schreiber.h"
#include "wiedergabe.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace rosette {

namespace {

// Pixels around whatever is drawn outside the surface.
constexpr double rand = 10;

Farbe alsFarbe(const QColor& c) {
    return {c.red(), c.green(), c.blue()};
}

// The surface is always in view; the margin goes around what is drawn outside it, so that a
// picture of a drawing that stays inside the window is exactly the window's size.
Rechteck sichtbereich(const Zeichnung& zeichnung, const Bildvorlage& vorlage,
                      const Textmesser& messer) {
    double links = 0, oben = 0;
    double rechts = vorlage.flaeche.width(), unten = vorlage.flaeche.height();
    if (const auto u = umfang(zeichnung, messer)) {
        const bool innen =
            u->links >= links && u->oben >= oben && u->rechts() <= rechts && u->unten() <= unten;
        if (!innen) {
            links = std::min(links, u->links - rand);
            oben = std::min(oben, u->oben - rand);
            rechts = std::max(rechts, u->rechts() + rand);
            unten = std::max(unten, u->unten() + rand);
        }
    }
    return {links, oben, rechts - links, unten - oben};
}

} // namespace

Aufzeichnung leereAufzeichnung(const QFont& schrift) {
    // Whole pixels, as the window counts its line advance.
    return Aufzeichnung(static_cast<float>(QFontMetrics(schrift).lineSpacing()));
}

// Painted without antialiasing, as the window paints, so the 1:1 picture has the window's
// very pixels.
QImage malBild(const Zeichnung& zeichnung, const Bildvorlage& vorlage, Bildgroesse groesse) {
    const int faktor = static_cast<int>(groesse);
    QImage bild(vorlage.flaeche * faktor, QImage::Format_RGB32);
    bild.setDevicePixelRatio(faktor);
    bild.fill(vorlage.hintergrund);
    QPainter maler(&bild);
    spieleAb(maler, zeichnung, vorlage.schrift);
    return bild;
}

std::string bildAlsSvg(const Zeichnung& zeichnung, const Bildvorlage& vorlage) {
    Svgvorlage svg;
    svg.textmesser = svgTextmesser(vorlage.schrift);
    svg.sicht = sichtbereich(zeichnung, vorlage, svg.textmesser);
    svg.hintergrund = alsFarbe(vorlage.hintergrund);
    svg.schriftfamilie = vorlage.schrift.family().toStdString() + ", sans-serif";
    return alsSvg(zeichnung, svg);
}

} // namespace rosette
