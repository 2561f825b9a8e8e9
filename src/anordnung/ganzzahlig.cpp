/*
 * Converts between centimetres and the integer grid, and does box and area arithmetic there.
 * Coordinates are rounded only on the way in; after that, sums, comparisons and areas are exact
 * within the range given in the header.
 */
#include "ganzzahlig.h"

#include <algorithm>
#include <cmath>

namespace rosette::ganzzahlig {

// Rounds to the nearest unit rather than cutting off, which keeps the error within half a unit:
// 1.23456 cm becomes 12346.
cInt zuEinheiten(double zentimeter) {
    return static_cast<cInt>(std::llround(zentimeter * einheitenProZentimeter));
}

double zuZentimetern(cInt einheiten) {
    return static_cast<double>(einheiten) / einheitenProZentimeter;
}

Polygon zuPolygon(const Umriss& umriss) {
    Polygon polygon;
    polygon.reserve(umriss.size());
    for (const Ebenenpunkt& p : umriss) {
        polygon.emplace_back(zuEinheiten(p.x), zuEinheiten(p.y));
    }
    return polygon;
}

Umriss zuUmriss(const Polygon& polygon) {
    Umriss umriss;
    umriss.reserve(polygon.size());
    for (const Punkt& p : polygon) {
        umriss.push_back({zuZentimetern(p.X), zuZentimetern(p.Y)});
    }
    return umriss;
}

Rahmen rahmen(const Polygon& polygon) {
    // `at(0)` throws on an empty polygon; unlike the centimetre version, there is no neutral empty
    // box here.
    Rahmen k{polygon.at(0).X, polygon.at(0).Y, polygon.at(0).X, polygon.at(0).Y};
    for (const Punkt& p : polygon) {
        k.links = std::min(k.links, p.X);
        k.rechts = std::max(k.rechts, p.X);
        k.oben = std::min(k.oben, p.Y);
        k.unten = std::max(k.unten, p.Y);
    }
    return k;
}

Rahmen vereinigt(const Rahmen& a, const Rahmen& b) {
    return {std::min(a.links, b.links), std::min(a.oben, b.oben), std::max(a.rechts, b.rechts),
            std::max(a.unten, b.unten)};
}

Rahmen verschoben(const Rahmen& k, Punkt um) {
    return {k.links + um.X, k.oben + um.Y, k.rechts + um.X, k.unten + um.Y};
}

// Boxes that merely touch count as meeting, because the bounds belong to the box.
bool schneiden(const Rahmen& a, const Rahmen& b) {
    return a.links <= b.rechts && b.links <= a.rechts && a.oben <= b.unten && b.oben <= a.unten;
}

// Staying with the doubled area avoids a division and keeps the result an integer; the sign gives
// the direction, so callers comparing sizes take the absolute value.
cInt doppelteFlaeche(const Polygon& polygon) {
    cInt summe = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Punkt& a = polygon[i];
        const Punkt& b = polygon[(i + 1) % polygon.size()];
        summe += a.X * b.Y - b.X * a.Y;
    }
    return summe;
}

} // namespace rosette::ganzzahlig
