/*
 * Formats through std::to_chars, which ignores the locale, then swaps the point for a comma.
 */
#include "kommazahl.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace rosette {

std::string kommazahl(double wert, int stellen) {
    // A value that would round to zero becomes plain 0 and loses its sign: -0.04 gives "0,0".
    if (std::abs(wert) < 0.5 * std::pow(10.0, -stellen)) {
        wert = 0;
    }
    std::array<char, 64> puffer{};
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert,
                                    std::chars_format::fixed, stellen)
                          .ptr;
    std::string text(puffer.data(), ende);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace rosette
