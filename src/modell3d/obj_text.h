#pragma once

#include "modell3d/faerbung.h"
#include "modell3d/modell3d.h"

#include <string>
#include <vector>

namespace rosette {

// The model as a Wavefront OBJ file, for other 3D programs: centimetres, y pointing up (the
// model's height), one object "Ring_i" per ring, each face a group named after it in the seam
// table's numbering ("g ring3-segment07-tangential") with the material of its fabric. mtlName is
// the material file the OBJ refers to (the text of materialienAlsMtl). Every corner is one
// vertex however many faces meet there, merged on the text it is written as, so every fold and
// seam is shared by index; each face's triangles start at its corner 1. The head says, as
// comments, how much the model stretches the fabric and its finished size.
std::string modellAlsObj(const Modell3d& modell, const Flaechenstoffe& faerbung,
                         const std::string& mtlName);

// The material file: one material per fabric, named after the fabric as far as OBJ names
// allow, and one grey material for the uncoloured faces if there are any.
std::string materialienAlsMtl(const Modell3d& modell, const Flaechenstoffe& faerbung);

// The names the two files give the materials, index for index with faerbung.materialien,
// followed by the name of the grey material: letters, digits, '_', '-' and '.', umlauts
// spelt out and common accents dropped, every other character '_', no name twice.
std::vector<std::string> materialnamen(const Flaechenstoffe& faerbung);

} // namespace rosette
