#pragma once

#include "schablone.h"
#include "zeichnung/zeichenflaeche.h"

#include <vector>

namespace rosette {

// Draws all templates over each other to a common scale, corner 1 of every one at x = 420 and
// corner 4 of the outermost at y = 80, each corner labelled with its coordinates.
void zeichneSchablonen(Zeichenflaeche& flaeche, const std::vector<Schablone>& schablonen);

} // namespace rosette
