#include "textumrisse.h"

#include "schriftrollen.h"

#include <QFont>
#include <QPainterPath>
#include <QString>

namespace rosette {

namespace {

// Outlines are taken from the face at this many pixels to the em and scaled: Qt flattens the
// curves to about a tenth of a pixel, which at this size keeps a letter's curve within a
// hundredth of its height and the file small.
constexpr int bezugsgroesse = 64;

std::vector<Linienzug> umrisseDes(const Text& t, const Textmesser& messer, double breite) {
    QFont schrift = schriftDerRolle(t.rolle, QFont());
    schrift.setPixelSize(bezugsgroesse);
    QPainterPath pfad;
    pfad.addText(0, 0, schrift,
                 QString::fromUtf8(t.text.data(), static_cast<qsizetype>(t.text.size())));
    const Zeichenpunkt anfang = grundlinienanfang(t, messer(t));
    const double faktor = t.groesse / bezugsgroesse;
    std::vector<Linienzug> linien;
    for (const QPolygonF& teil : pfad.toSubpathPolygons()) {
        Linienzug l;
        l.geschlossen = true;
        l.strich = Strich{breite, Linienart::durchgezogen, t.farbe};
        for (const QPointF& p : teil) {
            l.punkte.push_back({anfang.x + p.x() * faktor, anfang.y + p.y() * faktor});
        }
        linien.push_back(std::move(l));
    }
    return linien;
}

Gruppe umgewandelt(const Gruppe& gruppe, const Textmesser& messer, double breite) {
    Gruppe neu{gruppe.name, {}, {}};
    for (const Element& e : gruppe.elemente) {
        if (const auto* t = std::get_if<Text>(&e)) {
            for (Linienzug& l : umrisseDes(*t, messer, breite)) {
                neu.elemente.emplace_back(std::move(l));
            }
        } else {
            neu.elemente.push_back(e);
        }
    }
    for (const Gruppe& g : gruppe.gruppen) {
        neu.gruppen.push_back(umgewandelt(g, messer, breite));
    }
    return neu;
}

} // namespace

Zeichnung mitTextumrissen(const Zeichnung& zeichnung, double linienbreite) {
    return {zeichnung.einheit, umgewandelt(zeichnung.inhalt, svgTextmesser(QFont()), linienbreite)};
}

} // namespace rosette
