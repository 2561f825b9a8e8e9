#pragma once

#include "blatt/blatt.h"
#include "files/dateischreiber.h"
#include "zeichnung/zeichnung.h"

#include <QFont>

#include <iosfwd>
#include <optional>
#include <span>
#include <string>

namespace rosette {

// The sheets and the pictures are drawn, and their texts measured, with the fonts of this
// machine; Qt would draw an empty box, or nothing, for a character no installed font has.
// A character of the program's own texts (Latin, Greek, the punctuation and signs it uses) that
// no installed font has means the intended font is missing: the file is refused, naming the
// character and the remedy. Any other character (a fabric's name in Chinese, an emoji) stands
// in the file as a replacement box, and `hinweise` is told which character and where, one line
// each. `fensterschrift` is the font of the window's texts in a picture.
std::optional<Schreibfehler> pruefeSchrift(const std::string& pfad, Zeichnung& zeichnung,
                                           const QFont& fensterschrift, std::ostream& hinweise);
std::optional<Schreibfehler> pruefeSchrift(const std::string& pfad, std::span<Blatt> bogen,
                                           std::ostream& hinweise);

} // namespace rosette
