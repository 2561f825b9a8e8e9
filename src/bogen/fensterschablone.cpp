/*
 * Draws the window template of one ring in two stages. First it takes the finished outline and the
 * cutting lines from zuschnitt and derives the outline's centroid and the grain direction; then it
 * draws both sets of cutting lines, the centre cross, the grainline arrow and the label into one
 * Zeichnung. The drawing helpers take no geometry of their own but read fenster, rahmen, mitte and
 * faden from the Fensterschablone, so these must be filled before zeichneKreuz and zeichneFaden
 * run.
 */
#include "fensterschablone.h"

#include "schnittteil/fadenlauf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette {

namespace {

constexpr double schriftgroesse = 0.4; // the label's em in centimetres
constexpr double breiteKreuz = 0.02;
constexpr double pfeilanteil = 0.6; // of the frame's edge the grainline arrow runs along

// With k = -1 this is the difference a - b; with a unit vector b it moves a by k centimetres.
Blattpunkt plus(Blattpunkt a, Blattpunkt b, double k = 1) {
    return {a.x + k * b.x, a.y + k * b.y};
}

double kreuzprodukt(Blattpunkt a, Blattpunkt b) {
    return a.x * b.y - a.y * b.x;
}

// The centroid of the polygon's area.
Blattpunkt schwerpunkt(const Polygon& p) {
    // Sums to twice the signed area, hence the divisor 3 * flaeche below. The unit square gives
    // flaeche = 2 and s.x = 3, so x = 3 / 6 = 0.5. The sign cancels, so corners may run either way
    // round.
    double flaeche = 0;
    Blattpunkt s;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Blattpunkt& a = p[i];
        const Blattpunkt& b = p[(i + 1) % p.size()];
        const double k = kreuzprodukt(a, b);
        flaeche += k;
        s = plus(s, {(a.x + b.x) * k, (a.y + b.y) * k});
    }
    // Corners without area, all on one line for instance, would divide by zero; the first corner
    // stands in. The polygon must not be empty.
    return flaeche == 0 ? p.front() : Blattpunkt{s.x / (3 * flaeche), s.y / (3 * flaeche)};
}

// Where the line through `mitte` along `richtung` leaves the polygon on either side: the
// least and the greatest parameter of its crossings with the polygon's edges.
std::optional<std::pair<double, double>> durchgang(const Polygon& p, Blattpunkt mitte,
                                                   Blattpunkt richtung) {
    // The limits start crossed over, so that von > bis still holds at the end if no edge was hit.
    double von = std::numeric_limits<double>::max();
    double bis = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Blattpunkt a = p[i];
        const Blattpunkt kante = plus(p[(i + 1) % p.size()], a, -1);
        const double nenner = kreuzprodukt(richtung, kante);
        // A parallel edge has no single crossing; where the line runs along it, the neighbouring
        // edges supply its ends.
        if (nenner == 0) {
            continue;
        }
        const Blattpunkt zuA = plus(a, mitte, -1);
        const double t = kreuzprodukt(zuA, kante) / nenner;
        const double u = kreuzprodukt(zuA, richtung) / nenner;
        // t counts along `richtung` in multiples of its length, u from 0 to 1 along the edge. Both
        // ends count, so a line through a corner is not lost; meeting it twice does not change the
        // minimum or maximum.
        if (u >= 0 && u <= 1) {
            von = std::min(von, t);
            bis = std::max(bis, t);
        }
    }
    if (von > bis) {
        return std::nullopt;
    }
    return std::pair{von, bis};
}

void zeichneKreuz(Fensterschablone& f) {
    const Polygon& aussen = f.rahmen.empty() ? f.fenster : f.rahmen.front();
    // The grain and the direction at right angles to it, so the cross turns with the grain and not
    // with the sheet.
    for (const Blattpunkt r : {f.faden, Blattpunkt{-f.faden.y, f.faden.x}}) {
        if (const auto d = durchgang(aussen, f.mitte, r)) {
            zeichne(f.zeichnung, Blattebene::marken,
                    blattlinie({plus(f.mitte, r, d->first), plus(f.mitte, r, d->second)},
                               Linienart::strichpunktiert, breiteKreuz));
        }
    }
}

