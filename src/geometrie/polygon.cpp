/*
 * Measures, tests, moves and encloses polygons given as plain corner lists. The functions keep no
 * state, and those that walk the edges join the last corner to the first themselves, so callers
 * must not need to repeat it. The signed area and the hull both rest on the sign of kreuz.
 */
#include "polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette {

double vorzeichenflaeche(const Polygon& polygon) {
    double summe = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        summe += kreuz(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return summe / 2;
}

double flaeche(const Polygon& polygon) {
    return std::abs(vorzeichenflaeche(polygon));
}

bool enthaelt(const Polygon& polygon, Punkt p) {
    bool innen = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Punkt a = polygon[i];
        const Punkt b = polygon[j];
        // Counting only one end of an edge as above lets a ray through a corner cross once, not
        // twice, and skips level edges, whose b.y - a.y would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            innen = !innen;
        }
    }
    return innen;
}

Polygon verschoben(Polygon polygon, Punkt um) {
    for (Punkt& p : polygon) {
        p = {p.x + um.x, p.y + um.y};
    }
    return polygon;
}

Kasten umgebenderKasten(const Polygon& polygon) {
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    Kasten k{unendlich, unendlich, -unendlich, -unendlich};
    for (const Punkt& p : polygon) {
        k.links = std::min(k.links, p.x);
        k.rechts = std::max(k.rechts, p.x);
        k.oben = std::min(k.oben, p.y);
        k.unten = std::max(k.unten, p.y);
    }
    return k;
}

Polygon konvexeHuelle(std::vector<Punkt> punkte) {
    if (punkte.empty()) {
        return {};
    }
    std::sort(punkte.begin(), punkte.end(), [](const Punkt& a, const Punkt& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    Polygon huelle(2 * punkte.size());
    std::size_t k = 0;
    // The lower chain left to right, then the upper one back (Andrew's monotone chain).
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        while (k >= 2 && kreuz(huelle[k - 2], huelle[k - 1], punkte[i]) <= 0) {
            --k;
        }
        huelle[k++] = punkte[i];
    }
    // The bound t keeps the upper chain from popping corners of the finished lower one.
    for (std::size_t i = punkte.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && kreuz(huelle[k - 2], huelle[k - 1], punkte[i]) <= 0) {
            --k;
        }
        huelle[k++] = punkte[i];
    }
    // The upper chain ends on the starting point again, so that copy is dropped; a single point
    // has none and stays.
    huelle.resize(k > 1 ? k - 1 : k);
    return huelle;
}

} // namespace rosette
