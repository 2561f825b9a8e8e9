#include "wie_genaeht.h"

#include "schablonen/nahtzeile.h"

#include <cmath>

namespace rosette {

namespace {

// The angle brought into [0, sigma), as the specified rule keeps its start angles near 0.
double imErstenSegment(double grad, double sigma) {
    return grad - sigma * std::floor(grad / sigma);
}

} // namespace

// A ring's radial faces stand on the rays a2 = a0 - Delta through the feet of their folds, and
// the seam table puts the outer ring's fold feet on the inner ring's lower edge: so each ring
// is turned by its feet, the plan's own lean of each ring kept.
GrundrissWerte wieGenaeht(const GrundrissWerte& werte) {
    GrundrissWerte gedreht = werte;
    gedreht.wieGenaeht = true;
    // Where the fold of the ring's seam segment 1 stands on the ring's radius, in degrees.
    double fuss = werte.ring[1].startwinkel - werte.ring[1].drehung;
    for (int g = 2; g <= werte.ringe; ++g) {
        const GrundrissRing& innen = werte.ring[static_cast<std::size_t>(g - 1)];
        GrundrissRing& aussen = gedreht.ring[static_cast<std::size_t>(g)];
        const Nahtstelle naht = nahtstelle(innen.segmente, aussen.segmente, 1);
        fuss += (naht.segmentInnen - 2 + naht.anteil) * innen.segmentwinkel;
        aussen.startwinkel =
            static_cast<float>(imErstenSegment(fuss + aussen.drehung, aussen.segmentwinkel));
    }
    return gedreht;
}

Rosette inAnsicht(Rosette rosette, const Grundrissansicht& ansicht) {
    if (ansicht.wieGenaeht) {
        rosette.grundriss = wieGenaeht(rosette.grundriss);
    }
    return rosette;
}

} // namespace rosette
