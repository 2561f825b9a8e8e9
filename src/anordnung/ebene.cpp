/*
 * Turns, shifts and measures outlines in centimetres through free functions that share no state.
 */
#include "ebene.h"

#include "eingabe/ringteilung.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette {

// With y growing downwards a positive `grad` turns clockwise on the sheet: (1, 0) turned by 90
// lands on (0, 1), below the origin.
Ebenenpunkt gedreht(Ebenenpunkt p, double grad) {
    const double w = grad * (pi() / 180);
    const double c = std::cos(w);
    const double s = std::sin(w);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

Umriss verschoben(Umriss umriss, Ebenenpunkt um) {
    for (Ebenenpunkt& p : umriss) {
        p = {p.x + um.x, p.y + um.y};
    }
    return umriss;
}

double flaeche(const Umriss& umriss) {
    // Cross products of neighbouring corners add up to twice the signed area; dropping the sign
    // makes either direction of travel give the same result.
    double summe = 0;
    for (std::size_t i = 0; i < umriss.size(); ++i) {
        const Ebenenpunkt& a = umriss[i];
        const Ebenenpunkt& b = umriss[(i + 1) % umriss.size()];
        summe += a.x * b.y - b.x * a.y;
    }
    return std::abs(summe) / 2;
}

Kasten umgebenderKasten(const Umriss& umriss) {
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    Kasten k{unendlich, unendlich, -unendlich, -unendlich};
    for (const Ebenenpunkt& p : umriss) {
        k.links = std::min(k.links, p.x);
        k.rechts = std::max(k.rechts, p.x);
        k.oben = std::min(k.oben, p.y);
        k.unten = std::max(k.unten, p.y);
    }
    return k;
}

} // namespace rosette
