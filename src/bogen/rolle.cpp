/*
 * Turns laid out sheets into strips for a roll. Each sheet first has its test block raised and is
 * then cut to its content; only afterwards, if exactly one sheet carries a canvas tile, are they
 * joined into one page by shifting each below the previous ones. The vertical extents measured by
 * `miss` drive both the raising and the cutting. Apart from this, a check before printing compares
 * each chosen ring's template in its narrowest turn with the printable width.
 */
#include "rolle.h"

#include "bogenwahl/papierwahl.h"
#include "bogenwahl/ringauswahl.h"
#include "polygone.h"
#include "schablonen/zahltext.h"
#include "schnittteil/schablonenteil.h"
#include "seitenaufteilung.h"
#include "zeichnung/textschaetzung.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette {

namespace {

// Between the lowest template and the test square brought up below it, centimetres.
constexpr double abstandZumQuadrat = 1.0;

// A vertical extent that starts inside out: the first value sets both ends, and one that took
// nothing is recognised by `leer`.
struct Umfang {
    double oben = std::numeric_limits<double>::max();
    double unten = std::numeric_limits<double>::lowest();
    void nimm(double y) {
        oben = std::min(oben, y);
        unten = std::max(unten, y);
    }
    bool leer() const { return oben > unten; }
};

void miss(const Element& e, Umfang& u) {
    if (const auto* l = std::get_if<Linienzug>(&e)) {
        // A line that fails this test adds nothing, as a single endless coordinate would spoil the
        // whole extent.
        if (endlich(*l)) {
            for (const Zeichenpunkt& p : l->punkte) {
                u.nimm(p.y);
            }
        }
    } else {
        const Rechteck k = geschaetzterTextkasten(std::get<Text>(e));
        u.nimm(k.oben);
        u.nimm(k.unten());
    }
}

void miss(const Gruppe& g, Umfang& u) {
    for (const Element& e : g.elemente) {
        miss(e, u);
    }
    for (const Gruppe& h : g.gruppen) {
        miss(h, u);
    }
}

bool istPruefblock(const Gruppe& g) {
    return g.name == ebenenname(Blattebene::pruefquadrat) ||
           g.name == ebenenname(Blattebene::legende);
}

// The elements of the test square and its legend below the heading: the block the layout set
// where the page was free, moved up to stand `abstandZumQuadrat` below everything else.
void holeQuadratHoch(Blatt& blatt, double kopfUnten) {
    // The extents are gathered over the whole sheet before anything moves, as the shift depends on
    // both. Elements of the block's layers that begin above `kopfUnten` belong to the heading and
    // count as rest.
    Umfang rest;
    Umfang block;
    for (const Gruppe& g : blatt.zeichnung.inhalt.gruppen) {
        if (!istPruefblock(g)) {
            miss(g, rest);
            continue;
        }
        for (const Element& e : g.elemente) {
            Umfang u;
            miss(e, u);
            miss(e, u.oben >= kopfUnten ? block : rest);
        }
    }
    // The block only ever moves up; one that already stands within the distance, or higher, stays
    // where it is.
    if (block.leer() || rest.leer() || block.oben <= rest.unten + abstandZumQuadrat) {
        return;
    }
    // With the rest ending at 12 and the block beginning at 20, the block rises by 7 to begin at
    // 13. One shift for all its elements keeps square and legend together.
    const double hoch = block.oben - (rest.unten + abstandZumQuadrat);
    for (Gruppe& g : blatt.zeichnung.inhalt.gruppen) {
        if (!istPruefblock(g)) {
            continue;
        }
        for (Element& e : g.elemente) {
            Umfang u;
            miss(e, u);
            if (u.oben >= kopfUnten) {
                // `verschiebe` works on a drawing, so the element is wrapped in one of its own and
                // copied back.
                Zeichnung z{Einheit::zentimeter, {"", {e}, {}}};
                verschiebe(z, 0, -hoch);
                e = z.inhalt.elemente.front();
            }
        }
    }
}

// The sheet cut a margin below what it shows.
void kuerze(Blatt& blatt) {
    Umfang u;
    miss(blatt.zeichnung.inhalt, u);
    if (u.leer()) {
        return;
    }
    // The bottom margin has to be read before the height changes. A sheet of 100 with margins of 1
    // and content down to 40 becomes 41 long, 39 of it printable; a sheet is never lengthened.
    const double rand = blatt.seite.hoehe - blatt.seite.druckbereich.unten();
    const double hoehe = std::min(blatt.seite.hoehe, u.unten + rand);
    blatt.seite.druckbereich.hoehe = hoehe - rand - blatt.seite.druckbereich.oben;
    blatt.seite.hoehe = hoehe;
}

int kachelseiten(const std::vector<Blatt>& blaetter) {
    return static_cast<int>(std::count_if(blaetter.begin(), blaetter.end(),
                                          [](const Blatt& b) { return b.kachel.has_value(); }));
}

// The narrowest width of the outline over every turn: across one of its hull's edges.
double schmalsteBreiteJeDrehung(const Polygon& umriss) {
    // A convex shape is narrowest with one of its hull's edges lying flat, so trying each edge
    // covers all turns. The cross product divided by the edge's length is a point's distance from
    // that edge; the farthest point gives the width there. A rectangle of 3 by 4 yields 3.
    const Polygon h = konvexeHuelle(umriss);
    double schmalste = std::numeric_limits<double>::max();
    for (std::size_t i = 0, j = h.size() - 1; i < h.size(); j = i++) {
        const double dx = h[i].x - h[j].x, dy = h[i].y - h[j].y;
        const double laenge = std::hypot(dx, dy);
        double breite = 0;
        for (const Blattpunkt& q : h) {
            breite = std::max(breite, std::abs(dx * (q.y - h[j].y) - dy * (q.x - h[j].x)) / laenge);
        }
        schmalste = std::min(schmalste, breite);
    }
    return schmalste;
}

std::string cm(double wert) {
    return mitKomma(wert, "0.#") + " cm";
}

} // namespace

