/*
 * Sets the texts of one template and keeps account of the room they take. Callers measure a line
 * or block, look for a place in the upright frame through frei(), then call setze or setzeBlock,
 * which turn the place back into the template's frame for drawing and mark the upright box as
 * taken. A text set outside must also go to liegtAussen, or umfangAufrecht misses it.
 */
#include "beschriftung.h"

#include "zeichnung/textschaetzung.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

constexpr double zeilenhoehe = 1.45; // ems from one line of a block to the next

Polygon gedrehtesPolygon(const Polygon& p, double grad) {
    Polygon q;
    for (const Blattpunkt& e : p) {
        q.push_back(gedreht(e, grad));
    }
    return q;
}

Text alsText(const Zeile& zeile, Blattpunkt ort, double zeilenversatz = 0) {
    return blatttext(ort, zeile.text, zeile.groesse, zeile.fett, Anker::mitte, zeilenversatz);
}

} // namespace

// The two points must differ, as the length is a divisor.
Blattpunkt einheit(Blattpunkt von, Blattpunkt nach) {
    const double dx = nach.x - von.x;
    const double dy = nach.y - von.y;
    const double laenge = std::hypot(dx, dy);
    return {dx / laenge, dy / laenge};
}

// Steps 0.001 off the edge's middle and asks whether that point is inside, so the corners may run
// either way round.
Blattpunkt normaleNachInnen(const Polygon& polygon, Blattpunkt a, Blattpunkt b) {
    const Blattpunkt d = einheit(a, b);
    const Blattpunkt n{-d.y, d.x};
    constexpr double probe = 1e-3;
    const Blattpunkt mitte{(a.x + b.x) / 2 + probe * n.x, (a.y + b.y) / 2 + probe * n.y};
    return enthaelt(polygon, mitte) ? n : Blattpunkt{-n.x, -n.y};
}

// Projects the half sides onto r: a box 2 wide and 1 high reaches 0.6 + 0.4 = 1 along (0.6, 0.8).
double reichweiteIn(const Rechteck& kasten, Blattpunkt r) {
    return std::abs(r.x) * kasten.breite / 2 + std::abs(r.y) * kasten.hoehe / 2;
}

// Two lines of size 1 give centres at 0.725 and 2.175 in a block 2.9 high.
Blockmass blockmass(const std::vector<Zeile>& zeilen) {
    Blockmass b;
    for (const Zeile& z : zeilen) {
        const double h = zeilenhoehe * z.groesse;
        b.mitten.push_back(b.hoehe + h / 2);
        b.hoehe += h;
        b.breite = std::max(b.breite, Beschriftung::kasten(z, {}).breite);
    }
    return b;
}

std::vector<Zeile> umbrochen(const std::vector<Zeile>& zeilen, double breite) {
    std::vector<Zeile> ergebnis;
    for (const Zeile& z : zeilen) {
        Zeile zeile{"", z.groesse, z.fett};
        std::size_t anfang = 0;
        while (anfang <= z.text.size()) {
            const std::size_t ende = std::min(z.text.find(' ', anfang), z.text.size());
            const std::string wort = z.text.substr(anfang, ende - anfang);
            Zeile laenger = zeile;
            laenger.text += (zeile.text.empty() ? "" : " ") + wort;
            // The test for an empty line keeps an overlong first word from pushing a blank line
            // ahead of itself.
            if (!zeile.text.empty() && Beschriftung::kasten(laenger, {}).breite > breite) {
                ergebnis.push_back(zeile);
                zeile.text = wort;
            } else {
                zeile = laenger;
            }
            anfang = ende + 1;
        }
        ergebnis.push_back(zeile);
    }
    return ergebnis;
}

// Outlines are turned and copied here, so `zuschnitt` must already hold its sewing and cutting
// lines; the strips go in unturned and must be upright already.
Beschriftung::Beschriftung(Zuschnitt& zuschnitt, double nahtzugabe, const Zuschnittlage& lage,
                           Sprache sprache)
    : zuschnitt_(zuschnitt), nahtzugabe_(nahtzugabe), sprache_(sprache), drehung_(lage.drehung),
      feld_(lage.feld), absetzen_(lage.etikettAbsetzen),
      frei_(gedrehtesPolygon(zuschnitt.naht, lage.drehung)) {
    for (const Rechteck& streifen : lage.sperren) {
        frei_.sperre(streifen);
    }
    for (const Polygon& schnitt : zuschnitt.schnitt) {
        schnittAufrecht_.push_back(gedrehtesPolygon(schnitt, lage.drehung));
    }
}

