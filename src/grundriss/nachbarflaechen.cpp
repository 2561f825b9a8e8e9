/*
 * Finds the pairs of faces that share a stretch of outline. Each face first gets a bounding frame,
 * and only pairs whose frames touch go on to the costly comparison of every edge of one with every
 * edge of the other. A single common stretch longer than the tolerance settles a pair.
 */
#include "nachbarflaechen.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

// Starts inside out, so the first point sets all four sides; a face without points keeps the
// infinities and touches no other frame.
struct Rahmen {
    double links = INFINITY;
    double rechts = -INFINITY;
    double unten = INFINITY;
    double oben = -INFINITY;
};

Rahmen rahmenVon(const Flaeche& flaeche) {
    Rahmen r;
    for (const Vieleck& teil : flaeche.teile) {
        for (const Planpunkt& p : teil) {
            r.links = std::min(r.links, p.x);
            r.rechts = std::max(r.rechts, p.x);
            r.unten = std::min(r.unten, p.y);
            r.oben = std::max(r.oben, p.y);
        }
    }
    return r;
}

bool beruehren(const Rahmen& a, const Rahmen& b, double toleranz) {
    return a.links <= b.rechts + toleranz && b.links <= a.rechts + toleranz &&
           a.unten <= b.oben + toleranz && b.unten <= a.oben + toleranz;
}

double laenge(Planpunkt v) {
    return std::hypot(v.x, v.y);
}

// The length along which segment q lies on segment p, both within `toleranz` of one line.
double gemeinsameStrecke(Planpunkt p1, Planpunkt p2, Planpunkt q1, Planpunkt q2, double toleranz) {
    const Planpunkt richtung = p2 - p1;
    const double l = laenge(richtung);
    // An edge this short gives no reliable direction, and a length of zero would be divided by
    // below.
    if (l <= toleranz) {
        return 0;
    }
    // The cross product over the length is the distance from the endless line through p1 and p2;
    // both ends of q must be near it.
    const double abstand1 = std::abs(kreuz(richtung, q1 - p1)) / l;
    const double abstand2 = std::abs(kreuz(richtung, q2 - p1)) / l;
    if (abstand1 > toleranz || abstand2 > toleranz) {
        return 0;
    }
    const double t1 = skalar(richtung, q1 - p1) / l;
    const double t2 = skalar(richtung, q2 - p1) / l;
    // Clips q's span to p's, in whichever direction q runs: for l = 10, positions 12 and 4 give 6.
    // Spans that lie apart give a negative result, which the caller's comparison rejects.
    return std::min(l, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2));
}

bool teilenKante(const Vieleck& a, const Vieleck& b, double toleranz) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Planpunkt a1 = a[i];
        const Planpunkt a2 = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (gemeinsameStrecke(a1, a2, b[j], b[(j + 1) % b.size()], toleranz) > toleranz) {
                return true;
            }
        }
    }
    return false;
}

bool sindNachbarn(const Flaeche& a, const Flaeche& b, double toleranz) {
    for (const Vieleck& ta : a.teile) {
        for (const Vieleck& tb : b.teile) {
            if (teilenKante(ta, tb, toleranz)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The frames keep the pairs whose edges are compared to the few that can meet: a plan of ten
// rings has some thousand faces.
std::vector<Nachbarpaar> nachbarflaechen(const std::vector<Flaeche>& flaechen, double toleranz) {
    std::vector<Rahmen> rahmen;
    rahmen.reserve(flaechen.size());
    for (const Flaeche& f : flaechen) {
        rahmen.push_back(rahmenVon(f));
    }
    std::vector<Nachbarpaar> paare;
    for (std::size_t a = 0; a < flaechen.size(); ++a) {
        // Starting after a leaves out self-pairs and mirrored pairs and yields the ascending
        // order.
        for (std::size_t b = a + 1; b < flaechen.size(); ++b) {
            if (beruehren(rahmen[a], rahmen[b], toleranz) &&
                sindNachbarn(flaechen[a], flaechen[b], toleranz)) {
                paare.emplace_back(a, b);
            }
        }
    }
    return paare;
}

} // namespace rosette
