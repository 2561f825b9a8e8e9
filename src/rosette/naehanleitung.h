#pragma once

#include "massschrift.h"
#include "rosette.h"
#include "sprache/sprache.h"

#include <string>
#include <vector>

namespace rosette {

// How this rosette is sewn, paragraph by paragraph, in the language: the order of the rings, how a
// ring closes, which edges of a ring go to which ring, for every ring pair which segment of the
// outer ring meets which mark letter on which segment of the inner ring (the seam table's Nr2, its
// mark and its Nr1, up to where they repeat), and where a seam is eased (where its sheets say so)
// and by how much, that length written by `mass` (a length in centimetres; none: in millimetres,
// "2,6 mm").
std::vector<std::string> naehanleitung(const Rosette& rosette, const Massschrift& mass = {},
                                       Sprache sprache = Sprache::deutsch);

// How much longer the outer ring's edge 6–5 is than the seam line between the marks it is sewn
// along on the inner ring's tangential face, in centimetres: the largest difference over the
// seams of the pair (ring − 1, ring) (templates/einhalten.h), negative where the seam line is
// the longer. Both are true lengths, as the faces lie flat on their templates.
double einhaltweite(const Rosette& rosette, int ring);

} // namespace rosette
