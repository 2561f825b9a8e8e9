#pragma once

#include "eingabe/flaechenort.h"
#include "grundriss_ringwerte.h"
#include "planpunkt.h"

namespace rosette {

// The segment k of ring i whose radial edge is the first at or after p's angle: p lies
// between the radial edges a0(k - 1) and a0(k).
int segmentBeiWinkel(const GrundrissWerte& werte, int i, Planpunkt p);

// The face seen from above at p (centimetres around the centre), p taken to lie in ring i, in the
// plan's numbering: the tangential face and the base between the radial edges a0(k - 1) and
// a0(k) are segment k's, the segment whose fold is the edge a0(k).
Planort sichtbareFlaeche(const GrundrissWerte& werte, int i, Planpunkt p);

} // namespace rosette
