#pragma once

#include "modell3d/faerbung.h"
#include "modell3d/modell3d.h"

#include <string>

namespace rosette {

// The model as a binary glTF file (.glb), for web and phone viewers: metres, y up, one node
// and mesh per face named as the OBJ groups name it, every corner one vertex, each fabric a
// material of its colour (both sides shown), grey where a face has none. The head's figures
// of the OBJ stand in the asset's "extras".
std::string modellAlsGlb(const Modell3d& modell, const Flaechenstoffe& faerbung);

} // namespace rosette
