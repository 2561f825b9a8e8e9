#pragma once

#include "eingabe/flaechenort.h"
#include "grundriss_ringwerte.h"
#include "zeichnung/bildlage.h"

namespace rosette {

// The grainline of a face as the plan view shows it, in the window's pixels: both faces of
// segment j are cut along their fold, seen from above from its foot on the ring's radius at
// a0(j) - Delta to its top on the ring's plan circle at a0(j) (the template's corner 4), at the
// plan's scale. A fabric's picture laid by it shows the same spot on every segment of a ring.
Fadenlage fadenlageImGrundriss(const GrundrissWerte& werte, const Planort& ort);

} // namespace rosette
