#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rosette {

// Where and why a text is no JSON. `zeile` and `spalte` count from 1, the column in characters
// (UTF-8 code points), as an editor shows them; `abgebrochen` says that the text ended in the
// middle of a value, as a file cut off does.
struct Jsonfehler {
    std::string grund; // German, without a full stop; quotes what it found, cut short
    std::size_t zeile = 1;
    std::size_t spalte = 1;
    bool abgebrochen = false;
    friend bool operator==(const Jsonfehler&, const Jsonfehler&) = default;
};

// Values nested deeper than this are refused rather than followed down the stack.
inline constexpr int jsonHoechsteTiefe = 64;

// Checks that `text` is one JSON value exactly as RFC 8259 writes it, in UTF-8: no escape but
// the nine it names, numbers without a leading zero, dot or plus, no trailing comma, no comment,
// no name twice in one object (after its escapes are read). None when it is.
std::optional<Jsonfehler> pruefeJson(std::string_view text);

// `text` cut to `zeichen` characters and "…" where it is longer, never inside a character.
std::string gekuerzt(std::string_view text, std::size_t zeichen = 40);

} // namespace rosette
