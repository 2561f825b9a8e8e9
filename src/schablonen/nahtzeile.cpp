/*
 * Walks the rings outwards and, for each neighbouring pair, derives the inner segment's two edge
 * lengths, then places every outer segment's seam on both edges at the same fraction of their
 * length.
 */
#include "nahtzeile.h"

#include <cmath>

namespace rosette {

namespace {

void zeilenEinesPaares(std::vector<Nahtzeile>& zeilen, int innen, int aussen, double breiteOben,
                       double breiteUnten) {
    for (int i = 1; i <= aussen; ++i) {
        const Nahtstelle stelle = nahtstelle(innen, aussen, i);
        Nahtzeile z;
        z.anzahlInnen = innen;
        z.anzahlAussen = aussen;
        z.segmentInnen = stelle.segmentInnen;
        z.segmentAussen = i;
        z.breiteOben = breiteOben;
        z.nahtOben = breiteOben * stelle.anteil;
        z.breiteUnten = breiteUnten;
        z.nahtUnten = static_cast<float>(breiteUnten * stelle.anteil);
        zeilen.push_back(z);
    }
}

} // namespace

// Segment i of the outer ring lands at position p, counted in inner segments from the start of
// the inner ring's first segment.
Nahtstelle nahtstelle(int innen, int aussen, int i) {
    // The offset (1 - q) / 2 centres outer segment 1 on inner segment 1. With 6 inner and 8 outer
    // segments q is 0.75, so i = 3 gives p = 0.125 + 1.5 = 1.625: segment 2, share 0.625.
    const double q = (innen * 1.0) / (aussen * 1.0);
    const double p = (1.0 - q) / 2.0 + q * (i - 1);
    const double f = p - std::floor(p) * 1.0;
    return {static_cast<int>(std::floor(p)) + 1, f};
}

std::vector<Nahtzeile> berechneNahtzeilen(const Eingabedaten& daten, const Ringteilung& teilung) {
    const double kappa = rosette::kappa();
    std::vector<Nahtzeile> zeilen;
    double r = 0;
    for (int g = 2; g <= teilung.ringe; ++g) {
        // Adding before use makes r the outer radius of ring g - 1, the sum of widths 1 to g - 1.
        r = r + teilung.breite[g - 1];
        const int innen = teilung.segmente[g - 1];
        const double theta = (2 * pi()) / innen;
        const double breiteUnten = theta * r;
        const double s = hoeheSchablone(teilung, r);
        // The tilted face moves the upper edge out to radius r + sin(tilt) * s.
        const double breiteOben = theta * (r + std::sin(daten.winkelTang / kappa) * s);
        zeilenEinesPaares(zeilen, innen, teilung.segmente[g], breiteOben, breiteUnten);
    }
    return zeilen;
}

} // namespace rosette
