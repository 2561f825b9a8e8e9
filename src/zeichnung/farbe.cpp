/*
 * Converts colours to the text "#rrggbb" and back. Writing clamps, so it cannot fail; reading is
 * strict and reports failure by an empty optional, leaving the caller to choose a fallback.
 */
#include "farbe.h"

namespace rosette {

namespace {

int hexziffer(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string alsHex(const Farbe& f) {
    constexpr char ziffern[] = "0123456789abcdef";
    std::string text = "#";
    for (const int anteil : {f.rot, f.gruen, f.blau}) {
        // Clamping first keeps both digit indices within 0 … 15: 300 is written as "ff", -5 as
        // "00".
        const int wert = anteil < 0 ? 0 : anteil > 255 ? 255 : anteil;
        text += ziffern[wert / 16];
        text += ziffern[wert % 16];
    }
    return text;
}

std::optional<Farbe> farbeAusHex(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    int anteile[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int hoch = hexziffer(text[1 + 2 * i]);
        const int tief = hexziffer(text[2 + 2 * i]);
        // One bad digit, marked by -1, rejects the whole text.
        if (hoch < 0 || tief < 0) {
            return std::nullopt;
        }
        anteile[i] = hoch * 16 + tief;
    }
    return Farbe{anteile[0], anteile[1], anteile[2]};
}

} // namespace rosette
