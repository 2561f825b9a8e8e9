#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rosette {

// One character of UTF-8 text: its code point and its length in bytes.
struct Utf8Zeichen {
    char32_t codepunkt;
    std::size_t laenge;
};

// The well-formed character at the start of `text` as RFC 3629 writes it: no overlong form, no
// surrogate, nothing beyond U+10FFFF. None for an empty text or a byte that starts no such
// character.
std::optional<Utf8Zeichen> leseUtf8(std::string_view text);

// Appends the code point in UTF-8. A lone surrogate, which a JSON escape can name, is written
// in the same three-byte form, so that two names compare as their escapes spelt them.
void haengeUtf8An(std::string& text, char32_t codepunkt);

} // namespace rosette
