#pragma once

#include "befehlszeile.h"
#include "blatt/blatt.h"
#include "entwurf/entwurf.h"
#include "files/dateischreiber.h"
#include "rosette/rosette.h"
#include "schneideplotter/plotterbogen.h"
#include "schnittteil/zuschnitt.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rosette {

// The files for machines a call asks for, composed before any file is written.
struct Maschinenausgaben {
    std::optional<Plotterbogen> plotter;
    std::optional<std::string> dxf;
    std::vector<Blatt> papiere;
    std::vector<Blatt> projektor; // its one page
};

// The pieces go on the mats per fabric where the design colours anything, else per ring.
std::variant<Maschinenausgaben, Bogenfehler> berechneMaschinenausgaben(const Exportauftrag& auftrag,
                                                                       const Rosette& rosette,
                                                                       const Entwurf& entwurf,
                                                                       const Bogenwahl& bogen);

// Writes them; a file that cannot be written is told on `fehler`. Whether all were written.
bool schreibeMaschinenausgaben(const Exportauftrag& auftrag, const Maschinenausgaben& ausgaben,
                               Dateischreiber& schreiber, std::ostream& fehler);

} // namespace rosette
