#pragma once

#include "faerbung.h"

namespace rosette {

// The colouring with two fabrics traded: every face of fabric `a` shows `b` and every face of
// `b` shows `a`, so that a maker can audition one fabric in the other's places and trade back.
// Faces of other fabrics and uncoloured faces stay as they are. The result is normalised.
Faerbung getauscht(const Faerbung& faerbung, int a, int b);

} // namespace rosette
