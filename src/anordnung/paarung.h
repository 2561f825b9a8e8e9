#pragma once

#include "einheit.h"
#include "streifen.h"

namespace rosette::ganzzahlig {

// Two copies of a piece, the second turned end over end and pushed against the first where the
// box around both is smallest: many pieces of a rosette are wedges, and two wedges head to tail
// make nearly a parallelogram, which rows of copies fill without gaps.
// None if the turns do not allow the half turn. `budget`, if given, counts the work.
std::optional<Einheit> paar(const Einheit& einzeln, const std::vector<Teilform>& formen,
                            const std::vector<double>& drehungen, NfpSpeicher& nfps,
                            Arbeitsbudget* budget = nullptr);

} // namespace rosette::ganzzahlig
