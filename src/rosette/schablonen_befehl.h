#pragma once

#include "output/befehlsfenster.h"
#include "output/dateischreiber.h"
#include "rosette.h"

namespace rosette {

inline constexpr const char* statusErgebnis = "Ergebnis in der Datei Rotor.txt";

// The "Schablonen" command on the fields as the caller read them: clear the surface, show the
// refusal or write "rotor.txt" (in the current working directory, through `schreiber`), report
// on the status line, draw the templates.
void schablonenBefehl(const Rosettenergebnis& eingabe, Befehlsfenster& fenster,
                      Dateischreiber& schreiber);

} // namespace rosette
