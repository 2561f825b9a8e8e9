#pragma once

#include "entwurf/faerbung.h"
#include "entwurf/stoff.h"
#include "modell3d/faerbung.h"
#include "rosette/rosette.h"

#include <vector>

namespace rosette {

// The face of the plan view at the place where the model's face of `ort` stands, seen from
// above. The two count differently: the model counts segments anticlockwise seen from above,
// from the seam table's first; the plan view, drawn in the window's axes (y down), counts
// clockwise from its first radial edge, and names each tangential face after the fold at its
// anticlockwise end, the model after the one at its clockwise end:
//
//     model:   fold k   tangential k   fold k+1        (anticlockwise ->)
//     plan:    fold j+1 tangential j   fold j          (<- clockwise)
//
// Both lean every fold's top clockwise from its foot. The plan view sets its rings against each
// other by its own rule, not by the seam table, so each of the model's folds is matched with
// the plan's fold whose top lies nearest, once both are turned so that the first folds of
// ring 1 meet. The model's base pieces (Flaechenart::grund) go with its tangential faces.
Flaechenort imGrundriss(const Rosette& rosette, const Flaechenort& ort);

// The design's colouring on the model: each face and base piece takes the fabric of the plan
// view's face at its place (imGrundriss). The materials are the palette's fabrics that colour
// something, in the palette's order.
Flaechenstoffe flaechenstoffe(const Rosette& rosette, const std::vector<Stoff>& stoffe,
                              const Faerbung& faerbung);

} // namespace rosette
