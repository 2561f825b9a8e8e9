#pragma once

#include "ebene.h"

#include <clipper.hpp>

#include <vector>

// The layout works on Clipper's integer grid, where sums and products of coordinates are exact.
namespace rosette::ganzzahlig {

using Punkt = ClipperLib::IntPoint;
using Polygon = ClipperLib::Path;
using ClipperLib::cInt;

// 10^4 units per centimetre (1 µm): a strip of 10^4 cm stays below 2^30 units, where Clipper
// keeps to its fast 64-bit arithmetic and every product of two coordinates fits 64 bits.
inline constexpr double einheitenProZentimeter = 1e4;

// Every rounding to the grid moves a point by at most half a unit, and a vertex Clipper makes
// where two edges cross by as much again; outlines widened by this many units more than half the
// gap keep at least the gap even after all of them.
inline constexpr cInt rundungsreserve = 3;

cInt zuEinheiten(double zentimeter);
double zuZentimetern(cInt einheiten);
Polygon zuPolygon(const Umriss& umriss);
Umriss zuUmriss(const Polygon& polygon);

// A box on the grid, bounds included.
struct Rahmen {
    cInt links = 0;
    cInt oben = 0;
    cInt rechts = 0;
    cInt unten = 0;
};

Rahmen rahmen(const Polygon& polygon);
Rahmen vereinigt(const Rahmen& a, const Rahmen& b);
Rahmen verschoben(const Rahmen& k, Punkt um);
bool schneiden(const Rahmen& a, const Rahmen& b);

// Twice the signed area: positive when the polygon runs counterclockwise in x-right, y-up axes.
cInt doppelteFlaeche(const Polygon& polygon);

} // namespace rosette::ganzzahlig
