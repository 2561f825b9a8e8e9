#pragma once

#include "grundrissansicht.h"
#include "rosette.h"

namespace rosette {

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
