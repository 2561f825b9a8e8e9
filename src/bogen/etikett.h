#pragma once

#include "beschriftung.h"

#include <vector>

namespace rosette {

// Says at the lower and the upper edge which ring is sewn to them and at edge 6–5 which ring it
// is sewn to, each inside beside its edge. A text that finds no room there goes into the label
// as a line of its own.
void beschrifteKanten(Beschriftung& beschriftung, const Zuschnitt& zuschnitt, int ring, int ringe);

// Says beside the fold 1–4 that it is one ("Knickkante 1–4"), inside where there is room, else
// outside beyond corner 4, where the fold line would go on. Set after the label, which may
// need the middle of the fold to reach across it.
void beschrifteKnickkante(Beschriftung& beschriftung, const Polygon& naht);

// Sets the label's lines as one block inside the piece, as near `wunsch` (upright) as there is
// room; a piece too small to hold it gets it outside, beside the cutting line, with a line from
// the block to `wunsch`.
void setzeEtikett(Beschriftung& beschriftung, const std::vector<Zeile>& zeilen, Blattpunkt wunsch);

} // namespace rosette
