#pragma once

#include "blatt/blatt.h"
#include "leinwandplan.h"

#include <vector>

namespace rosette {

// The cut list of the pieces too small for their labels, for the first sheets, `breite` wide:
// its head (the heading, that every piece is cut right side up, which rings are too narrow for
// the allowance, the column headings), then a row for each such piece: the tag it carries
// ("R3"), its name, how many to cut, the allowance and its cut list by type with the edge
// texts it found no room for, that last column broken to the width left. Each part with its
// top-left corner at the origin, so that the rows may run on to another sheet below the head
// again. Empty where every piece holds its own label.
std::vector<Blatttabelle> kleinteilliste(const Leinwandplan& plan, double breite);

// The same as paragraphs to run on after the seam table where the table costs a sheet: the
// heading, the notes of the head, then one paragraph a piece ("Ring 3: 18× zuschneiden,
// Nahtzugabe 0,75 cm; Typ 1: …"). Empty where every piece holds its own label.
std::vector<std::string> kleinteilabsaetze(const Leinwandplan& plan);

} // namespace rosette
