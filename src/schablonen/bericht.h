#pragma once

#include "eingabe/eingabedaten.h"
#include "eingabe/ringteilung.h"
#include "nahtzeile.h"
#include "schablone.h"

#include <string>
#include <vector>

namespace rosette {

inline constexpr const char* berichtsdatei = "rotor.txt";

// The report "rotor.txt" as UTF-8 text with CR LF line ends: header, rings, templates, seams.
std::string erstelleBericht(const Eingabedaten& daten, const Ringteilung& teilung,
                            const std::vector<Schablone>& schablonen,
                            const std::vector<Nahtzeile>& nahtzeilen);

} // namespace rosette
