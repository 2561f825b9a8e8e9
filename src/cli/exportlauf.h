#pragma once

#include "befehlszeile.h"
#include "files/dateischreiber.h"
#include "replay/bild.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace rosette {

// How rosette-export ends, as its exit status.
enum class Ausgang {
    erfolg = 0,
    schreibfehler = 1, // a file could not be written
    abgelehnt = 2,     // a refused input or a call that cannot be carried out
};

// The pictures as the window would show them: its surface, its font, its background.
Bildvorlage fensterbild();

// Writes every output the call asks for. Nothing is written unless all inputs pass; a file that
// cannot be written is told on `fehler` and the others are still written.
Ausgang fuehreAus(const Exportauftrag& auftrag, Dateischreiber& schreiber, std::ostream& fehler);

// The whole program after Qt is set up: reads the arguments, prints help or faults, runs.
Ausgang rosetteExport(const std::vector<std::string>& argumente, Dateischreiber& schreiber,
                      std::ostream& aus, std::ostream& fehler);

} // namespace rosette