std::vector<Blatt> aufDerRolle(std::vector<Blatt> blaetter, Masseinheit einheit) {
    for (Blatt& b : blaetter) {
        if (!pruefeSeite(b.seite)) {
            // Has to come before the cut, which measures the block as well: cut first, the sheet
            // would stay long enough for the block's old place.
            holeQuadratHoch(b, teileAuf(b.seite, einheit).kopf.unten());
        }
        kuerze(b);
    }
    // With several canvas tiles, or none, the sheets stay separate, though already shortened.
    if (blaetter.size() < 2 || kachelseiten(blaetter) != 1) {
        return blaetter;
    }
    Blatt rolle = blaetter.front();
    for (std::size_t i = 1; i < blaetter.size(); ++i) {
        Blatt teil = blaetter[i];
        // The length so far is where the next sheet begins: after one of 30, a sheet of 50 is
        // moved down by 30 and the roll grows to 80.
        const double oben = rolle.seite.hoehe;
        verschiebe(teil.zeichnung, 0, oben);
        fuegeHinzu(rolle.zeichnung, teil.zeichnung);
        if (teil.kachel) {
            // The tile's field moves with its drawing, so that it still frames the same content on
            // the joined page.
            teil.kachel->feld.oben += oben;
            rolle.kachel = teil.kachel;
        }
        rolle.seite.hoehe += teil.seite.hoehe;
        // The bottom margin is taken to be as large as the top one.
        rolle.seite.druckbereich.hoehe = rolle.seite.hoehe - 2 * rolle.seite.druckbereich.oben;
    }
    return {rolle};
}

std::optional<Bogenfehler> pruefeRollenbreite(const Rosette& r, const Bogenwahl& wahl,
                                              double druckbreite) {
    // The first ring that does not fit ends the check and is the one named in the message; a
    // template exactly as wide as the printable width passes.
    for (const int ring : gewaehlteRinge(wahl.ringe, r.teilung.ringe)) {
        const double breite = schmalsteBreiteJeDrehung(
            stueckschnitt(r, ring, Stueckart::ganz, wahl.nahtzugabe).front());
        if (breite > druckbreite) {
            return Bogenfehler{"Die " + papierbeschreibung(wahl.papier) +
                               " ist zu schmal: \xE2\x80\x9E" + stueckname(ring, Stueckart::ganz) +
                               "\xE2\x80\x9C ist mindestens " + cm(breite) +
                               " breit, bedruckbar sind " + cm(druckbreite) + "."};
        }
    }
    return std::nullopt;
}

} // namespace rosette
