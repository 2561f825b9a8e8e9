/*
 * Computes lengths, areas and distances from corner points alone, so that tests can set a built
 * face against its template. The helpers rest on one another: a face's area sums its facets'
 * polygons, and the distance to a facet goes down through triangles to line segments. They keep no
 * state, and being inline they can be included by several test files.
 */
#pragma once

// Measurements on the model that the tests of this folder share.

#include "modell3d/modell3d.h"
#include "schablonen/schablone.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace rosette::messen {

inline double kettenlaenge(const std::vector<Punkt3d>& kette) {
    // A chain of fewer than two points measures 0, and the last point is not joined to the first.
    double summe = 0;
    for (std::size_t k = 1; k < kette.size(); ++k) {
        summe += laenge(kette[k] - kette[k - 1]);
    }
    return summe;
}

// The area of a flat polygon in space, from its corners in order.
inline double vieleckflaeche(const std::vector<Punkt3d>& ecken) {
    Punkt3d summe;
    for (std::size_t k = 1; k + 1 < ecken.size(); ++k) {
        // The fan's cross products are added as vectors, so triangles turned the other way at a
        // reentrant corner subtract. A unit square gives 1 + 1, halved to 1.
        summe = summe + cross(ecken[k] - ecken[0], ecken[k + 1] - ecken[0]);
    }
    return laenge(summe) / 2;
}

inline std::vector<Punkt3d> ecken(const Facette& f) {
    // Copies only the corners in use; a triangle's fourth slot is left out.
    return {f.ecken.begin(), f.ecken.begin() + f.anzahl};
}

inline double flaeche(const Flaeche3d& f) {
    double summe = 0;
    for (const Facette& facette : f.facetten) {
        summe += vieleckflaeche(ecken(facette));
    }
    return summe;
}

// The area of a template's face, from the corners with the given numbers.
inline double schablonenflaeche(const Schablone& s, std::initializer_list<int> nummern) {
    double doppelt = 0;
    std::vector<Punkt> p;
    for (int n : nummern) {
        p.push_back(s.ecke(n));
    }
    for (std::size_t k = 0; k < p.size(); ++k) {
        const Punkt& a = p[k];
        // The modulo closes the outline from the last corner to the first.
        const Punkt& b = p[(k + 1) % p.size()];
        doppelt += a.x * b.y - b.x * a.y;
    }
    return std::abs(doppelt) / 2;
}

inline double schablonenkante(const Schablone& s, int von, int bis) {
    return std::hypot(s.ecke(von).x - s.ecke(bis).x, s.ecke(von).y - s.ecke(bis).y);
}

inline double abstandZurStrecke(const Punkt3d& p, const Punkt3d& a, const Punkt3d& b) {
    const Punkt3d ab = b - a;
    // Clamping keeps the foot on the segment: a foot at 1.3 becomes 1, the end b.
    const double t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
    return laenge(p - (a + ab * t));
}

// Distance from p to the triangle a b c.
inline double abstandZumDreieck(const Punkt3d& p, const Punkt3d& a, const Punkt3d& b,
                                const Punkt3d& c) {
    const Punkt3d n = cross(b - a, c - a);
    const double nn = laenge(n);
    const double kanten = std::min(
        {abstandZurStrecke(p, a, b), abstandZurStrecke(p, b, c), abstandZurStrecke(p, c, a)});
    // Corners in one line have no normal to divide by, so the edges give the distance.
    if (nn == 0) {
        return kanten;
    }
    const Punkt3d e = n * (1 / nn);
    const double hoehe = dot(p - a, e);
    const Punkt3d q = p - e * hoehe;
    // True if q, the foot of p in the plane, lies on the inner side of the edge u-v. As e comes
    // from the same corner order, either winding works.
    const auto links = [&](const Punkt3d& u, const Punkt3d& v) {
        return dot(cross(v - u, q - u), e) >= 0;
    };
    return links(a, b) && links(b, c) && links(c, a) ? std::abs(hoehe) : kanten;
}

inline double abstandZurFacette(const Punkt3d& p, const Facette& f) {
    double kleinster = abstandZumDreieck(p, f.ecken[0], f.ecken[1], f.ecken[2]);
    if (f.anzahl == 4) {
        kleinster = std::min(kleinster, abstandZumDreieck(p, f.ecken[0], f.ecken[2], f.ecken[3]));
    }
    return kleinster;
}

} // namespace rosette::messen
