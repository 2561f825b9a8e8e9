#pragma once

#include <compare>

namespace rosette {

// The two faces of a segment, folded along its edge from corner 1 to 4: the tangential face
// (corners 1, 2, 3, 4), which follows the ring's circle, and the radial face (corners 1, 4, 5,
// 6), which stands on a radius; and, seen from above, the base where it shows between them.
enum class Flaechenart {
    tangential,
    radial,
    grund,
};

// One face of the rosette as the maker meets it: ring and segment count from 1, the segment
// in the seam table's numbering, which the templates' marks, the cut lists, the fabric pieces,
// the numbered plan, the 3D model and the colouring all use (rosette/segmentnummern.h says
// how it is read off the geometry).
struct Flaechenort {
    int ring = 0;
    int segment = 0;
    Flaechenart art = Flaechenart::tangential;
    friend auto operator<=>(const Flaechenort&, const Flaechenort&) = default;
};

// One face as the plan view draws it: segment j of a ring is the one whose radial edge the
// plan draws at a0 = phi + (j - 1) sigma, with the tangential face and the base between that
// edge and the one before it. Only the plan's own faces are named so; nahtort
// (rosette/segmentnummern.h) turns one into the Flaechenort of the same face. A separate type,
// so that a plan number can never be taken for a seam number.
struct Planort {
    int ring = 0;
    int segment = 0;
    Flaechenart art = Flaechenart::tangential;
    friend auto operator<=>(const Planort&, const Planort&) = default;
};

} // namespace rosette