// How long an arrow with the grain may run halfway across the frame beside the edge a-b
// before it leaves the frame: an edge aslant the grain lets it run only so far.
double pfeilhaelfte(Blattpunkt a, Blattpunkt b, Blattpunkt faden, double nahtzugabe) {
    const Blattpunkt kante = plus(b, a, -1);
    const double n = std::hypot(kante.x, kante.y);
    if (n == 0) {
        return 0;
    }
    const double schraeg = std::abs(kreuzprodukt({kante.x / n, kante.y / n}, faden));
    // Over half its length h the arrow drifts h * schraeg across the frame; 0.45 of the allowance
    // keeps its shaft just inside the half width there is on either side of the middle. A 5 cm
    // edge along the grain gives 0.6 * 5 / 2 = 1.5; at schraeg 0.5 and an allowance of 0.75 it
    // gives 0.3375 / 0.5 = 0.675. `faden` must have unit length.
    return std::min(pfeilanteil * n / 2, schraeg > 0 ? 0.45 * nahtzugabe / schraeg : n / 2);
}

// Beside the window's edge that holds the longest such arrow, halfway across the frame.
void zeichneFaden(Fensterschablone& f, double nahtzugabe) {
    const Polygon& p = f.fenster;
    std::size_t beste = 0;
    double halb = -1;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double h = pfeilhaelfte(p[i], p[(i + 1) % p.size()], f.faden, nahtzugabe);
        // Strictly greater, so of equally good edges the first one wins.
        if (h > halb) {
            halb = h;
            beste = i;
        }
    }
    const Blattpunkt a = p[beste];
    const Blattpunkt b = p[(beste + 1) % p.size()];
    const Blattpunkt m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const Blattpunkt kante = plus(b, a, -1);
    const double n = std::hypot(kante.x, kante.y);
    if (halb <= 0 || n == 0) {
        return;
    }
    Blattpunkt normale{-kante.y / n, kante.x / n};
    // Which side the normal points to depends on the way round the corners run; it is turned away
    // from the centre so that the arrow lands on the frame and not in the hole.
    if (normale.x * (m.x - f.mitte.x) + normale.y * (m.y - f.mitte.y) < 0) {
        normale = {-normale.x, -normale.y};
    }
    const Blattpunkt mitteImRahmen = plus(m, normale, nahtzugabe / 2);
    const Blattpunkt von = plus(mitteImRahmen, f.faden, -halb);
    const Blattpunkt bis = plus(mitteImRahmen, f.faden, halb);
    zeichne(f.zeichnung, Blattebene::fadenlauf,
            blattlinie({von, bis}, Linienart::durchgezogen, breiteFadenlauf));
    // Each end gets a head of two strokes; z points from the tip back along the shaft, so its sign
    // differs between the ends.
    for (const auto& [spitze, zurueck] : {std::pair{bis, -1.0}, std::pair{von, 1.0}}) {
        const Blattpunkt z{zurueck * f.faden.x, zurueck * f.faden.y};
        zeichne(f.zeichnung, Blattebene::fadenlauf,
                blattlinie({plus(spitze, gedreht(z, 30), pfeilspitze), spitze,
                            plus(spitze, gedreht(z, -30), pfeilspitze)},
                           Linienart::durchgezogen, breiteFadenlauf));
    }
}

} // namespace

std::string fensterName(int ring) {
    return "Fenster Ring " + std::to_string(ring);
}

Fensterschablone fensterschablone(const Rosette& rosette, int ring,
                                  const Zuschnittoptionen& optionen) {
    const Zuschnitt z = zuschnitt(rosette, ring, optionen);
    Fensterschablone f;
    f.ring = ring;
    f.fenster = z.naht;
    f.rahmen = z.schnitt;
    f.mitte = schwerpunkt(z.naht);
    f.faden = fadenrichtung(z.naht, optionen.fadenlauf);
    for (const Polygon& schnitt : f.rahmen) {
        zeichne(f.zeichnung, Blattebene::schnittlinie,
                blattlinie(schnitt, Linienart::durchgezogen, breiteSchnittlinie, true));
    }
    zeichne(f.zeichnung, Blattebene::schnittlinie,
            blattlinie(f.fenster, Linienart::durchgezogen, breiteSchnittlinie, true));
    zeichneKreuz(f);
    // Must be the allowance zuschnitt worked with, or the arrow would not lie in the middle of the
    // frame.
    zeichneFaden(f, optionen.nahtzugabe);
    // 0.8 cm further down than the centre, as y grows downwards.
    zeichne(f.zeichnung, Blattebene::beschriftung,
            blatttext(plus(f.mitte, {0, 2 * schriftgroesse}), fensterName(ring), schriftgroesse,
                      true, Anker::mitte));
    return f;
}

} // namespace rosette