Rechteck Beschriftung::umfangAufrecht() const {
    const Rechteck n = umgebendesRechteck({frei_.umriss()});
    const double r = reichweite();
    std::vector<Polygon> alles{{{n.links - r, n.oben - r}, {n.rechts() + r, n.unten() + r}}};
    for (const Rechteck& k : aussenAufrecht_) {
        alles.push_back({{k.links, k.oben}, {k.rechts(), k.unten()}});
    }
    return umgebendesRechteck(alles);
}

Blattpunkt Beschriftung::aufrecht(Blattpunkt p) const {
    return gedreht(p, drehung_);
}

Blattpunkt Beschriftung::zurueck(Blattpunkt p) const {
    return gedreht(p, -drehung_);
}

double Beschriftung::reichweite() const {
    return gehrungsgrenze * nahtzugabe_;
}

Rechteck Beschriftung::kasten(const Zeile& zeile, Blattpunkt mitte) {
    // Where raumWie is given, it is measured in place of the text, while setze still draws the
    // text itself.
    Zeile raum = zeile;
    if (!zeile.raumWie.empty()) {
        raum.text = zeile.raumWie;
    }
    const Textmass m = geschaetztesTextmass(alsText(raum, mitte));
    return kastenUm(mitte, m.breite, m.oberlaenge + m.unterlaenge);
}

// Does not check for room; the caller has to ask frei() first.
void Beschriftung::setze(const Zeile& zeile, Blattpunkt mitte) {
    zeichne(zuschnitt_.zeichnung, Blattebene::beschriftung, alsText(zeile, zurueck(mitte)));
    frei_.belege(kasten(zeile, mitte));
}

void Beschriftung::setzeBlock(const std::vector<Zeile>& zeilen, Blattpunkt mitte) {
    const Blockmass b = blockmass(zeilen);
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        // Lines share one anchor and differ only in their offset, since a step down the sheet is
        // slanted in a turned template's frame.
        const double versatz = b.mitten[k] - b.hoehe / 2;
        zeichne(zuschnitt_.zeichnung, Blattebene::beschriftung,
                alsText(zeilen[k], zurueck(mitte), versatz));
    }
    frei_.belege(kastenUm(mitte, b.breite, b.hoehe));
}

// Centred on the origin, neither drawn nor marked as taken. Lines are appended but the box is
// replaced, so call it once per template.
void Beschriftung::setzeAbgesetzt(const std::vector<Zeile>& zeilen, const Kleinteil& klein) {
    zuschnitt_.kleinteil = klein;
    const Blockmass b = blockmass(zeilen);
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        zuschnitt_.etikett.push_back(alsText(zeilen[k], {0, 0}, b.mitten[k] - b.hoehe / 2));
    }
    zuschnitt_.etikettkasten = kastenUm({0, 0}, b.breite, b.hoehe);
}

void Beschriftung::fuehre(Blattpunkt von, Blattpunkt bis) {
    Linienzug linie =
        blattlinie({zurueck(von), zurueck(bis)}, Linienart::durchgezogen, breiteFuehrungslinie);
    linie.strich->farbe = farbeFuehrungslinie;
    zeichne(zuschnitt_.zeichnung, Blattebene::beschriftung, linie);
}

Blattpunkt kastenrand(const Rechteck& k, Blattpunkt p) {
    const Blattpunkt mitte{k.links + k.breite / 2, k.oben + k.hoehe / 2};
    const double dx = p.x - mitte.x;
    const double dy = p.y - mitte.y;
    // For a box 4 by 2 around the origin and p = (4, 1), t = min(0.5, 1) gives (2, 0.5). Capping t
    // at 1 returns p itself when it lies inside, even at the centre.
    const double t = std::min(dx == 0 ? INFINITY : k.breite / 2 / std::abs(dx),
                              dy == 0 ? INFINITY : k.hoehe / 2 / std::abs(dy));
    return {mitte.x + std::min(t, 1.0) * dx, mitte.y + std::min(t, 1.0) * dy};
}

void Beschriftung::liegtAussen(const Rechteck& k) {
    aussenAufrecht_.push_back(k);
    // All four corners are kept, because turned back the box may stand at a slant.
    zuschnitt_.aussen.push_back({zurueck({k.links, k.oben}), zurueck({k.rechts(), k.oben}),
                                 zurueck({k.rechts(), k.unten()}), zurueck({k.links, k.unten()})});
}

} // namespace rosette
