#pragma once

#include "rosette.h"
#include "zeichnung/zeichnung.h"

namespace rosette {

// The size of the picture of the six numbers, in pixels.
inline constexpr double sechsZahlenBreite = 760;
inline constexpr double sechsZahlenHoehe = 330;

// What the six numbers mean, drawn for this rosette in the window's pixels and fonts: on the
// left the rosette cut along a diameter, seen from the side, with the tangential faces of every
// ring leaning out by αt, the face heights hM at the centre and hA at the rim, the diameter D
// and the ring `ring` shaded; on the right one segment of that ring from above, its tangential
// face along the outer circle and its radial face along a radius, each face's top edge beside
// its foot as the tilts αt and αr put it.
Zeichnung sechsZahlenBild(const Rosette& rosette, int ring);

} // namespace rosette
