#pragma once

#include "blatt/blatt.h"
#include "bogenwahl/masseinheit.h"

namespace rosette {

// How far the ruler reaches below the edge it hangs from, its numbers included.
inline constexpr double linealhoehe = 0.6;

// A ruler hanging from the top edge of `bereich`, from its left end on as many whole units as
// fit: a tick every millimetre (every eighth of an inch), longer ones every half and whole unit,
// each whole one numbered, and the unit's sign after the first number; on the layer "Lineal".
// With the test square it tells whether a page was printed at its true size.
Zeichnung lineal(const Rechteck& bereich, Masseinheit einheit);

} // namespace rosette
