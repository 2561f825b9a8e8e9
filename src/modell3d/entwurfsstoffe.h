#pragma once

#include "entwurf/faerbung.h"
#include "entwurf/stoff.h"
#include "modell3d/faerbung.h"
#include "rosette/rosette.h"

#include <vector>

namespace rosette {

// The design's colouring on the model: the colouring and the model number their faces alike
// (the seam table's numbers), so each face and base piece takes the fabric of its own name.
// The materials are the palette's fabrics that colour something, in the palette's order.
Flaechenstoffe flaechenstoffe(const Rosette& rosette, const std::vector<Stoff>& stoffe,
                              const Faerbung& faerbung);

} // namespace rosette
