/*
 * Fits the polygon and box routines to the sheets' own types, Rechteck and Linienzug. A Rechteck,
 * given by corner and size, becomes a Kasten of four edges for the calculation; clipped points go
 * back into lines that keep their original's style.
 */
#include "polygone.h"

#include <algorithm>
#include <limits>

namespace rosette {

namespace {

Kasten kasten(const Rechteck& r) {
    return {r.links, r.oben, r.rechts(), r.unten()};
}

// Testing the points is enough: a rectangle is convex, so the lines between them stay inside too.
// Points on the border count as inside.
bool liegtInnen(const Polygon& punkte, const Rechteck& r) {
    return std::all_of(punkte.begin(), punkte.end(), [&](const Blattpunkt& p) {
        return p.x >= r.links && p.x <= r.rechts() && p.y >= r.oben && p.y <= r.unten();
    });
}

} // namespace

bool ueberlappt(const std::vector<Polygon>& flaechen, const Rechteck& rechteck) {
    return ueberlappt(flaechen, kasten(rechteck));
}

std::vector<Linienzug> beschneide(const Linienzug& linie, const Rechteck& rechteck) {
    if (liegtInnen(linie.punkte, rechteck)) {
        return {linie};
    }
    std::vector<Linienzug> stuecke;
    for (Polygon& p : beschnittenerZug(linie.punkte, linie.geschlossen, kasten(rechteck))) {
        Linienzug stueck = linie;
        // A piece must not be closed, or a stroke would join its two cut ends.
        stueck.geschlossen = false;
        stueck.punkte = std::move(p);
        stuecke.push_back(std::move(stueck));
    }
    return stuecke;
}

Rechteck umgebendesRechteck(const std::vector<Polygon>& polygone) {
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    // Starts inside out, so the first polygon's box replaces every edge.
    Kasten k{unendlich, unendlich, -unendlich, -unendlich};
    for (const Polygon& polygon : polygone) {
        const Kasten um = umgebenderKasten(polygon);
        k = {std::min(k.links, um.links), std::min(k.oben, um.oben), std::max(k.rechts, um.rechts),
             std::max(k.unten, um.unten)};
    }
    return {k.links, k.oben, k.rechts - k.links, k.unten - k.oben};
}

} // namespace rosette
