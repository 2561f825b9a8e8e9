#include "umriss.h"

#include <cmath>

namespace rosette {

namespace {

Zeichenpunkt einheitsvektor(Zeichenpunkt von, Zeichenpunkt nach) {
    const double dx = nach.x - von.x;
    const double dy = nach.y - von.y;
    const double laenge = std::hypot(dx, dy);
    return {dx / laenge, dy / laenge};
}

} // namespace

// At a reflex corner the bisector of the edges points out, so it is turned round; where the
// two edges run straight on, the normal of the next edge points in.
Zeichenpunkt nachInnen(const Eckenzug& p, std::size_t i) {
    const Zeichenpunkt& ecke = p[i];
    const Zeichenpunkt zurueck = einheitsvektor(ecke, p[(i + p.size() - 1) % p.size()]);
    const Zeichenpunkt vor = einheitsvektor(ecke, p[(i + 1) % p.size()]);
    Zeichenpunkt mitte{zurueck.x + vor.x, zurueck.y + vor.y};
    const double laenge = std::hypot(mitte.x, mitte.y);
    if (laenge < 1e-9) {
        return (vorzeichenflaeche(p) > 0) ? Zeichenpunkt{-vor.y, vor.x}
                                          : Zeichenpunkt{vor.y, -vor.x};
    }
    mitte = {mitte.x / laenge, mitte.y / laenge};
    const bool konvex = (kreuz(vor, zurueck) > 0) == (vorzeichenflaeche(p) > 0);
    return konvex ? mitte : Zeichenpunkt{-mitte.x, -mitte.y};
}

Zeichenpunkt schwerpunkt(const Eckenzug& p) {
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Zeichenpunkt& a = p[i];
        const Zeichenpunkt& b = p[(i + 1) % p.size()];
        const double k = kreuz(a, b);
        sx += (a.x + b.x) * k;
        sy += (a.y + b.y) * k;
    }
    const double sechsfach = 6 * vorzeichenflaeche(p);
    return {sx / sechsfach, sy / sechsfach};
}

} // namespace rosette
