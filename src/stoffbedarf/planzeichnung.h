#pragma once

#include "bedarf.h"
#include "blatt/blatt.h"

#include <string>
#include <vector>

namespace rosette {

// How a piece is named on the plan: its ring, and "a" or "b" for a part ("2", "2a", "2b").
std::string stueckkuerzel(const Stueck& stueck);

// The scale a plan page is drawn at: 1 cm of paper for this many of fabric.
inline constexpr double planmassstab = 10;
// A fabric too wide for a page at planmassstab, even across it, is drawn at this.
inline constexpr double planmassstabBreit = 20;

// The cutting layouts on A4 pages: every fabric from a page of its own on, its strip at 1:10
// (across the page where it is too wide to stand upright, at 1:20 where it is too wide even
// so), with its figures, a scale bar, a ruler along the strip every 10 cm, the selvedges, the
// grainline, and every piece outlined (its cutting line) with its ring and part; a strip
// longer than a page goes on over the next, cut where the page ends. Lengths in centimetres of
// paper, each page with its paper.
std::vector<Blatt> zuschnittplanBlaetter(const Stofflagen& lagen, const Stoffbedarf& bedarf);

// Every layout at 1:1, side by side on one canvas, for an SVG a cutting machine can read: per
// fabric a group named after it holding its pieces' cutting lines as closed polygons, and in it
// a group "Beschriftung" with the strip, the selvedges, the figures and the pieces' names.
Blatt zuschnittplanLeinwand(const Stofflagen& lagen, const Stoffbedarf& bedarf);

} // namespace rosette
