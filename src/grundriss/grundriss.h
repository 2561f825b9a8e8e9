#pragma once

#include "grundriss_ringwerte.h"
#include "zeichnung/zeichenflaeche.h"
#include "zeichnung/zeichnung.h"

namespace rosette {

// Draws the plan view around (450, 300): per ring its outer circle, then for every segment the
// radial edge and the upper edge, both with a gap, in black.
void zeichneGrundriss(Zeichenflaeche& flaeche, const GrundrissWerte& werte);

// The plan view as the window draws it, as a drawing in the window's pixels.
Zeichnung grundrissZeichnung(const GrundrissWerte& werte);

} // namespace rosette
