#pragma once

#include "bedarf.h"
#include "blatt/blatt.h"

namespace rosette {

// The layer the fabric requirement takes on a sheet.
inline constexpr const char* bedarfsebene = "Stoffbedarf";

// The fabric requirement as a small table for the first sheet, its top left corner at `ecke`
// (centimetres of the sheet): a heading, the column heads, one line per fabric and the total,
// numbers right-aligned with decimal commas. Drawn into the layer "Stoffbedarf"; the box it
// takes is returned, so that the sheet can make room for it.
Rechteck zeichneStoffbedarf(Zeichnung& blatt, const Stoffbedarf& bedarf, Blattpunkt ecke);

} // namespace rosette
