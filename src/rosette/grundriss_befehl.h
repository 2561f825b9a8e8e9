#pragma once

#include "befehlsfenster.h"
#include "rosette.h"

namespace rosette {

// Where the advice stands below the buttons: the top left of its first line, and its lines.
inline constexpr float empfehlungLinks = 20.0f;
inline constexpr float empfehlungOben = 215.0f;
inline constexpr int empfehlungszeilen = 4;

// The "Grundriss" command on the fields as the caller read them: blank the status line, show
// the refusal or clear the surface and draw the plan view with its advice (bold stays on
// afterwards).
void grundrissBefehl(const Rosettenergebnis& eingabe, Befehlsfenster& fenster);

// What the command draws on a cleared surface: the plan view and, in bold, the four lines of
// advice below the buttons.
void zeichneGrundrissbild(Zeichenflaeche& flaeche, const GrundrissWerte& werte);

} // namespace rosette
