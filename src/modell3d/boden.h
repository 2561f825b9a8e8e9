#pragma once

#include "eingabe/flaechenort.h"
#include "modell3d/punkt3d.h"
#include "rosette/rosette.h"

#include <vector>

namespace rosette {

// A piece of the base the rosette is sewn onto, in the plane z = 0: where it shows between the
// faces that stand on it, it is the plan view's base face (Flaechenart::grund) of its place.
struct Bodenstueck {
    Flaechenort ort;
    std::vector<Punkt3d> umriss; // anticlockwise seen from above
};

// The base of every ring, segment by segment: the sector between the ring's inner and outer
// circle from the radial face of the segment anticlockwise to that of the segment before it,
// which its two faces and that segment's radial face enclose:
//
//        radius  ----------.         tangential face of segment k stands on the outer arc,
//       (outer) | base k   | <- radial face of k - 1
//  innenradius  '----------'         radial face of k on the edge the sector begins with
//
// The arcs are cut into chords no longer than the tangential faces' own, so that the base
// never shows beyond the foot of a face.
std::vector<Bodenstueck> boden(const Rosette& rosette);

} // namespace rosette
