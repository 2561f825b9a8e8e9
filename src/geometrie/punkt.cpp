/*
 * Turns points and measures their distance to a segment.
 */
#include "punkt.h"

#include "kreiszahl.h"

#include <algorithm>
#include <cmath>

namespace rosette {

Punkt gedreht(Punkt p, double grad) {
    const double w = grad * gradZuBogen();
    const double c = std::cos(w);
    const double s = std::sin(w);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

double abstandZurStrecke(Punkt p, Punkt a, Punkt b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    // A segment of no length counts as the point a. Clamping keeps the foot on the segment: for
    // (7, 4) and (0, 0)–(4, 0), 1.75 becomes 1 and the distance 5.
    const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace rosette
