/*
 * Turns integer polygons into convex pieces and builds hulls and no-fit polygons from them. A
 * polygon to be split is first cleaned and made to run with positive area, then cut into
 * triangles, which are merged pairwise as long as the result stays convex; if the cutting gets
 * stuck, its hull stands in. Every turn test rests on the sign of one integer cross product, so
 * the steps after the orientation rely on left turns being the convex ones.
 */
#include "konvex.h"

#include <algorithm>
#include <optional>

namespace rosette::ganzzahlig {

namespace {

// Positive when a, b, c turn left in x-right, y-up axes.
cInt kreuz(const Punkt& a, const Punkt& b, const Punkt& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

// Orders by x, then y, so equal points end up adjacent, as std::unique in the hull needs.
bool kleiner(const Punkt& a, const Punkt& b) {
    return a.X < b.X || (a.X == b.X && a.Y < b.Y);
}

// Without repeated points and points on the line through their neighbours.
Polygon bereinigt(Polygon p) {
    bool geaendert = true;
    // Erasing a point gives its neighbours new neighbours and makes the loop skip the next one, so
    // passes repeat until one changes nothing. A spike's tip also has cross product 0 and goes.
    while (geaendert && p.size() >= 3) {
        geaendert = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Punkt& vor = p[(i + p.size() - 1) % p.size()];
            const Punkt& nach = p[(i + 1) % p.size()];
            if (p[i] == nach || kreuz(vor, p[i], nach) == 0) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                geaendert = true;
            }
        }
    }
    return p;
}

bool istKonvex(const Polygon& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (kreuz(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) {
            return false;
        }
    }
    return true;
}

// Whether q lies in the triangle a, b, c (counterclockwise) or on its edges.
bool imDreieck(const Punkt& q, const Punkt& a, const Punkt& b, const Punkt& c) {
    return kreuz(a, b, q) >= 0 && kreuz(b, c, q) >= 0 && kreuz(c, a, q) >= 0;
}

// The corner must turn strictly left, and no other point may lie in its triangle or on the edges.
// Points equal to a corner are skipped by value.
bool istOhr(const Polygon& p, std::size_t i) {
    const std::size_t n = p.size();
    const Punkt& a = p[(i + n - 1) % n];
    const Punkt& b = p[i];
    const Punkt& c = p[(i + 1) % n];
    if (kreuz(a, b, c) <= 0) {
        return false;
    }
    for (const Punkt& q : p) {
        if (q != a && q != b && q != c && imDreieck(q, a, b, c)) {
            return false;
        }
    }
    return true;
}

// Each cut removes one corner, so n corners give n − 2 triangles: 5 corners, two cuts, three
// triangles. None if no ear is left before three corners remain.
std::optional<std::vector<Polygon>> dreiecke(Polygon p) {
    std::vector<Polygon> ergebnis;
    while (p.size() > 3) {
        std::size_t i = 0;
        while (i < p.size() && !istOhr(p, i)) {
            ++i;
        }
        if (i == p.size()) {
            return std::nullopt;
        }
        const std::size_t n = p.size();
        ergebnis.push_back({p[(i + n - 1) % n], p[i], p[(i + 1) % n]});
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
    }
    ergebnis.push_back(p);
    return ergebnis;
}

// The two parts joined along an edge that one runs a→b and the other b→a, if they share one.
std::optional<Polygon> verbunden(const Polygon& p, const Polygon& q) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Punkt& a = p[i];
        const Punkt& b = p[(i + 1) % p.size()];
        for (std::size_t j = 0; j < q.size(); ++j) {
            if (q[j] == b && q[(j + 1) % q.size()] == a) {
                // Each part gives all its points but one, so a and b appear once each: two
                // triangles make 3 + 3 − 2 = 4 points.
                Polygon r;
                for (std::size_t k = 1; k < p.size(); ++k) {
                    r.push_back(p[(i + 1 + k) % p.size()]); // b's successor … a
                }
                for (std::size_t k = 1; k < q.size(); ++k) {
                    r.push_back(q[(j + 1 + k) % q.size()]); // a's successor … b
                }
                return r;
            }
        }
    }
    return std::nullopt;
}

// Merges at most one pair, since the erase shifts the indices; the caller repeats until false.
// Straight joints pass the convexity test and are then cleaned away.
bool verschmilzEinPaar(std::vector<Polygon>& teile) {
    for (std::size_t i = 0; i < teile.size(); ++i) {
        for (std::size_t j = i + 1; j < teile.size(); ++j) {
            std::optional<Polygon> r = verbunden(teile[i], teile[j]);
            if (r && istKonvex(*r)) {
                teile[i] = bereinigt(std::move(*r));
                teile.erase(teile.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
    }
    return false;
}

} // namespace

Polygon konvexeHuelle(std::vector<Punkt> punkte) {
    std::sort(punkte.begin(), punkte.end(), kleiner);
    punkte.erase(std::unique(punkte.begin(), punkte.end()), punkte.end());
    if (punkte.size() < 3) {
        return punkte;
    }
    Polygon h(2 * punkte.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < punkte.size(); ++i) { // lower chain
        while (k >= 2 && kreuz(h[k - 2], h[k - 1], punkte[i]) <= 0) {
            --k;
        }
        h[k++] = punkte[i];
    }
    // The bound `unten` keeps the lower chain's last point from being popped.
    for (std::size_t i = punkte.size() - 1, unten = k + 1; i-- > 0;) { // upper chain
        while (k >= unten && kreuz(h[k - 2], h[k - 1], punkte[i]) <= 0) {
            --k;
        }
        h[k++] = punkte[i];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped. Points all
    // on one line leave just the two ends.
    h.resize(k - 1);
    return h;
}

std::vector<Polygon> konvexeTeile(const Polygon& polygon) {
    Polygon p = bereinigt(polygon);
    if (doppelteFlaeche(p) < 0) {
        std::reverse(p.begin(), p.end());
    }
    if (p.size() <= 3 || istKonvex(p)) {
        return {p};
    }
    std::optional<std::vector<Polygon>> teile = dreiecke(p);
    if (!teile) {
        return {konvexeHuelle(p)};
    }
    while (verschmilzEinPaar(*teile)) {
    }
    return *teile;
}

// Corners of a Minkowski sum are sums of corners, so the hull of all differences suffices: squares
// 0…2 and 0…1 give −1…2 on each axis.
Polygon konvexesNfp(const Polygon& fest, const Polygon& bewegt) {
    std::vector<Punkt> summen;
    summen.reserve(fest.size() * bewegt.size());
    for (const Punkt& a : fest) {
        for (const Punkt& b : bewegt) {
            summen.emplace_back(a.X - b.X, a.Y - b.Y);
        }
    }
    return konvexeHuelle(std::move(summen));
}

} // namespace rosette::ganzzahlig
