#pragma once

#include "rosette.h"
#include "segmentnummern.h"
#include "zeichnung/zeichnung.h"

#include <vector>

namespace rosette {

// The angle in degrees where the plan view shows the seam of segment `segment` (the seam
// table's numbering) of ring `ring`, erste from ersteSegmente, and the angle at which that
// segment begins: the radial edge of the segment before it.
double nahtwinkel(const Rosette& rosette, const std::vector<int>& erste, int ring, int segment);
double segmentbeginn(const Rosette& rosette, const std::vector<int>& erste, int ring, int segment);

// The numbers to lay over the plan view, in the window's pixels and fonts: every ring's
// number, its segment 1 in bold, every other segment's number where the segment is wider than
// it, and an arrow outside the plan in the direction the segments are counted.
Zeichnung grundrissnummern(const Rosette& rosette);

// The plan view as the window draws it with the numbers over it.
Zeichnung grundrissMitNummern(const Rosette& rosette);

} // namespace rosette
