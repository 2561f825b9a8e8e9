/*
 * Works out, seam by seam, how far the outer template's inner edge and the stretch it is sewn to
 * on the inner ring differ in length. The other functions take the largest share of a ring, hold
 * it against the threshold and put it into words.
 */
#include "einhalten.h"

#include "kommazahl.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

double abstand(const Punkt& a, const Punkt& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The point `weg` from a towards b.
Punkt entlang(const Punkt& a, const Punkt& b, double weg) {
    // a and b must not coincide, since their distance is the divisor.
    const double l = abstand(a, b);
    return {a.x + (b.x - a.x) * weg / l, a.y + (b.y - a.y) * weg / l};
}

} // namespace

std::vector<Einhaltung> einhaltungen(const std::vector<Schablone>& schablonen,
                                     const std::vector<Nahtzeile>& nahtzeilen) {
    std::vector<Einhaltung> ergebnis;
    for (const Nahtzeile& z : nahtzeilen) {
        // The segment count grows in proportion to the ring's number: with 8 in ring 1, 24 means
        // ring 3, whose template has index 2 and its inner neighbour's index 1.
        const int ring = z.anzahlAussen / segmenteImRing(1);
        const Schablone& innen = schablonen.at(static_cast<std::size_t>(ring - 2));
        const Schablone& aussen = schablonen.at(static_cast<std::size_t>(ring - 1));
        const Punkt unten = entlang(innen.ecke(2), innen.ecke(1), z.nahtUnten);
        const Punkt oben = entlang(innen.ecke(3), innen.ecke(4), z.nahtOben);
        const double zwischenMarken = abstand(unten, oben);
        const double kante = abstand(aussen.ecke(5), aussen.ecke(6));
        const double laenger = std::max(kante, zwischenMarken);
        // An edge of 10.2 against 10.0 between the marks gives 0.2 / 10.2 = 0.0196, with the outer
        // one longer.
        ergebnis.push_back({ring, z.segmentAussen, std::abs(kante - zwischenMarken) / laenger,
                            kante >= zwischenMarken});
    }
    return ergebnis;
}

double groessteEinhaltung(const std::vector<Einhaltung>& einhaltungen, int ring) {
    double groesste = 0;
    for (const Einhaltung& e : einhaltungen) {
        // Seams whose outer edge is the shorter one are passed over; with none left the result is
        // 0.
        groesste = e.ring == ring && e.aussenLaenger ? std::max(groesste, e.anteil) : groesste;
    }
    return groesste;
}

bool einzuhalten(double anteil) {
    return anteil >= merklicheEinhaltung;
}

std::string einhaltetext(double anteil) {
    return kommazahl(anteil * 100) + " % einhalten";
}

} // namespace rosette
