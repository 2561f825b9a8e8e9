/*
 * Copies the points of a polygon into an outline, or back, one by one, with their order, number
 * and coordinates unchanged.
 */
#include "umrisswandlung.h"

namespace rosette {

Umriss alsUmriss(const Polygon& polygon) {
    Umriss u;
    u.reserve(polygon.size());
    for (const Blattpunkt& q : polygon) {
        u.push_back({q.x, q.y});
    }
    return u;
}

Polygon alsPolygon(const Umriss& umriss) {
    Polygon p;
    p.reserve(umriss.size());
    for (const Ebenenpunkt& q : umriss) {
        p.push_back({q.x, q.y});
    }
    return p;
}

} // namespace rosette
