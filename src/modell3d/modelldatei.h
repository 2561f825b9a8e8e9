#pragma once

#include "modell3d/faerbung.h"
#include "modell3d/modell3d.h"
#include "output/dateischreiber.h"

#include <optional>
#include <string>

namespace rosette {

// Whether the path ends in ".obj", in any case: the name a model file needs.
bool hatObjEndung(const std::string& pfad);

// The material file beside the model file: its ".obj" replaced by ".mtl", or ".mtl" added to a
// name without that ending.
std::string materialdatei(const std::string& objPfad);

// The two files of a model: the OBJ text refers to the material file by its name alone, so
// that the two can be moved together.
struct Modelldateien {
    std::string objPfad;
    std::string obj;
    std::string mtlPfad;
    std::string mtl;
};

Modelldateien modelldateien(const std::string& objPfad, const Modell3d& modell,
                            const Flaechenstoffe& stoffe);

// Writes the material file, then the model file, each whole or not at all: a model file is
// never written without the materials it names. After a failure nothing more is written.
std::optional<Schreibfehler> speichereModell(Dateischreiber& schreiber,
                                             const Modelldateien& dateien);

} // namespace rosette
