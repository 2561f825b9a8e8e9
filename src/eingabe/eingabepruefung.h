#pragma once

#include "eingabedaten.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rosette {

// The refusal of one field: the message the user is shown, and which field it is (0 for the
// diameter … 5 for the radial tilt), so that the window can put the cursor there.
struct Eingabefehler {
    std::string meldung;
    std::size_t feld = 0;
    friend bool operator==(const Eingabefehler&, const Eingabefehler&) = default;
};

using Pruefergebnis = std::variant<Eingabedaten, Eingabefehler>;

// Reads one field text as a number: surrounding blanks ignored, "," or "." as the decimal
// separator, an optional sign, at least one digit, no exponent. Nothing else is a number.
std::optional<double> leseZahl(std::string_view text);

// Validates the six field texts strictly in field order; the first field that is not a number
// or lies outside its range gives its message, and later fields are not examined.
Pruefergebnis eingabepruefung(const Feldtexte& texte);

} // namespace rosette
