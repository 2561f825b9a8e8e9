#pragma once

#include "eingabe/eingabedaten.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

namespace rosette::fuzz {

// One field's accepted range (both ends included) and the message that refuses it.
struct Feldgrenze {
    double unten;
    double oben;
    std::string_view meldung;
};

// The six fields in the order they are examined, written down independently of the program's
// own table so that a slip in either shows up as a finding.
inline constexpr std::array<Feldgrenze, 6> feldgrenzen{{
    {15, 500, "unzulässiger Wert für Durchmesser"},
    {3, 10, "unzulässige Anzahl Ringe"},
    {1, 20, "unzulässiger Wert für Höhe im Mittelpunkt"},
    {3, 75, " Unzulässiger Wert für Höhe am Aussenrand"},
    {15, 45, "unzulässiger Wert für tangentialen Neigingswinkel"},
    {15, 45, "unzulässiger Wert für radialen Neigungswinkel"},
}};

// The index of the first refused field.
struct AbgelehntesFeld {
    std::size_t feld;
};

using Referenzergebnis = std::variant<std::array<double, 6>, AbgelehntesFeld>;

// A second reading of a field text, by other means than the program's (a character check and
// strtod): blanks, tabs, CR and LF around it ignored, an optional sign, digits with at most
// one "." or "," and at least one digit, nothing else; a value that overflows is no number.
std::optional<double> referenzZahl(std::string_view text);

// The rings that exist for a ring count: the whole numbers i = 1, 2, … while i <= N.
inline int ringeBis(double anzahlRinge) {
    int ringe = 0;
    while (ringe + 1 <= anzahlRinge) {
        ++ringe;
    }
    return ringe;
}

// What the validation must give for the six texts: the values, or the first refused field.
Referenzergebnis referenzpruefung(const Feldtexte& texte);

} // namespace rosette::fuzz
