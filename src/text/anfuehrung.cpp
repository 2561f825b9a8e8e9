/*
 * Puts a text between German quotation marks for a message line, walking it one UTF-8 character at
 * a time and writing escapes for control characters, line separators, backslashes and broken
 * bytes.
 */
#include "anfuehrung.h"

#include "utf8.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace rosette {

namespace {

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
    // Doubled, so that a backslash and an "n" in the text cannot be read as an escaped line break.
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
        const std::optional<Utf8Zeichen> zeichen = leseUtf8(text);
        if (!zeichen) {
            // The cast keeps a byte such as 0xC3 from being sign-extended to "\xFFFFFFC3" where
            // char is signed. Only this byte is dropped, so reading resumes at the next.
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
