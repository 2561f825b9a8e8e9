/*
 * Lays out one paper per segment of the chosen rings and gives the finished pages, or a message
 * why that is impossible. papiereFuerHandnaehen turns each distinct seam outline to its narrowest,
 * has the copies nested on a strip as wide as the page and divides the strip into page-high
 * sections. Only then is each paper drawn from the rosette at turn 0 and moved by the same turns
 * and shift the nesting used. The steps are tied by shared indices: pieces, nested parts and base
 * turns run in parallel, and so do boxes and placements.
 */
#include "papiere.h"

#include "anordnung/anordnen.h"
#include "anordnung/drehungen.h"
#include "bogen/polygone.h"
#include "bogenwahl/papierwahl.h"
#include "bogenwahl/ringauswahl.h"
#include "bogenwahl/seite.h"
#include "schablonen/passmarken.h"
#include "schablonen/zahltext.h"
#include "schneideplotter/abschnitte.h"
#include "schneideplotter/plotterbogen.h"
#include "schnittteil/passmarkenzeichnung.h"
#include "schnittteil/schablonenteil.h"
#include "stoffbedarf/stofflage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette {

namespace {

constexpr double papierlinie = 0.02;
constexpr double kopfhoehe = 1.0;     // the page's title above the papers, centimetres
constexpr double titelgroesse = 0.4;  // em of the title
constexpr double nummergroesse = 0.4; // em of a paper's number, where it has room
// Serves twice, as the size of a mark's letter and as its distance beyond the notch's end: the
// letter sits 0.3 + 0.25 = 0.55 in from the edge.
constexpr double buchstabengroesse = 0.25;
constexpr double kerbenlaenge = 0.3; // how far a mark reaches into the paper
// Papers turn freely, in the steps the fabric layout turns pieces without a grainline.
constexpr double drehschritt = 30;
// Where the number goes: on a grid of this many steps across the paper, the point farthest from
// its edges.
constexpr int suchraster = 24;

// One paper to cut: its piece and its segment.
struct Papier {
    Stueck stueck;
    int segment = 0;
};

// Follows a ray from q towards greater x and flips at each edge it crosses. Comparing with > at
// both ends keeps a corner at q's height from upsetting the count and skips level edges, which
// would divide by zero.
bool liegtInnen(const Polygon& p, Blattpunkt q) {
    bool innen = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > q.y) != (p[j].y > q.y) &&
            q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
            innen = !innen;
        }
    }
    return innen;
}

// Carries no sign: a point outside gets a positive distance too, so innersterPunkt asks liegtInnen
// first.
double randabstand(const Polygon& p, Blattpunkt q) {
    double d = std::numeric_limits<double>::max();
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        d = std::min(d, abstandZurStrecke(q, p[j], p[i]));
    }
    return d;
}

// The point of the paper farthest from its edges, on a grid: where its number has most room.
// A segment's outline bends at the fold, so its centre of area may lie outside it.
Blattpunkt innersterPunkt(const Polygon& p) {
    const Rechteck r = umgebendesRechteck({p});
    Blattpunkt best = p.front();
    double weitester = -1;
    for (int i = 1; i < suchraster; ++i) {
        for (int j = 1; j < suchraster; ++j) {
            const Blattpunkt q{r.links + r.breite * i / suchraster,
                               r.oben + r.hoehe * j / suchraster};
            // Points outside score -1, which never beats the starting -1, so an outline too thin
            // to catch a grid point falls back to its first corner.
            const double d = liegtInnen(p, q) ? randabstand(p, q) : -1;
            if (d > weitester) {
                weitester = d;
                best = q;
            }
        }
    }
    return best;
}

// The turn that brings the paper's narrowest width across the page: a convex outline is
// narrowest across one of its edges, which then runs down the page.
double schmalsteDrehung(const Polygon& naht) {
    const Polygon h = konvexeHuelle(naht);
    double schmalste = std::numeric_limits<double>::max();
    double drehung = 0;
    for (std::size_t i = 0, j = h.size() - 1; i < h.size(); j = i++) {
        const double dx = h[i].x - h[j].x, dy = h[i].y - h[j].y;
        const double laenge = std::hypot(dx, dy);
        double breite = 0;
        // The hull lies on one side of its edge, so the farthest corner's distance from the edge's
        // line is the width there; the cross product over the edge's length gives that distance.
        for (const Blattpunkt& q : h) {
            breite = std::max(breite, std::abs(dx * (q.y - h[j].y) - dy * (q.x - h[j].x)) / laenge);
        }
        if (breite < schmalste) {
            schmalste = breite;
            // Brings the edge's direction to 90 degrees. A rectangle 4 wide and 1 high is
            // narrowest across its long edges; their direction of 0 or 180 gives a turn of 90 or
            // -90, and it stands upright.
            drehung = 90 - std::atan2(dy, dx) * 180 / std::acos(-1.0);
        }
    }
    return drehung;
}

