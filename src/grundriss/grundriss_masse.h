#pragma once

#include "grundriss_ringwerte.h"
#include "planpunkt.h"

namespace rosette {

// Where the plan view stands in the window: its outermost circle, of plan radius R_t, is drawn
// with a diameter of `grundrissGroesse` pixels around `grundrissMitte`. Every copy of the plan
// (the sheets, the pictures) places it by these two.
inline constexpr double grundrissGroesse = 450;
inline constexpr Planpunkt grundrissMitte{450, 300};

// The window's pixel at which the plan draws its point `p` (centimetres around the centre), and
// the plan's point that a pixel of the window shows.
inline Planpunkt imFenster(const GrundrissWerte& werte, Planpunkt p) {
    return {werte.massstab * p.x + grundrissMitte.x, werte.massstab * p.y + grundrissMitte.y};
}
inline Planpunkt imPlan(const GrundrissWerte& werte, Planpunkt fensterpunkt) {
    return {(fensterpunkt.x - grundrissMitte.x) / werte.massstab,
            (fensterpunkt.y - grundrissMitte.y) / werte.massstab};
}

} // namespace rosette
