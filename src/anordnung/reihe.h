#pragma once

#include "einheit.h"
#include "streifen.h"

#include <optional>

namespace rosette::ganzzahlig {

// As many copies of a piece as fit across the strip, side by side, each pushed as far left as
// it goes against the one before, all in one turn or turned end over end by turns; the pattern
// that covers the most length of strip per copy when rows of it are stacked. Rows of identical
// copies nest into each other where single copies, each laid at its own lowest spot, drift.
// None if fewer than two copies fit across. The patterns are tried while the budget lasts; a
// row whose stacking would cost more than is left is not tried, and `gekuerzt` says so.
std::optional<Einheit> reihe(const Einheit& einzeln, const std::vector<Teilform>& formen,
                             double breite, NfpSpeicher& nfps, Arbeitsbudget& budget,
                             bool& gekuerzt);

} // namespace rosette::ganzzahlig
