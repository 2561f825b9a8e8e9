#pragma once

#include "kasten.h"
#include "polygon.h"

#include <vector>

// The one place that knows the polygon library. Clipper works on integers, so every operation
// here rounds its polygons to a grid and back; callers see centimetres only.
namespace rosette {

// 10^6 units per centimetre keep every rounding below 10^-5 mm, while a 500 cm rosette still
// stays far inside Clipper's fast 62-bit range.
inline constexpr double clipperEinheitenProZentimeter = 1e6;

// A mitred corner reaches at most this many offset distances from the outline before it is
// cut off square, so a sharp corner does not grow a long spike of fabric.
inline constexpr double gehrungsgrenze = 2.0;

// The closed outline moved outwards by `abstand` centimetres with mitred corners; the outline
// itself for an `abstand` of 0.
std::vector<Polygon> versetzeNachAussen(const Polygon& umriss, double abstand);

// The closed outline moved inwards by `abstand` centimetres: what is left of the area at least
// that far from the outline, possibly in several parts, none if nothing is.
std::vector<Polygon> versetzeNachInnen(const Polygon& umriss, double abstand);

// Whether the polygon, grown by `abstand`, shares any area with the other.
bool kommenNaeher(const Polygon& a, const Polygon& b, double abstand);

// Whether the box and the filled polygons share any area.
bool ueberlappt(const std::vector<Polygon>& flaechen, const Kasten& kasten);

// The pieces of the polyline (closed: back to its first point) inside the box, each open.
std::vector<Polygon> beschnittenerZug(const Polygon& zug, bool geschlossen, const Kasten& kasten);

// The area of the polygons with every gap narrower than twice `abstand` between and in them,
// and every hole, filled: grown by `abstand` and shrunk back (with mitred corners, so straight
// edges stay where they were). Texts set beside a template and the template become one area this
// way.
std::vector<Polygon> geschlossen(const std::vector<Polygon>& flaechen, double abstand);

// The polygon without the corners that lie within `abstand` of the line through their
// neighbours or of a neighbour.
Polygon vereinfacht(const Polygon& polygon, double abstand);

} // namespace rosette
