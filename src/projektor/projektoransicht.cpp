/*
 * Keeps a projector view as plain values: two marks give the scale, canvas points are turned into
 * picture pixels, and a shifted view comes back as a copy.
 */
#include "projektoransicht.h"

#include <algorithm>
#include <cmath>

namespace rosette {

std::optional<double> kalibriere(Zeichenpunkt marke1, Zeichenpunkt marke2, double laenge) {
    const double pixel = std::hypot(marke2.x - marke1.x, marke2.y - marke1.y);
    // Written negated so that NaN fails too; 400 pixels over 10 cm give 40 per centimetre.
    if (!(pixel >= 1) || !(laenge > 0)) {
        return std::nullopt;
    }
    return pixel / laenge;
}

Zeichenpunkt aufDemBild(const Projektoransicht& a, Zeichenpunkt p) {
    return {(p.x - a.links.x) * a.pixelProZentimeter, (p.y - a.links.y) * a.pixelProZentimeter};
}

// A picture no wider than the overlap still moves by half of itself.
double schritt(double sichtbar, double ueberlappung) {
    return std::max(sichtbar - ueberlappung, sichtbar / 2);
}

Projektoransicht verschoben(const Projektoransicht& a, int rechts, int unten, double bildbreite,
                            double bildhoehe) {
    Projektoransicht b = a;
    // At 40 pixels per centimetre, 1920 pixels show 48 cm, so one step is 43.
    b.links.x += rechts * schritt(bildbreite / a.pixelProZentimeter);
    b.links.y += unten * schritt(bildhoehe / a.pixelProZentimeter);
    return b;
}

} // namespace rosette
