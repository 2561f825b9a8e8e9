#pragma once

#include "bild.h"
#include "files/bildformat.h"
#include "files/dateischreiber.h"

#include <optional>
#include <string>

namespace rosette {

// The picture encoded as PNG; none if Qt cannot encode it.
std::optional<std::string> alsPng(const QImage& bild);

// Writes the window's drawing as a picture file through `schreiber`, whole or not at all.
std::optional<Schreibfehler> speichereBild(Dateischreiber& schreiber, const std::string& pfad,
                                           Bildformat format, const Zeichnung& zeichnung,
                                           const Bildvorlage& vorlage,
                                           Bildgroesse groesse = Bildgroesse::einfach);

} // namespace rosette
