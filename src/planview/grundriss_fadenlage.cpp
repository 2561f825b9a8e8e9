/*
 * Finds where a segment's radial edge meets its ring's plan radius, in window pixels around the
 * drawing's centre, and returns that point with the outward unit direction and the scale.
 */
#include "grundriss_fadenlage.h"

#include "grundriss_masse.h"
#include "model/kreiszahl.h"

#include <cmath>

namespace rosette {

Fadenlage fadenlageImGrundriss(const GrundrissWerte& werte, const Planort& ort) {
    const GrundrissRing& ring = werte.ring[static_cast<std::size_t>(ort.ring)];
    const double a = radialwinkel(ring, ort.segment) * gradZuBogen();
    const Zeichenpunkt aussen{std::cos(a), std::sin(a)};
    const double rho = werte.massstab * ring.planradius;
    return {{grundrissMitte.x + rho * aussen.x, grundrissMitte.y + rho * aussen.y},
            aussen,
            werte.massstab};
}

} // namespace rosette
