#pragma once

#include "beschriftung.h"

#include <vector>

namespace rosette {

// Numbers every corner of the sewing line inside beside it, or where a sharp corner has no
// room there, outside beyond the cutting line with a line to it. `nummern` names the corners
// of `naht` in order: 1 to 6 for a whole template, the template's own numbers for a part of it.
void beschrifteEcken(Beschriftung& beschriftung, const Polygon& naht,
                     const std::vector<int>& nummern);

} // namespace rosette
