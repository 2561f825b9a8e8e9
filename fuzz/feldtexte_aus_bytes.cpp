/*
 * Turns a byte string into six field texts, the same bytes always giving the same texts. The
 * lowest bit of the first byte picks the path: raw text is cut at line breaks, while number mode
 * draws a control byte and a value for each field from one shared reader. There the value is
 * placed relative to the field's bounds, rounded if asked, and only then written as text.
 */
#include "feldtexte_aus_bytes.h"

#include "referenzpruefung.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace rosette::fuzz {

namespace {

// Reads the bytes one after the other; past the end it reads zeros.
struct Leser {
    const std::uint8_t* daten;
    std::size_t groesse;
    std::size_t stelle = 0;

    std::uint8_t byte() { return stelle < groesse ? daten[stelle++] : 0; }
    // The first byte read becomes the most significant, so a truncated input keeps its leading
    // bits and gets zeros below them.
    std::uint64_t achtBytes() {
        std::uint64_t wert = 0;
        for (int i = 0; i < 8; ++i) {
            wert = (wert << 8) | byte();
        }
        return wert;
    }
};

Feldtexte rohtexte(std::string_view rest) {
    Feldtexte texte;
    for (std::size_t feld = 0; feld < 5; ++feld) {
        const std::size_t trenner = rest.find('\n');
        texte[feld] = std::string(rest.substr(0, trenner));
        // Without a separator the field takes all that is left and the later ones stay empty:
        // "a\nb" gives "a", "b" and four empty texts.
        rest = trenner == std::string_view::npos ? std::string_view{} : rest.substr(trenner + 1);
    }
    texte[5] = std::string(rest);
    return texte;
}

// A fraction in [0, 1] from 53 of the bits, so every step is exact in a double.
double anteil(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) / static_cast<double>((std::uint64_t{1} << 53) - 1);
}

double wertImBereich(std::uint8_t steuer, std::uint64_t bits, const Feldgrenze& b) {
    const double breite = b.oben - b.unten;
    switch (steuer & 3) {
    case 1:
        return b.unten;
    case 2:
        return b.oben;
    case 3:
        // For bounds 15 and 45 the width is 30, so this spans -15 to 75.
        return b.unten - breite + 3 * breite * anteil(bits);
    default:
        return b.unten + breite * anteil(bits);
    }
}

std::string alsText(double wert, std::uint8_t steuer) {
    std::array<char, 64> puffer{};
    char* anfang = puffer.data();
    char* ende = puffer.data() + puffer.size();
    // Control byte 0x2D with a lower bound of 15 gives "15,00": bound, rounded, comma, two
    // decimals.
    const int stellen = steuer >> 4;
    const auto ergebnis =
        stellen == 15 ? std::to_chars(anfang, ende, wert, std::chars_format::fixed)
                      : std::to_chars(anfang, ende, wert, std::chars_format::fixed, stellen);
    std::string text(puffer.data(), ergebnis.ptr);
    if ((steuer & 8) != 0) {
        for (char& c : text) {
            c = c == '.' ? ',' : c;
        }
    }
    return text;
}

Feldtexte zahlentexte(Leser& leser) {
    Feldtexte texte;
    for (std::size_t feld = 0; feld < texte.size(); ++feld) {
        const std::uint8_t steuer = leser.byte();
        // Eight bytes are consumed even when a bound is chosen, so field k always starts at byte 1
        // + 9k.
        double wert = wertImBereich(steuer, leser.achtBytes(), feldgrenzen[feld]);
        if ((steuer & 4) != 0) {
            wert = std::round(wert);
        }
        texte[feld] = alsText(wert, steuer);
    }
    return texte;
}

} // namespace

Feldtexte feldtexteAusBytes(const std::uint8_t* daten, std::size_t groesse) {
    Leser leser{daten, groesse};
    if ((leser.byte() & 1) == 0) {
        const auto* zeichen = reinterpret_cast<const char*>(daten);
        // An empty input also lands here, as its mode byte reads as 0; without the test groesse -
        // 1 would wrap around.
        return groesse == 0 ? Feldtexte{} : rohtexte(std::string_view(zeichen + 1, groesse - 1));
    }
    return zahlentexte(leser);
}

} // namespace rosette::fuzz
