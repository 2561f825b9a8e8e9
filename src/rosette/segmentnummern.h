#pragma once

#include "eingabe/flaechenort.h"
#include "grundriss/grundriss_ringwerte.h"

#include <vector>

namespace rosette {

// How the rosette's segments are numbered, once for every part of the program.
//
// A segment is one template, folded along 1-4 into its radial face (1, 4, 5, 6) and its
// tangential face (1, 2, 3, 4). The angle at corner 1 between 1-2 and 1-4 is 90 + alpha_r, so
// the fold leans away from corner 2. The plan draws each fold's top, the radial edge, at
// a0 = phi + (j - 1) sigma and its foot at a0 - Delta: the tops lean towards growing plan
// angles, so corner 2 lies on the side of smaller angles. Segment j's tangential face runs
// back from its own fold to the fold of the segment before it, whose foot is its corner 2
// and whose top its corner 3. The plan, in its drawing direction (clockwise on the screen):
//
//          a0(j-1)                              a0(j)          plan angle grows -->
//   rho     3=4 ------------------------------ 3=4             fold tops, upper edges
//            | `.    tangential face of j       | `.
//            |   `.  (and the base under it)    |   `. radial face of j, leaning over
//   r        2=1 ------------------------------ 2=1   `.       fold feet, lower edges
//          fold j-1                           fold j
//       (corners 2, 3 of j)               (corners 1, 4 of j)
//
// The seam table counts the segments of every ring in this direction, the plan's drawing
// direction, and measures a seam "from the start of the segment", the end where the segment
// before it ends: from corner 2 along the lower edge and from corner 3 along the upper edge.
// The seam of outer segment i is where its inner edge 6-5 (a copy of the inner ring's fold)
// stands on the inner ring's tangential face: with p = (1 - q) / 2 + q (i - 1), on inner
// segment floor(p) + 1 at the fraction p - floor(p) from its corners 2 and 3. So the fold of
// outer segment 1 stands (sigma_inner + sigma_outer) / 2 before the fold of inner segment 1,
// against the counting direction.
//
// The other reading, counting towards corner 2 and measuring from corner 1, also sews a
// rosette: the fold of outer segment 1 then stands (sigma_g-1 - sigma_g) / 2 after the fold of
// inner segment 1, towards corner 2, which from ring 3 on is half a segment away from this one.
// This reading keeps the rings far nearer to where the plan draws them (the defaults: ring 3's
// fold feet 0.12 of a segment from their drawn places, against 0.38); the match marks and the
// numbered plan have always read it so.
//
// Seen from above, as the 3D model is looked at (anticlockwise = growing angles, y up), the
// plan is mirrored: the seam numbers count clockwise, and a segment's tangential face lies
// anticlockwise of its fold.
//
// The plan draws its rings turned by its own rule (phi_g = phi_g-1 + sigma_g / 2), not by the
// seam table's, so its drawn segment j (Planort) is not the seam table's segment j
// (Flaechenort). Seam segment 1 of ring 1 is drawn segment 1; seam segment 1 of every further
// ring is the drawn segment whose radial edge lies nearest to where the table's first row of
// the pair puts the seam on the inner ring's upper edge, and the rest follow in the drawing
// direction. In the plan turned as sewn (wie_genaeht.h) the fold's foot stands exactly where
// the row puts the seam on the lower edge, and the feet are matched instead. Every
// plan face the maker clicks, and every colour the plan shows, passes through nahtort or
// planort below; nothing else converts.

// Which of the plan's drawn segments of each ring is that ring's seam segment 1, indices
// 1 … ringe (index 0 unused).
std::vector<int> ersteSegmente(const GrundrissWerte& werte);

// The two numberings of one plan, worked out once.
class Segmentnummern {
public:
    explicit Segmentnummern(const GrundrissWerte& werte);

    // The seam table's name of the face the plan draws as `ort`, and back.
    Flaechenort nahtort(const Planort& ort) const;
    Planort planort(const Flaechenort& ort) const;

    // The drawn segment (from 1) that is seam segment `segment` of the ring, and back.
    int gezeichnet(int ring, int segment) const;
    int genaeht(int ring, int gezeichnetesSegment) const;

private:
    int segmente(int ring) const;
    std::vector<int> erste_;
    std::vector<int> segmente_;
};

// The numberings of the plan as it is specified, for every ring a rosette can have: its start
// angles, and so where each ring begins, depend on the ring's number alone, whatever the inputs.
Segmentnummern nummernAllerRinge();

// One face converted, for a single click; a loop over many faces builds Segmentnummern once.
Flaechenort nahtort(const GrundrissWerte& werte, const Planort& ort);
Planort planort(const GrundrissWerte& werte, const Flaechenort& ort);

} // namespace rosette
