/*
 * Decodes the UTF-8 character at the front of a text and appends a code point to a string. Reading
 * takes the length from the lead byte, gathers six bits from each following byte and then checks
 * the finished value's range. Writing uses the same layout but checks no range, so a surrogate it
 * writes is refused when read back.
 */
#include "utf8.h"

namespace rosette {

namespace {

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

} // namespace

std::optional<Utf8Zeichen> leseUtf8(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto erstes = static_cast<unsigned char>(text[0]);
    const std::size_t laenge = erwarteteLaenge(erstes);
    if (laenge == 0 || laenge > text.size()) {
        return std::nullopt;
    }
    if (laenge == 1) {
        return Utf8Zeichen{erstes, 1};
    }
    // The mask keeps the lead byte's payload. For length 2 it is 0x1F: 0xC3 0xA4 gives 3, then (3
    // << 6) | 0x24 = 0xE4.
    char32_t codepunkt = erstes & (0x7F >> laenge);
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto folge = static_cast<unsigned char>(text[i]);
        if ((folge & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codepunkt = (codepunkt << 6) | (folge & 0x3F);
    }
    // Smallest code point for each length, as the lead byte alone does not rule out overlong
    // forms: 0xE0 0x80 0x80 yields 0, below 0x800.
    constexpr char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codepunkt < kleinste[laenge] || codepunkt > 0x10FFFF ||
        (codepunkt >= 0xD800 && codepunkt <= 0xDFFF)) {
        return std::nullopt;
    }
    return Utf8Zeichen{codepunkt, laenge};
}

void haengeUtf8An(std::string& text, char32_t p) {
    if (p < 0x80) {
        text += static_cast<char>(p);
    } else if (p < 0x800) {
        text += static_cast<char>(0xC0 | (p >> 6));
        text += static_cast<char>(0x80 | (p & 0x3F));
    } else if (p < 0x10000) {
        text += static_cast<char>(0xE0 | (p >> 12));
        text += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (p & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (p >> 18));
        text += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (p & 0x3F));
    }
}

} // namespace rosette
