#include "grundriss_fadenlage.h"

#include "eingabe/kreiszahl.h"
#include "grundriss_masse.h"

#include <cmath>

namespace rosette {

// The fold seen from above, as the plan's own points place it:
//
//     P1 (rho, a0)          the top, where the radial edge meets the plan circle
//      ^
//      |  the fold
//     P3 (r, a0 - Delta)    the foot, on the ring's outer radius, turned back by Delta
Fadenlage fadenlageImGrundriss(const GrundrissWerte& werte, const Planort& ort) {
    const GrundrissRing& ring = werte.ring[static_cast<std::size_t>(ort.ring)];
    const double a0 = radialwinkel(ring, ort.segment);
    const double kopf = a0 * gradZuBogen();
    const double fuss = (a0 - ring.drehung) * gradZuBogen();
    const Zeichenpunkt oben{ring.planradius * std::cos(kopf), ring.planradius * std::sin(kopf)};
    const Zeichenpunkt unten{ring.radius * std::cos(fuss), ring.radius * std::sin(fuss)};
    const double dx = oben.x - unten.x;
    const double dy = oben.y - unten.y;
    const double l = std::hypot(dx, dy);
    const Zeichenpunkt richtung =
        l > 0 ? Zeichenpunkt{dx / l, dy / l} : Zeichenpunkt{std::cos(kopf), std::sin(kopf)};
    return {
        {grundrissMitte.x + werte.massstab * oben.x, grundrissMitte.y + werte.massstab * oben.y},
        richtung,
        werte.massstab};
}

} // namespace rosette
