#pragma once

#include "rosette.h"

namespace rosette {

// How the plan shows the rings: as the plan view is specified, each ring turned by the plan's
// own rule (phi_g = phi_g-1 + sigma_g / 2), which from ring 2 on puts a colour up to half a
// segment away from where the seam table sews it; or "wie genäht", each ring turned to where
// the seam table sews it, so that a pattern lined up across the rings in the plan is lined up
// in the sewn rosette. The specified drawing is the default and stays exact.
struct Grundrissansicht {
    bool wieGenaeht = false;
    friend bool operator==(const Grundrissansicht&, const Grundrissansicht&) = default;
};

// The plan's values with every ring turned as the seam table sews it: ring 1 as drawn, and the
// fold of each further ring's seam segment 1 standing exactly where the table's first row of
// the pair puts its seam on the inner ring's lower edge (see segmentnummern.h): its foot, drawn
// at a0 - Delta, that far from the foot of the fold before the inner segment. Every other value,
// and so every edge's shape, stays as it is; only the start angles change.
GrundrissWerte wieGenaeht(const GrundrissWerte& werte);

// The rosette as the plan shows it with this choice: its plan values turned where the choice
// says so, everything else as computed. Every drawing, face, click and number of the plan
// that reads the result follows the choice, and so does the first sheet's copy of the plan.
Rosette inAnsicht(Rosette rosette, const Grundrissansicht& ansicht);

} // namespace rosette
