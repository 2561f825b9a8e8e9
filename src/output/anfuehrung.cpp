#include "anfuehrung.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace rosette {

namespace {

// One UTF-8 character at the start of `text`: its code point and its length in bytes.
struct Zeichen {
    char32_t codepunkt;
    std::size_t laenge;
};

std::size_t erwarteteLaenge(unsigned char erstes) {
    if (erstes < 0x80) {
        return 1;
    }
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        return 2;
    }
    if (erstes >= 0xE0 && erstes <= 0xEF) {
        return 3;
    }
    if (erstes >= 0xF0 && erstes <= 0xF4) {
        return 4;
    }
    return 0; // a continuation byte, an overlong lead or beyond U+10FFFF
}

// None for a byte that starts no well-formed character (overlong, surrogate, cut short).
std::optional<Zeichen> leseZeichen(std::string_view text) {
    const auto erstes = static_cast<unsigned char>(text[0]);
    const std::size_t laenge = erwarteteLaenge(erstes);
    if (laenge == 0 || laenge > text.size()) {
        return std::nullopt;
    }
    if (laenge == 1) {
        return Zeichen{erstes, 1};
    }
    char32_t codepunkt = erstes & (0x7F >> laenge);
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto folge = static_cast<unsigned char>(text[i]);
        if ((folge & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codepunkt = (codepunkt << 6) | (folge & 0x3F);
    }
    constexpr char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codepunkt < kleinste[laenge] || (codepunkt >= 0xD800 && codepunkt <= 0xDFFF)) {
        return std::nullopt;
    }
    return Zeichen{codepunkt, laenge};
}

std::string hex(const char* muster, std::uint32_t wert) {
    char puffer[12];
    std::snprintf(puffer, sizeof puffer, muster, static_cast<unsigned>(wert));
    return puffer;
}

// The escape for a character a message line must not show as it is; empty for any other.
std::string ersatz(char32_t c) {
    switch (c) {
    case U'\n':
        return "\\n";
    case U'\t':
        return "\\t";
    case U'\r':
        return "\\r";
    case U'\\':
        return "\\\\";
    default:
        break;
    }
    if (c < 0x20 || c == 0x7F) {
        return hex("\\x%02X", c);
    }
    if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029) {
        return hex("\\u%04X", c);
    }
    return {};
}

} // namespace

std::string inAnfuehrungszeichen(std::string_view text) {
    std::string ergebnis = "\xE2\x80\x9E"; // „
    while (!text.empty()) {
        const std::optional<Zeichen> zeichen = leseZeichen(text);
        if (!zeichen) {
            ergebnis += hex("\\x%02X", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        const std::string statt = ersatz(zeichen->codepunkt);
        ergebnis += statt.empty() ? std::string(text.substr(0, zeichen->laenge)) : statt;
        text.remove_prefix(zeichen->laenge);
    }
    return ergebnis + "\xE2\x80\x9C"; // “
}

} // namespace rosette
