#pragma once

#include "blatt/blatt.h"
#include "files/dateischreiber.h"

#include <optional>
#include <string>

namespace rosette {

// The sheet as SVG at 1:1 in millimetres: one named group per kind of line or text, so that a
// cutting plotter can cut the "Schnittlinie" group and draw the "Nahtlinie" group.
std::string blattAlsSvg(const Blatt& blatt);
// The same with the document's title, which viewers show.
std::string blattAlsSvg(const Blatt& blatt, const std::string& titel);

// Writes the sheet as an SVG file through `schreiber`, whole or not at all.
std::optional<Schreibfehler> schreibeBlattSvg(Dateischreiber& schreiber, const std::string& pfad,
                                              const Blatt& blatt);
std::optional<Schreibfehler> schreibeBlattSvg(Dateischreiber& schreiber, const std::string& pfad,
                                              const Blatt& blatt, const std::string& titel);

} // namespace rosette
