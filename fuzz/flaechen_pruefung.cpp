/*
 * Holds the faces derived from the plan values against those same values, first corner by corner,
 * then by the area summed per ring, where a gap or an overlap shifts the sum.
 */
#include "flaechen_pruefung.h"

#include "grundriss/grundriss_flaechen.h"
#include "grundriss/vieleck.h"
#include "verlange.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rosette::fuzz {

void pruefeFlaechen(const GrundrissWerte& werte) {
    double aussen = 0; // an inner ring leans out furthest where the centre stands higher
    for (int i = 1; i <= werte.ringe; ++i) {
        aussen = std::max(aussen, werte.ring[static_cast<std::size_t>(i)].planradius);
    }
    std::map<int, double> jeRing;
    for (const Flaeche& f : grundrissFlaechen(werte)) {
        verlange(f.ring >= 1 && f.ring <= werte.ringe, "Flaechen: Ring gibt es nicht");
        verlange(f.segment >= 1 &&
                     f.segment <= werte.ring[static_cast<std::size_t>(f.ring)].segmente,
                 "Flaechen: Segment gibt es nicht");
        for (const Vieleck& teil : f.teile) {
            for (const Planpunkt& p : teil) {
                // The relative slack grows with the radius; the absolute one still leaves room
                // where the radius is close to zero.
                verlange(std::isfinite(p.x) && std::isfinite(p.y) &&
                             std::hypot(p.x, p.y) <= aussen * (1 + 1e-9) + 1e-9,
                         "Flaechen: Ecke nicht endlich oder ausserhalb");
            }
            jeRing[f.ring] += flaeche(teil);
        }
    }
    for (int i = 1; i <= werte.ringe; ++i) {
        const Ringgrenzen g = ringgrenzen(werte, i);
        if (!g.sichtbar()) {
            continue;
        }
        const double soll = flaeche(kreisvieleck(g.aussen)) - flaeche(kreisvieleck(g.innen));
        // A ring without faces reads as 0 from the map and so fails for a positive target; with a
        // target of 200, sums from 199 to 201 pass.
        verlange(std::abs(jeRing[i] - soll) <= 0.005 * soll, "Flaechen: Ring nicht ausgefuellt");
    }
}

} // namespace rosette::fuzz
