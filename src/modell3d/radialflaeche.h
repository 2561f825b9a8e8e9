#pragma once

#include "modell3d/modell3d.h"
#include "modell3d/ringform.h"

namespace rosette {

// The radial face of one segment (its seam number less 1): its template, flat, standing on the
// radius through corner 1 and leaning back by alpha_r. Its inner edge 6-5 lies on the tangential
// face of the ring inside (see Ringform). In ring 1 the inner edges of all segments meet in the
// axis, where the template's right angle at corner 6 stands them upright; the face folds along 1-5
// from that upright triangle into the leaning fold:
//
//     5 ____ 4        5 on the axis, hM above the centre 6
//     |  ` . \        triangle 1-5-6 upright in the radial plane,
//     6 ----- 1       triangle 1-4-5 turned about 1-5 to reach the fold
//
// innen is the ring inside; nullptr for ring 1.
Flaeche3d radialflaeche(const Ringform& form, const Ringform* innen, int segment);

} // namespace rosette
