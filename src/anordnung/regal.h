#pragma once

#include "auftrag.h"
#include "ergebnis.h"

namespace rosette {

// Every copy laid by its frame in rows across the strip, the tallest first, each in the allowed
// turn with the lowest frame that fits the width; no two frames closer than the gap. Far longer
// than a nested layout, but done at once for any number of pieces: what a layout falls back to
// when its work bound runs out. Every piece must fit the strip in some turn.
Anordnung legeInRegalen(const Anordnungsauftrag& auftrag);

} // namespace rosette
