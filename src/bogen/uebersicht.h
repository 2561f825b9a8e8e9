#pragma once

#include "blatt.h"
#include "model/eingabedaten.h"
#include "model/ringteilung.h"
#include "templates/nahtzeile.h"

#include <vector>

namespace rosette {

// The sheets before the templates: the six inputs, segment count and width of every ring, the
// seam allowance, a small plan view and the seam table, which runs on to further sheets as
// long as it needs. Throws std::invalid_argument if the printable area is too small.
std::vector<Blatt> uebersichtsblaetter(const Eingabedaten& daten, const Ringteilung& teilung,
                                       const std::vector<Nahtzeile>& nahtzeilen, double nahtzugabe,
                                       const Seite& seite);

} // namespace rosette
