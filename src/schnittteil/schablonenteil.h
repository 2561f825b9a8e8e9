#pragma once

#include "zuschnitt.h"

#include <string>
#include <vector>

namespace rosette {

// What of a segment is cut as one piece: the whole template, its two faces folded along 1–4;
// or, where the two faces come from different fabrics, each face on its own, the template split
// along 1–4: part a the tangential face (corners 1, 2, 3, 4), part b the radial face (corners 1,
// 4, 5, 6). And where its base is coloured, the base under the segment: the sector of the ring
// from its fold to the fold before it, between the ring's inner and outer circle (for ring 1
// from the centre), on which the segment's faces stand.
enum class Stueckart { ganz, teilA, teilB, grund };
inline constexpr Stueckart stueckarten[] = {Stueckart::ganz, Stueckart::teilA, Stueckart::teilB,
                                            Stueckart::grund};

// The template's numbers of the piece's corners, in the order its sewing line runs; none for
// the base, which is no part of the template.
std::vector<int> stueckecken(Stueckart art);

// How labels, tables and refusals name the piece: "Ring 2", "Ring 2 Teil a", "Ring 2 Teil b",
// "Ring 2 Grund".
std::string stueckname(int ring, Stueckart art);

// The piece's sewing line where the sheets draw the template: corner 1 at the origin, y down;
// the base's sector with its outer arc up, its axis on x = 0 and the centre of the rosette at
// the origin, its arcs as chords of at most 2 degrees.
Polygon stuecknaht(const Rosette& rosette, int ring, Stueckart art);

// Its cutting line: the sewing line moved outwards by the allowance all round, a part's edge
// 1–4 as well as the others; usually one polygon.
std::vector<Polygon> stueckschnitt(const Rosette& rosette, int ring, Stueckart art,
                                   double nahtzugabe);

// The piece cut for these segments of the ring (numbers from 1), drawn at 1:1 as a template
// is: the whole template as zuschnitt draws it; a part with its cutting and sewing line, its
// corner numbers, a label ("Ring 2 Teil a", how many, the allowance, the cut list of its
// segments' types), the edges sewn to the ring outside (with part a's match marks) or inside
// and to the other part, and the grainline in the direction the whole template has it; the
// base with its label and its grainline along its axis, a radius of the rosette.
Zuschnitt stueckzuschnitt(const Rosette& rosette, int ring, Stueckart art,
                          const std::vector<int>& segmente, const Zuschnittoptionen& optionen,
                          const Zuschnittlage& lage = {});

} // namespace rosette
