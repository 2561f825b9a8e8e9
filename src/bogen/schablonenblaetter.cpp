#include "schablonenblaetter.h"

#include "bogentexte.h"
#include "freiflaeche.h"
#include "kachelung.h"
#include "output/textschaetzung.h"
#include "seitenaufteilung.h"

#include <algorithm>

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
Lage guenstigsteLage(const std::vector<Polygon>& flaechen, const Rechteck& feld) {
    Lage beste{0, kachelnFuer(flaechen, feld)};
    for (int grad = drehschritt; grad < 180 && beste.kacheln.size() > 1; grad += drehschritt) {
        std::vector<Kachelfenster> kacheln = kachelnFuer(gedreht(flaechen, grad), feld);
        if (kacheln.size() < beste.kacheln.size()) {
            beste = {grad, std::move(kacheln)};
        }
    }
    return beste;
}

// Whether a text of the template, turned as it will lie, reaches into one of the strips.
bool liegtTextIn(const Zuschnitt& zuschnitt, int drehung, const std::vector<Rechteck>& streifen) {
    bool drin = false;
    fuerJedenText(zuschnitt.zeichnung, [&](const Text& t) {
        Text aufrecht = t;
        aufrecht.ort = gedreht(t.ort, drehung);
        const Rechteck kasten = geschaetzterTextkasten(aufrecht);
        drin = drin || std::any_of(streifen.begin(), streifen.end(),
                                   [&](const Rechteck& s) { return zuNah(kasten, s, 0); });
    });
    return drin;
}

// How far p lies inside the rectangle; negative outside it.
double tiefe(const Blattpunkt& p, const Rechteck& r) {
    return std::min({p.x - r.links, r.rechts() - p.x, p.y - r.oben, r.unten() - p.y});
}

// Every text is printed once, on the tile it lies deepest inside, so that a label on the seam
// of two tiles is neither doubled nor cut at a sheet's edge.
std::vector<std::size_t> kachelnDerTexte(const Zeichnung& ganz,
                                         const std::vector<Kachelfenster>& kacheln) {
    std::vector<std::size_t> zuordnung;
    fuerJedenText(ganz, [&](const Text& text) {
        std::size_t beste = 0;
        for (std::size_t k = 1; k < kacheln.size(); ++k) {
            if (tiefe(text.ort, kacheln[k].ausschnitt) >
                tiefe(text.ort, kacheln[beste].ausschnitt)) {
                beste = k;
            }
        }
        zuordnung.push_back(beste);
    });
    return zuordnung;
}

// What of the drawing tile k shows.
Zeichnung ausschnitt(const Zeichnung& ganz, const std::vector<std::size_t>& textkacheln,
                     const Rechteck& fenster, std::size_t k) {
    return umgeformt(
        ganz, [&](const Linienzug& linie) { return beschneide(linie, fenster); },
        [&](const Text&, std::size_t nummer) { return textkacheln[nummer] == k; });
}

// The tile's part of the drawing moved into the field, with its heading and the test square.
Blatt kachelblatt(Zeichnung teil, const Kachelfenster& fenster, Kachel kachel, const Seite& seite,
                  const Seitenaufteilung& aufteilung) {
    const Rechteck& feld = aufteilung.feld;
    const double dx = feld.links - fenster.ausschnitt.links;
    const double dy = feld.oben - fenster.ausschnitt.oben;
    kachel.ursprung = {dx, dy};
    kachel.feld = feld;
    Blatt blatt{seite, std::move(teil), kachel};
    verschiebe(blatt.zeichnung, dx, dy);
    zeichne(blatt.zeichnung, Blattebene::beschriftung,
            blatttext({aufteilung.kopf.links, aufteilung.kopf.oben}, kacheltext(kachel),
                      groesseKopf, true));
    zeichneFuss(blatt.zeichnung, aufteilung);
    return blatt;
}

} // namespace

std::string kacheltext(const Kachel& k) {
    return bogentext::ring + std::to_string(k.ring) + bogentext::reihe + std::to_string(k.reihe) +
           bogentext::spalte + std::to_string(k.spalte) + bogentext::blatt +
           std::to_string(k.nummer) + bogentext::von + std::to_string(k.anzahl);
}

std::vector<Blatt> schablonenblaetter(const Rosette& rosette, int ring,
                                      const Zuschnittoptionen& optionen, const Seite& seite) {
    const Seitenaufteilung aufteilung = teileAuf(seite);
    Zuschnittlage lage{0, aufteilung.feld, {}};
    Zuschnitt zuschnitt = rosette::zuschnitt(rosette, ring, optionen, lage);
    const int drehung = guenstigsteLage(belegteFlaechen(zuschnitt), aufteilung.feld).drehung;
    lage.drehung = drehung;
    if (drehung != 0) {
        zuschnitt = rosette::zuschnitt(rosette, ring, optionen, lage);
    }
    // The texts set for the turn may lie elsewhere outside the piece than the upright ones.
    std::vector<Kachelfenster> kacheln =
        kachelnFuer(gedreht(belegteFlaechen(zuschnitt), drehung), aufteilung.feld);
    // A text across the edge of a tile would be cut or run into the heading or the foot: set
    // anew, the labels keep out of the strips where the tiles overlap.
    if (kacheln.size() > 1 && liegtTextIn(zuschnitt, drehung, ueberlappungen(kacheln))) {
        lage.sperren = ueberlappungen(kacheln);
        zuschnitt = rosette::zuschnitt(rosette, ring, optionen, lage);
        kacheln = kachelnFuer(gedreht(belegteFlaechen(zuschnitt), drehung), aufteilung.feld);
    }
    Zeichnung ganz = zuschnitt.zeichnung;
    drehe(ganz, drehung);
    fuegeHinzu(ganz, passmarken(kacheln));
    const std::vector<std::size_t> textkacheln = kachelnDerTexte(ganz, kacheln);
    std::vector<Blatt> blaetter;
    const int anzahl = static_cast<int>(kacheln.size());
    for (std::size_t k = 0; k < kacheln.size(); ++k) {
        const Kachelfenster& f = kacheln[k];
        const Kachel kachel{zuschnitt.ring, f.reihe, f.spalte, static_cast<int>(k) + 1,
                            anzahl,         {},      drehung,  {}};
        blaetter.push_back(kachelblatt(ausschnitt(ganz, textkacheln, f.ausschnitt, k), f, kachel,
                                       seite, aufteilung));
    }
    return blaetter;
}

} // namespace rosette
