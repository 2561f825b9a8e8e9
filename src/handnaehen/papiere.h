#pragma once

#include "blatt/blatt.h"
#include "bogen/druckmassstab.h"
#include "bogenwahl/bogenwahl.h"
#include "entwurf/faerbung.h"
#include "rosette/rosette.h"
#include "schnittteil/zuschnitt.h"

#include <string>
#include <variant>
#include <vector>

namespace rosette {

// For sewing by hand over papers: one paper per segment, cut along its sewing line, the fabric
// basted over it. The papers of every chosen ring (whole, or parts a and b where a colouring
// splits a segment), each numbered by its ring and its segment as the seam table counts them
// ("2·5", "2·5a") with the letters of its marks beside their notches, nested tightly on pages of
// the paper `wahl` names, no two closer than the gap scissors need; each page titled and
// counted. Or the refusal of the ring list, or of a paper larger than the page.
using Papierergebnis = std::variant<std::vector<Blatt>, Bogenfehler>;
// For a printer off scale, the pages are laid out as seiteVorMassstab sees them.
Papierergebnis papiereFuerHandnaehen(const Rosette& rosette, const Faerbung& faerbung,
                                     const Bogenwahl& wahl, const Druckmassstab& massstab = {});

// How a paper is numbered: its ring, its segment from 1 and, for a part, its letter.
std::string papiernummer(int ring, int segment, const char* teil = "");

// The title of every page of papers.
inline constexpr const char* papiertitel = "Papiere für Handnähen";

} // namespace rosette
