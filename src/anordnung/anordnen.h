#pragma once

#include "auftrag.h"
#include "ergebnis.h"

namespace rosette {

// Lays every copy of every piece on the strip, no two cutting lines closer than the gap, each
// in one of the allowed turns; the same request always gives the same layout. Tries several
// orders of the pieces, with and without pairing copies head to tail, and keeps the shortest.
// Refuses, as a value, a piece wider than the strip in every allowed turn. Throws
// std::invalid_argument for a request no caller should make: no turns, a width that is not
// positive, a negative gap or count, an outline without area, outlines per turn.
Anordnungsergebnis ordneAn(const Anordnungsauftrag& auftrag, const Steuerung& steuerung = {});

} // namespace rosette