// Gives the nesting the outline in the turn drehe later gives the drawing; both must turn alike,
// or papers would print away from their places.
Polygon gedrehtesPolygon(const Polygon& p, double grad) {
    Polygon g;
    for (const Blattpunkt& q : p) {
        g.push_back(gedreht(q, grad));
    }
    return g;
}

const char* teilbuchstabe(Stueckart art) {
    return art == Stueckart::teilA   ? "a"
           : art == Stueckart::teilB ? "b"
           : art == Stueckart::grund ? "g"
                                     : "";
}

// A mark's notch from the sewing line into the paper, its letter beyond the notch's end.
void zeichneMarke(Zeichnung& z, const Polygon& naht, Blattpunkt punkt, Blattpunkt ende, char b) {
    const double dx = ende.x - punkt.x, dy = ende.y - punkt.y;
    const double l = std::hypot(dx, dy);
    const Blattpunkt n{dx / l, dy / l};
    // The line between the two ends may leave a bent outline at first, so a point 1e-3 along it is
    // tested; if that lies outside, the notch runs the opposite way.
    Blattpunkt innen{punkt.x + n.x * 1e-3, punkt.y + n.y * 1e-3};
    const double richtung = liegtInnen(naht, innen) ? 1 : -1;
    const Blattpunkt spitze{punkt.x + richtung * n.x * kerbenlaenge,
                            punkt.y + richtung * n.y * kerbenlaenge};
    zeichne(z, Blattebene::passmarken,
            blattlinie({punkt, spitze}, Linienart::durchgezogen, papierlinie));
    const Blattpunkt ort{punkt.x + richtung * n.x * (kerbenlaenge + buchstabengroesse),
                         punkt.y + richtung * n.y * (kerbenlaenge + buchstabengroesse)};
    zeichne(z, Blattebene::beschriftung,
            blatttext(ort, std::string(1, b), buchstabengroesse, false, Anker::mitte));
}

// The paper at turn 0: its outline, the notches of its segment's marks on the edges 1–2 and
// 3–4 (where it has them) and its number.
Zeichnung papierzeichnung(const Rosette& r, const Papier& p, const std::vector<char>& marken,
                          const Markenplan* plan) {
    Zeichnung z = blattzeichnung();
    const Polygon naht = stuecknaht(r, p.stueck.ring, p.stueck.art);
    zeichne(z, Blattebene::schnittlinie,
            blattlinie(naht, Linienart::durchgezogen, papierlinie, true));
    if (plan != nullptr && p.stueck.art != Stueckart::teilB) {
        for (const char b : marken) {
            // Finds each letter, because markenDes took the letters from this same plan.
            const auto m = std::find_if(plan->marken.begin(), plan->marken.end(),
                                        [b](const Passmarke& x) { return x.buchstabe == b; });
            const Blattpunkt u = markeUnten(naht, *m);
            const Blattpunkt o = markeOben(naht, *m);
            zeichneMarke(z, naht, u, o, b);
            zeichneMarke(z, naht, o, u, b);
        }
    }
    const Blattpunkt mitte = innersterPunkt(naht);
    // Shrinks the number on a narrow paper: with 0.25 to the nearest edge it is set at 0.25, not
    // at 0.4.
    const double groesse = std::min(nummergroesse, randabstand(naht, mitte));
    Text nummer =
        blatttext(mitte, papiernummer(p.stueck.ring, p.segment, teilbuchstabe(p.stueck.art)),
                  groesse, true, Anker::mitte);
    // Turned with the paper, the number stays upright where the paper's own point lands.
    zeichne(z, Blattebene::beschriftung, nummer);
    return z;
}

std::vector<char> markenDes(const Markenplan* plan, int segment) {
    std::vector<char> b;
    if (plan == nullptr || plan->typDesSegments.empty()) {
        return b;
    }
    // Segments and types count from 1, marks from 0: segment 3 reads typDesSegments[2], and a 2
    // there selects typen[1].
    const Markentyp& typ = plan->typen.at(static_cast<std::size_t>(
        plan->typDesSegments.at(static_cast<std::size_t>(segment - 1)) - 1));
    for (const std::size_t i : typ.marken) {
        b.push_back(plan->marken.at(i).buchstabe);
    }
    return b;
}

std::string seitentitel(std::size_t nummer, std::size_t anzahl) {
    return std::string(papiertitel) + " \xC2\xB7 ohne Nahtzugabe \xC2\xB7 Blatt " +
           std::to_string(nummer) + " von " + std::to_string(anzahl);
}

std::string cmText(double cm) {
    return mitKomma(cm, "0.#") + " cm";
}

} // namespace

std::string papiernummer(int ring, int segment, const char* teil) {
    return std::to_string(ring) + "\xC2\xB7" + std::to_string(segment) + teil;
}

