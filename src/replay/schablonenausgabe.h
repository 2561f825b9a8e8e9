#pragma once

#include "bogen/bogen.h"
#include "bogen/druckmassstab.h"
#include "files/dateischreiber.h"
#include "rosette/rosette.h"

#include <cstddef>
#include <string>
#include <variant>

namespace rosette {

// What a save put into its file, for the window to tell: the number of sheets (the pages of a
// PDF; an SVG is one canvas).
struct Schablonenablage {
    std::size_t blaetter = 0;
};

// The file's contents, or the German message for the user: why the sheets cannot be laid out,
// or why the file cannot be written.
using Ablageergebnis = std::variant<Schablonenablage, std::string>;

// The templates at true size as a PDF file, all sheets in order, with what `beigaben` brings
// (a design's coloured plan on the first sheet), corrected for a printer off scale; on a roll
// (`papier`, the page rollenlaenge long) checked against its width and joined on it.
Ablageergebnis speichereSchablonenPdf(Dateischreiber& schreiber, const std::string& pfad,
                                      const Rosette& rosette, const Bogenoptionen& optionen,
                                      const Bogenbeigaben& beigaben = {},
                                      const Druckmassstab& massstab = {},
                                      Papierformat papier = Papierformat::a4);

// The chosen templates side by side at true size as one SVG canvas in millimetres, a ring that
// `stuecke` names as those pieces.
Ablageergebnis speichereSchablonenSvg(Dateischreiber& schreiber, const std::string& pfad,
                                      const Rosette& rosette, const Zuschnittoptionen& optionen,
                                      const Ringauswahl& ringe = {},
                                      const std::vector<Schablonenstueck>& stuecke = {});

} // namespace rosette
