#pragma once

#include "model/eingabedaten.h"
#include "output/befehlsfenster.h"

namespace rosette {

// The "Grundriss" command: blank the status line, validate, clear the surface, draw the plan
// view and print the four lines of advice in bold (bold stays on afterwards).
void grundrissBefehl(const Feldtexte& texte, Befehlsfenster& fenster);

} // namespace rosette
