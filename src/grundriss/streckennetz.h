#pragma once

#include "vieleck.h"

#include <vector>

namespace rosette {

// A straight line from von to bis.
struct Strecke {
    Planpunkt von;
    Planpunkt bis;
};

// The distance from p to the nearest point of the line.
double abstandZurStrecke(Planpunkt p, const Strecke& s);

// The bounded regions into which the lines divide the plane, each a closed polygon with a
// positive signed area. Lines are split where they cross or touch; points closer than
// toleranz are taken as one, so lines that the drawing meant to meet but that miss by a
// rounding still close a region. Line ends that meet nothing are pruned back to the last
// crossing: they divide nothing. The lines are expected to be connected; a group of lines
// touching no other would give the region around it without a hole.
std::vector<Vieleck> flaechenDesNetzes(const std::vector<Strecke>& strecken, double toleranz);

} // namespace rosette
