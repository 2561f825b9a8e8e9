#pragma once

#include "model/eingabedaten.h"
#include "output/befehlsfenster.h"
#include "output/dateischreiber.h"

namespace rosette {

inline constexpr const char* statusErgebnis = "Ergebnis in der Datei Rotor.txt";

// The "Schablonen" command: clear the surface, validate, write "rotor.txt" (in the current
// working directory, through `schreiber`), report on the status line, draw the templates.
void schablonenBefehl(const Feldtexte& texte, Befehlsfenster& fenster, Dateischreiber& schreiber);

} // namespace rosette
