#pragma once

#include "modell3d/modell3d.h"
#include "modell3d/ringform.h"

#include <vector>

namespace rosette {

// The tangential face of one segment (its seam number less 1), bent along the ring's circle:
//
//   4 ________________ 3      upper arc through the fold tops
//    \ `.|    band    |\ `.
//     1--+------------+--`-2  lower arc on the base circle
//
// A band of trapezoids between the lines standing straight up the cone (seen from outside)
// over corner 1 and under corner 3, a fan of triangles from corner 1 up to the upper arc left
// of them and one from corner 3 down to the lower arc right of them. Every piece is flat, and
// the face unrolls without stretching.
//
// naehte are the fractions of both edges where the ring outside is sewn on. Each seam runs
// across the face as a copy of the fold; the face is built in this way strip by strip between
// the fold, the seams and the edge 2-3, so that every seam lies on it exactly.
Flaeche3d tangentialflaeche(const Ringform& form, int segment, const std::vector<double>& naehte);

} // namespace rosette
