#pragma once

#include "grundriss/grundriss_ringwerte.h"
#include "zeichnung/aufzeichnung.h"

namespace rosette::fuzz {

// Checks a recorded plan view line by line against its ring table: per ring 90 chords on its
// circle, then per segment 2 radial lines, in case D the line P3-P4 and an arc of three chords
// or none, and 2 upper-edge lines; nothing more, nothing less, every coordinate finite. The
// lines are followed by the four lines of advice in bold.
void pruefeGrundriss(const Aufzeichnung& aufzeichnung, const GrundrissWerte& werte);

} // namespace rosette::fuzz
