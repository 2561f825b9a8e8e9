#pragma once

#include "anordnung/auftrag.h"
#include "rosette/rosette.h"

#include <vector>

namespace rosette {

// Every ring's cutting outline as a piece to lay out, as the sheets draw it (corner 1 at the
// origin, y down), named "Ring i", with one copy or as many copies as the ring has segments;
// the allowance one that pruefeNahtzugabe accepted.
std::vector<Teil> zuschnittteile(const Rosette& rosette, double nahtzugabe, bool jedesSegment);

// The outlines' area, every copy counted.
double gesamtflaeche(const std::vector<Teil>& teile);

} // namespace rosette
