/*
 * Judges a picture by its dimensions alone, without its pixels.
 */
#include "bildgroesse.h"

namespace rosette {

std::optional<std::string> pruefeBildgroesse(std::int64_t breite, std::int64_t hoehe) {
    if (breite <= 0 || hoehe <= 0) {
        return std::string("ist kein Bild");
    }
    // Dividing avoids an overflowing product: at hoehe 5000 the limit is 20000, so 20001 is
    // refused.
    if (breite > bildHoechstpixel / hoehe) {
        constexpr std::int64_t mega = 1'000'000;
        const std::int64_t megapixel = (breite / mega) * hoehe + (breite % mega) * hoehe / mega;
        return "hat " + std::to_string(megapixel) + " Megapixel, mehr als " +
               std::to_string(bildHoechstpixel / mega);
    }
    return std::nullopt;
}

} // namespace rosette
