#include "schablonenblaetter.h"

#include "bogentexte.h"
#include "kachelung.h"
#include "seitenaufteilung.h"

namespace rosette {

namespace {

constexpr double groesseKopf = 0.4;
constexpr int drehschritt = 1; // degrees between the turns tried

// How the template is turned on the sheets and the tiles that then hold some of it.
struct Lage {
    int drehung = 0;
    std::vector<Kachelfenster> kacheln;
};

std::vector<Polygon> gedreht(std::vector<Polygon> polygone, int grad) {
    for (Polygon& polygon : polygone) {
        for (Blattpunkt& p : polygon) {
            p = gedreht(p, grad);
        }
    }
    return polygone;
}

std::vector<Kachelfenster> kachelnFuer(const std::vector<Polygon>& schnitt, const Rechteck& feld) {
    return belegteKacheln(kachelraster(umgebendesRechteck(schnitt), feld.breite, feld.hoehe),
                          schnitt);
}

// The turn that needs the fewest sheets; upright (fold line vertical) unless turning saves one.
Lage guenstigsteLage(const Zuschnitt& zuschnitt, const Rechteck& feld) {
    Lage beste{0, kachelnFuer(zuschnitt.schnitt, feld)};
    for (int grad = drehschritt; grad < 180 && beste.kacheln.size() > 1; grad += drehschritt) {
        std::vector<Kachelfenster> kacheln = kachelnFuer(gedreht(zuschnitt.schnitt, grad), feld);
        if (kacheln.size() < beste.kacheln.size()) {
            beste = {grad, std::move(kacheln)};
        }
    }
    return beste;
}

bool liegtIn(const Blattpunkt& p, const Rechteck& r) {
    return p.x >= r.links && p.x <= r.rechts() && p.y >= r.oben && p.y <= r.unten();
}

// What of the drawing the window shows; a text is shown where its anchor is.
Zeichnung ausschnitt(const Zeichnung& ganz, const Rechteck& fenster) {
    Zeichnung teil;
    for (const Linienzug& linie : ganz.linien) {
        for (Linienzug& stueck : beschneide(linie, fenster)) {
            teil.linien.push_back(std::move(stueck));
        }
    }
    for (const Blatttext& text : ganz.texte) {
        if (liegtIn(text.ort, fenster)) {
            teil.texte.push_back(text);
        }
    }
    return teil;
}

Blatt kachelblatt(const Zeichnung& ganz, const Kachelfenster& fenster, Kachel kachel,
                  const Seite& seite, const Seitenaufteilung& aufteilung) {
    const Rechteck& feld = aufteilung.feld;
    const double dx = feld.links - fenster.ausschnitt.links;
    const double dy = feld.oben - fenster.ausschnitt.oben;
    kachel.ursprung = {dx, dy};
    kachel.feld = feld;
    Blatt blatt{seite, ausschnitt(ganz, fenster.ausschnitt), kachel};
    verschiebe(blatt.zeichnung, dx, dy);
    blatt.zeichnung.texte.push_back({Gruppe::beschriftung,
                                     {aufteilung.kopf.links, aufteilung.kopf.oben},
                                     Anker::obenLinks,
                                     groesseKopf,
                                     true,
                                     kacheltext(kachel)});
    zeichneFuss(blatt.zeichnung, aufteilung);
    return blatt;
}

} // namespace

std::string kacheltext(const Kachel& k) {
    return bogentext::ring + std::to_string(k.ring) + bogentext::reihe + std::to_string(k.reihe) +
           bogentext::spalte + std::to_string(k.spalte) + bogentext::blatt +
           std::to_string(k.nummer) + bogentext::von + std::to_string(k.anzahl);
}

std::vector<Blatt> schablonenblaetter(const Zuschnitt& zuschnitt, const Seite& seite) {
    const Seitenaufteilung aufteilung = teileAuf(seite);
    const Lage lage = guenstigsteLage(zuschnitt, aufteilung.feld);
    const std::vector<Kachelfenster>& kacheln = lage.kacheln;
    Zeichnung ganz = zuschnitt.zeichnung;
    drehe(ganz, lage.drehung);
    fuegeHinzu(ganz, passmarken(kacheln));
    std::vector<Blatt> blaetter;
    const int anzahl = static_cast<int>(kacheln.size());
    for (int k = 0; k < anzahl; ++k) {
        const Kachelfenster& f = kacheln[static_cast<std::size_t>(k)];
        const Kachel kachel{zuschnitt.ring, f.reihe, f.spalte, k + 1, anzahl, {}, lage.drehung, {}};
        blaetter.push_back(kachelblatt(ganz, f, kachel, seite, aufteilung));
    }
    return blaetter;
}

} // namespace rosette
