#pragma once

#include "files/dateischreiber.h"
#include "modell3d/faerbung.h"
#include "modell3d/modell3d.h"

#include <optional>
#include <string>

namespace rosette {

// The two files of a model, the material file beside the model file (materialdatei): the OBJ
// text refers to it by its name alone, so that the two can be moved together. A path ending in
// ".glb" gets the binary glTF file alone, its materials inside it (mtlPfad empty).
struct Modelldateien {
    std::string objPfad;
    std::string obj;
    std::string mtlPfad;
    std::string mtl;
};

Modelldateien modelldateien(const std::string& objPfad, const Modell3d& modell,
                            const Flaechenstoffe& stoffe);

// Writes the material file, then the model file, each whole or not at all: a model file is
// never written without the materials it names. After a failure nothing more is written, and a
// failed material file's message also names the model file that was not written.
std::optional<Schreibfehler> speichereModell(Dateischreiber& schreiber,
                                             const Modelldateien& dateien);

} // namespace rosette
