/*
 * Measures points, polygons and sheet contents for the tests. The distance functions build on one
 * another: point to point, then point to segment, then the smallest value over a boundary or
 * polyline. A closed polygon does not repeat its first corner, so walks along its boundary wrap
 * around by index. The lookups by group hand out pointers into the sheet passed in, which must
 * outlive them.
 */
#pragma once

#include "bogen/blatt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rosette::testgeometrie {

using Polygon = std::vector<Blattpunkt>;

inline double abstand(Blattpunkt a, Blattpunkt b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline double abstandZurStrecke(Blattpunkt p, Blattpunkt a, Blattpunkt b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a fraction of the segment, clamped so that a point
    // beyond an end is measured to that end. A segment of length zero would divide by zero, so it
    // counts as the point a.
    const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return abstand(p, {a.x + t * dx, a.y + t * dy});
}

// Distance of p from the closed polygon's boundary.
inline double abstandZumRand(Blattpunkt p, const Polygon& polygon) {
    double kleinster = INFINITY;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        kleinster = std::min(kleinster,
                             abstandZurStrecke(p, polygon[i], polygon[(i + 1) % polygon.size()]));
    }
    return kleinster;
}

// Distance of p from an open polyline.
inline double abstandZumZug(Blattpunkt p, const Polygon& zug) {
    double kleinster = INFINITY;
    // The addition on the left avoids the wrap-around of size() - 1 for an empty line; fewer than
    // two points give infinity.
    for (std::size_t i = 0; i + 1 < zug.size(); ++i) {
        kleinster = std::min(kleinster, abstandZurStrecke(p, zug[i], zug[i + 1]));
    }
    return kleinster;
}

// Even-odd test by a horizontal ray.
inline bool liegtImPolygon(Blattpunkt p, const Polygon& polygon) {
    bool innen = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Blattpunkt& a = polygon[i];
        const Blattpunkt& b = polygon[j];
        // The half-open comparison counts a corner at the ray's height once where the boundary
        // passes through it, and skips horizontal edges, so the division never meets zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            innen = !innen;
        }
    }
    return innen;
}

inline bool liegtIm(Blattpunkt p, const Rechteck& r, double toleranz = 0) {
    return p.x >= r.links - toleranz && p.x <= r.rechts() + toleranz && p.y >= r.oben - toleranz &&
           p.y <= r.unten() + toleranz;
}

// Points every `schritt` centimetres along the closed polygon's boundary.
inline std::vector<Blattpunkt> randpunkte(const Polygon& polygon, double schritt) {
    std::vector<Blattpunkt> punkte;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Blattpunkt a = polygon[i];
        const Blattpunkt b = polygon[(i + 1) % polygon.size()];
        // Rounding up keeps the spacing at or below schritt: 1 cm at 0.3 gives n = 4 and steps of
        // 0.25. The end corner is left to the next edge.
        const int n = std::max(1, static_cast<int>(std::ceil(abstand(a, b) / schritt)));
        for (int k = 0; k < n; ++k) {
            const double t = static_cast<double>(k) / n;
            punkte.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return punkte;
}

// A point of a tile sheet back in the template's drawing coordinates (corner 1 at the origin,
// y down, not turned).
inline Blattpunkt aufDieSchablone(Blattpunkt p, const Kachel& k) {
    // The shift comes off first, then the turn. With drehung 90, a point 1 cm below ursprung comes
    // back as (1, 0).
    const double w = -k.drehung * (std::acos(-1.0) / 180);
    const double x = p.x - k.ursprung.x;
    const double y = p.y - k.ursprung.y;
    return {std::cos(w) * x - std::sin(w) * y, std::sin(w) * x + std::cos(w) * y};
}

inline std::vector<const Linienzug*> linien(const Blatt& b, Gruppe g) {
    std::vector<const Linienzug*> gefunden;
    for (const Linienzug& l : b.zeichnung.linien) {
        if (l.gruppe == g) {
            gefunden.push_back(&l);
        }
    }
    return gefunden;
}

inline std::vector<const Blatttext*> texte(const Blatt& b, Gruppe g) {
    std::vector<const Blatttext*> gefunden;
    for (const Blatttext& t : b.zeichnung.texte) {
        if (t.gruppe == g) {
            gefunden.push_back(&t);
        }
    }
    return gefunden;
}

inline bool hatText(const Blatt& b, const std::string& text) {
    return std::any_of(b.zeichnung.texte.begin(), b.zeichnung.texte.end(),
                       [&](const Blatttext& t) { return t.text == text; });
}

} // namespace rosette::testgeometrie
