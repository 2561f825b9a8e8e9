#pragma once

#include "ganzzahlig.h"

#include <cstdint>

namespace rosette::ganzzahlig {

// What one of Clipper's operations costs, read from what it is handed: each corner once, and for
// each lowest point of an outline (where Clipper's sweep starts an edge pair) a walk along the
// edges the sweep holds at that height. Rows of copies side by side bring their lowest points
// onto one line, so that the walks grow with the square of their number; a count of corners
// alone misses that by up to ten times.
//
//   \/\/\/\/   a row's no-fit polygons: one lowest point per copy, all at one height, each
//              inserted past the edges of the copies before it
class Clipperlast {
public:
    void nimm(const Polygon& p);
    void nimm(const ClipperLib::Paths& p) {
        for (const Polygon& q : p) {
            nimm(q);
        }
    }
    std::uint64_t kosten() const { return ecken_ + tiefpunkte_ * tiefpunkte_ / 2; }

private:
    std::uint64_t ecken_ = 0;
    std::uint64_t tiefpunkte_ = 0;
};

} // namespace rosette::ganzzahlig
