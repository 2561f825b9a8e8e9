#pragma once

#include "grundriss_ringwerte.h"
#include "planpunkt.h"

namespace rosette {

// What a viewer sees from above in a region of the plan view: a segment's tangential face,
// its radial face, or the base between them.
enum class Flaechenart {
    tangential,
    radial,
    grund,
};

// One face of the plan view: ring and segment count from 1.
struct Flaechenort {
    int ring = 0;
    int segment = 0;
    Flaechenart art = Flaechenart::tangential;
    friend auto operator<=>(const Flaechenort&, const Flaechenort&) = default;
};

// The segment k of ring i whose radial edge is the first at or after p's angle: p lies
// between the radial edges a0(k - 1) and a0(k).
int segmentBeiWinkel(const GrundrissWerte& werte, int i, Planpunkt p);

// The face seen from above at p (centimetres around the centre), p taken to lie in ring i.
Flaechenort sichtbareFlaeche(const GrundrissWerte& werte, int i, Planpunkt p);

} // namespace rosette
