#include "ueberdeckung.h"

#include <algorithm>

namespace rosette {

namespace {

bool innen(Ebenenpunkt p, const Kasten& k) {
    return p.x > k.links && p.x < k.rechts && p.y > k.oben && p.y < k.unten;
}

// Narrows [t0, t1] to where p + t·d lies on the inner side of the line q·t ≤ r.
bool engeEin(double q, double r, double& t0, double& t1) {
    if (q == 0) {
        return r >= 0;
    }
    const double t = r / q;
    if (q < 0) {
        t0 = std::max(t0, t);
    } else {
        t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

// Whether the edge from a to b passes through the inside of the box: the part of it within
// the closed box (Liang–Barsky) has its middle inside, unless it runs along the box's edge.
bool kreuzt(Ebenenpunkt a, Ebenenpunkt b, const Kasten& k) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0;
    double t1 = 1;
    if (!engeEin(-dx, a.x - k.links, t0, t1) || !engeEin(dx, k.rechts - a.x, t0, t1) ||
        !engeEin(-dy, a.y - k.oben, t0, t1) || !engeEin(dy, k.unten - a.y, t0, t1)) {
        return false;
    }
    const double t = (t0 + t1) / 2;
    return innen({a.x + t * dx, a.y + t * dy}, k);
}

} // namespace

bool ueberdeckt(const Umriss& umriss, const Kasten& umrissKasten, const Kasten& feld) {
    if (umrissKasten.rechts <= feld.links || umrissKasten.links >= feld.rechts ||
        umrissKasten.unten <= feld.oben || umrissKasten.oben >= feld.unten) {
        return false;
    }
    for (std::size_t i = 0; i < umriss.size(); ++i) {
        if (kreuzt(umriss[i], umriss[(i + 1) % umriss.size()], feld)) {
            return true;
        }
    }
    // No edge enters the box: it lies wholly inside the outline or wholly outside.
    return enthaelt(umriss, {(feld.links + feld.rechts) / 2, (feld.oben + feld.unten) / 2});
}

} // namespace rosette
