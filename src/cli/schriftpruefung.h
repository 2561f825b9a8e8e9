#pragma once

#include "bogen/blatt.h"
#include "output/dateischreiber.h"
#include "output/zeichnung.h"

#include <QFont>

#include <optional>
#include <span>
#include <string>

namespace rosette {

// The sheets and the pictures are drawn, and their texts measured, with the fonts of this
// machine. Where no installed font has a character of their texts, Qt would draw empty boxes or
// black bars without a word, so such a file is refused instead, with the reason and the remedy.
// `fensterschrift` is the font of the window's texts in a picture.
std::optional<Schreibfehler> pruefeSchrift(const std::string& pfad, const Zeichnung& zeichnung,
                                           const QFont& fensterschrift);
std::optional<Schreibfehler> pruefeSchrift(const std::string& pfad, std::span<const Blatt> bogen);

} // namespace rosette
