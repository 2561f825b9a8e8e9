#pragma once

#include "grundriss_ringwerte.h"
#include "model/eingabedaten.h"
#include "output/zeichenflaeche.h"

namespace rosette {

// Draws the plan view around (450, 300): per ring its outer circle, then for every segment the
// radial edge and the upper edge, both with a gap, in black.
void zeichneGrundriss(Zeichenflaeche& flaeche, const Eingabedaten& daten);

// The same from values already computed, for a caller that computes before clearing.
void zeichneGrundriss(Zeichenflaeche& flaeche, const GrundrissWerte& werte);

} // namespace rosette
