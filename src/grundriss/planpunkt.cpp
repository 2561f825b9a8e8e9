/*
 * Intersects a line through two points with one through the centre, using their slopes.
 */
#include "planpunkt.h"

#include <cmath>

namespace rosette {

Planpunkt schnittMitStrahl(Planpunkt p1, Planpunkt p3, double winkel) {
    const double tau = std::tan(winkel);
    double qx = p1.x;
    if (std::abs(p3.x - p1.x) >= 0.0001) {
        const double mu = (p3.y - p1.y) / (p3.x - p1.x);
        if (tau == mu) {
            return p3;
        }
        const double b = p1.y - p1.x * mu;
        // Solves mu * x + b = tau * x for x.
        qx = b / (tau - mu);
    }
    return {qx, qx * tau};
}

} // namespace rosette
