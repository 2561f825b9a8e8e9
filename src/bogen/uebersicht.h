#pragma once

#include "blatt.h"
#include "rosette/rosette.h"

#include <vector>

namespace rosette {

// The sheets before the templates: the six inputs, segment count and width of every ring, the
// seam allowance, a small plan view with its ring and segment numbers and the seam table,
// which runs on to further sheets as long as it needs, on a page that pruefeSeite accepted.
std::vector<Blatt> uebersichtsblaetter(const Rosette& rosette, double nahtzugabe,
                                       const Seite& seite);

} // namespace rosette
