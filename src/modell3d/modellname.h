#pragma once

#include <string>

namespace rosette {

// Whether the path ends in ".obj", in any case: the name a 3D model file needs.
bool hatObjEndung(const std::string& pfad);
// Whether the path ends in ".glb", in any case: a model as binary glTF, one file of its own.
bool hatGlbEndung(const std::string& pfad);

// The material file beside the model file: its ".obj" replaced by ".mtl", or ".mtl" added to a
// name without that ending, and blanks of its name made underscores: the model file names it on
// its "mtllib" line, where a blank would part two names. Both count as outputs of the model.
std::string materialdatei(const std::string& objPfad);

} // namespace rosette
