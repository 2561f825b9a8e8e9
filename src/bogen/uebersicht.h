#pragma once

#include "blatt.h"
#include "rosette/rosette.h"

#include <vector>

namespace rosette {

// The sheets before the templates: the six inputs, segment count and width of every ring, the
// seam allowance, a small copy of `grundriss` (the plan view in the window's pixels) with its
// ring and segment numbers, and the seam table, which runs on to further sheets as long as it
// needs, on a page that pruefeSeite accepted.
std::vector<Blatt> uebersichtsblaetter(const Rosette& rosette, double nahtzugabe,
                                       const Seite& seite, const Zeichnung& grundriss);

} // namespace rosette
