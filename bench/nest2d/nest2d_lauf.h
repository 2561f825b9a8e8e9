#pragma once

// The bridge to libnest2d, which compiles as C++17 only: plain polygons in and out.

#include <vector>

namespace nest2d {

struct Punkt {
    double x = 0;
    double y = 0;
};
using Polygon = std::vector<Punkt>;

enum class Form { wieGegeben, konvexeHuelle };

// Lays every polygon (centimetres) into one bin `breite` wide and `hoehe` long, at least
// `abstand` apart, in steps of `schritt` degrees (0: only 0° and 180°), on one core with the
// library's own placement aim (a compact heap about the bin's middle). The polygons as laid;
// empty if not all went into the one bin.
std::vector<Polygon> lege(const std::vector<Polygon>& teile, Form form, double breite, double hoehe,
                          double abstand, int schritt);

} // namespace nest2d
