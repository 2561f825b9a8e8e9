#pragma once

#include "grundriss/grundriss_ringwerte.h"

namespace rosette::fuzz {

// Checks the faces of an accepted input's plan view: every corner a finite number inside the
// widest plan circle, every face in a ring and segment that exist, and the faces of each
// visible ring covering its area between the drawn circles to within 0.5 %.
void pruefeFlaechen(const GrundrissWerte& werte);

} // namespace rosette::fuzz
