#pragma once

#include "blatt/blatt.h"
#include "bogen/druckmassstab.h"
#include "files/dateischreiber.h"

#include <optional>
#include <string>
#include <vector>

namespace rosette {

// The sheets as a PDF, one page each on its own paper without margins, so that every length
// on the page is the sheet's length in centimetres; none if Qt cannot compose it.
std::optional<std::string> bogenAlsPdf(const std::vector<Blatt>& blaetter);

// The same for a printer that prints off scale: each page the paper's size, every length
// enlarged by the factors, so that the sheets laid out for seiteVorMassstab come out at true
// size and inside the paper.
std::optional<std::string> bogenAlsPdf(const std::vector<Blatt>& blaetter,
                                       const Druckmassstab& massstab);

// Writes the sheets as a PDF file through `schreiber`, whole or not at all.
std::optional<Schreibfehler> schreibeBogenPdf(Dateischreiber& schreiber, const std::string& pfad,
                                              const std::vector<Blatt>& blaetter,
                                              const Druckmassstab& massstab = {});

} // namespace rosette
