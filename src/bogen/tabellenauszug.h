#pragma once

#include "schablonen/nahttabelle.h"
#include "schablonen/nahtzeile.h"

#include <vector>

namespace rosette {

// The seam table shortened for the first sheets: the seams of a ring pair repeat every few
// segments all round the rosette, so of every pair whose printed positions repeat exactly
// only the rows up to the first repeat are given, and after them a line that says how often
// they go on and by how much the segment numbers grow each time ("… wiederholt sich noch
// 5-mal (Nr1 + 2, Nr2 + 3)"). A pair whose rounding spoils the repeat keeps all its rows; the
// report always has every row.
// The lengths are written by `laenge`, as the report writes them without one.
std::vector<Tabellenzeile> verkuerzteNahttabelle(const std::vector<Nahtzeile>& zeilen,
                                                 const Laengenschrift& laenge = {});

} // namespace rosette
