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

// One face of the rosette: ring and segment count from 1.
struct Flaechenort {
    int ring = 0;
    int segment = 0;
    Flaechenart art = Flaechenart::tangential;
    friend auto operator<=>(const Flaechenort&, const Flaechenort&) = default;
};

} // namespace rosette