Papierergebnis papiereFuerHandnaehen(const Rosette& r, const Faerbung& faerbung,
                                     const Bogenwahl& wahl, const Druckmassstab& massstab) {
    if (auto fehler = pruefeRingauswahl(wahl.ringe, r.teilung.ringe)) {
        return *fehler;
    }
    const Seite seite = seiteVorMassstab(seiteDerWahl(wahl), massstab);
    // The title's band comes off the top, so a print area 27.7 high leaves 26.7 for papers.
    const Rechteck feld{seite.druckbereich.links, seite.druckbereich.oben + kopfhoehe,
                        seite.druckbereich.breite, seite.druckbereich.hoehe - kopfhoehe};
    const std::vector<int> ringe = gewaehlteRinge(wahl.ringe, r.teilung.ringe);
    std::vector<Stueck> stuecke = stueckeDerRinge(r, faerbung, ringe);
    std::vector<Teil> teile;
    std::vector<double> grunddrehungen;
    // Each distinct piece is entered once, with as many copies as it has segments. teile and
    // grunddrehungen grow in step with stuecke, so one index serves all three.
    for (const Stueck& s : stuecke) {
        const Polygon naht = stuecknaht(r, s.ring, s.art);
        grunddrehungen.push_back(schmalsteDrehung(naht));
        Umriss u;
        for (const Blattpunkt& p : gedrehtesPolygon(naht, grunddrehungen.back())) {
            u.push_back({p.x, p.y});
        }
        teile.push_back({stueckname(s.ring, s.art), u, static_cast<int>(s.segmente.size())});
    }
    const Anordnungsergebnis e =
        ordneAn({teile, feld.breite, schnittabstand, drehungenInSchritten(drehschritt)});
    if (const auto* z = std::get_if<ZuBreitesTeil>(&e)) {
        return Bogenfehler{"\xE2\x80\x9E" + z->name + "\xE2\x80\x9C passt auf kein Blatt " +
                           papiername(wahl.papier) + ": das Papier ist mindestens " +
                           cmText(z->schmalsteBreite) + " breit, bedruckbar sind " +
                           cmText(z->nutzbareBreite) + "."};
    }
    const Anordnung& an = std::get<Anordnung>(e);
    std::vector<Kasten> kaesten;
    for (const Platzierung& p : an.platzierungen) {
        kaesten.push_back(umgebenderKasten(platziert(teile[p.teil].umriss, p)));
        // Has to come before the division into sections, since a paper taller than the field fits
        // in none. The height is known only now, after the nesting has chosen its turn.
        if (kaesten.back().hoehe() > feld.hoehe) {
            return Bogenfehler{"\xE2\x80\x9E" + teile[p.teil].name +
                               "\xE2\x80\x9C passt auf kein Blatt " + papiername(wahl.papier) +
                               ": das Papier ist mindestens " + cmText(kaesten.back().hoehe()) +
                               " lang, bedruckbar sind " + cmText(feld.hoehe) + "."};
        }
    }
    // Plan k, from 0, belongs to ring k + 1; the outermost ring has none. Rings that were not
    // chosen get one too, which keeps the lookup by ring number right.
    std::vector<Markenplan> plaene;
    for (int ring = 1; ring < r.teilung.ringe; ++ring) {
        plaene.push_back(markenplan(ring, r.teilung.segmente[static_cast<std::size_t>(ring)],
                                    zeilenDesPaares(r.nahtzeilen, ring)));
    }
    const std::vector<Abschnitt> abschnitte = inAbschnitte(kaesten, feld.hoehe);
    std::vector<Blatt> blaetter;
    for (std::size_t b = 0; b < abschnitte.size(); ++b) {
        Blatt blatt{seite, blattzeichnung(), std::nullopt};
        zeichne(blatt.zeichnung, Blattebene::beschriftung,
                blatttext({seite.druckbereich.links, seite.druckbereich.oben},
                          seitentitel(b + 1, abschnitte.size()), titelgroesse, true));
        for (const std::size_t i : abschnitte[b].teile) {
            const Platzierung& p = an.platzierungen[i];
            const Stueck& s = stuecke[p.teil];
            // The copy's number picks the segment, so the copies of a piece share out its segments
            // among them.
            const Papier papier{s, s.segmente.at(static_cast<std::size_t>(p.kopie))};
            const Markenplan* plan =
                s.ring < r.teilung.ringe ? &plaene[static_cast<std::size_t>(s.ring - 1)] : nullptr;
            Zeichnung z = papierzeichnung(r, papier, markenDes(plan, papier.segment), plan);
            // The order matters: the nesting saw the outline after its base turn, so that turn
            // comes first, then the nesting's own, and the shift last.
            drehe(z, grunddrehungen[p.teil]);
            drehe(z, p.drehung);
            // Taking off the section's top turns a height on the strip into one on the page: a
            // shift of 30 in a section starting at 26.7 lands 3.3 below the field's top.
            verschiebe(z, feld.links + p.verschiebung.x,
                       feld.oben + p.verschiebung.y - abschnitte[b].oben);
            fuegeHinzu(blatt.zeichnung, z);
        }
        blaetter.push_back(std::move(blatt));
    }
    return blaetter;
}

} // namespace rosette
