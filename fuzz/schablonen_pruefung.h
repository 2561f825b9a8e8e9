#pragma once

#include "zeichnung/aufzeichnung.h"

#include <string_view>

namespace rosette::fuzz {

// Checks the report of an accepted input: every line ends in CR LF (no lone CR or LF), the
// last one too; no number printed as NaN or infinity; one template block per ring.
void pruefeBericht(std::string_view bericht, int ringe);

// Checks a recorded template drawing: per ring an outline of seven chained lines, then per
// ring six labels "(x; y)" with finite one-decimal numbers in regular type, all coordinates
// finite, nothing else.
void pruefeSchablonenzeichnung(const Aufzeichnung& aufzeichnung, int ringe);

} // namespace rosette::fuzz
