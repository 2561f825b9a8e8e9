/*
 * Turns the six typed texts into numbers and stops at the first one it cannot accept.
 * eingabepruefung walks the rule table and the texts by the same index. For each text leseZahl
 * strips blanks and sign and lets normalform settle the shape before std::from_chars converts it.
 * The outcome is either an Eingabedaten or an Eingabefehler with the rule's message and the
 * field's index.
 */
#include "eingabepruefung.h"

#include <charconv>
#include <cmath>

namespace rosette {

namespace {

// Both limits belong to the range: a diameter of 15 or 500 passes, 14.9 does not.
struct Feldregel {
    double untergrenze;
    double obergrenze;
    const char* meldung;
};

// In field order; the order is the order of examination.
constexpr std::array<Feldregel, 6> feldregeln{{
    {15, 500, "unzulässiger Wert für Durchmesser"},
    {3, 10, "unzulässige Anzahl Ringe"},
    {1, 20, "unzulässiger Wert für Höhe im Mittelpunkt"},
    {3, 75, " Unzulässiger Wert für Höhe am Aussenrand"},
    {15, 45, "unzulässiger Wert für tangentialen Neigingswinkel"},
    {15, 45, "unzulässiger Wert für radialen Neigungswinkel"},
}};

bool istLeerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view ohneRand(std::string_view text) {
    while (!text.empty() && istLeerzeichen(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && istLeerzeichen(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Checks the shape digits [separator digits] with at least one digit, and returns the text
// with "." as separator, ready for from_chars; an empty string when the shape is wrong.
std::string normalform(std::string_view ziffern) {
    std::string ergebnis;
    bool trennerGesehen = false;
    bool zifferGesehen = false;
    for (char c : ziffern) {
        if (istZiffer(c)) {
            zifferGesehen = true;
            ergebnis += c;
        } else if ((c == ',' || c == '.') && !trennerGesehen) {
            // A second separator falls through to the refusal, so "1.234,5" is not a number.
            trennerGesehen = true;
            ergebnis += '.';
        } else {
            return {};
        }
    }
    // A lone separator has no digit and gives the empty string, while "3," becomes "3." and ",5"
    // becomes ".5", which from_chars both reads.
    return zifferGesehen ? ergebnis : std::string{};
}

} // namespace

std::optional<double> leseZahl(std::string_view text) {
    text = ohneRand(text);
    bool negativ = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        // The sign is taken off here because normalform refuses it and std::from_chars accepts no
        // plus sign.
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::string ziffern = normalform(text);
    if (ziffern.empty()) {
        return std::nullopt;
    }
    double wert = 0;
    const char* ende = ziffern.data() + ziffern.size();
    const auto [stelle, fehler] =
        std::from_chars(ziffern.data(), ende, wert, std::chars_format::fixed);
    // A digit string too large for a double ends here as an out-of-range error.
    if (fehler != std::errc{} || stelle != ende || !std::isfinite(wert)) {
        return std::nullopt;
    }
    return negativ ? -wert : wert;
}

Pruefergebnis eingabepruefung(const Feldtexte& texte) {
    std::array<double, 6> werte{};
    for (std::size_t feld = 0; feld < feldregeln.size(); ++feld) {
        const Feldregel& regel = feldregeln[feld];
        const std::optional<double> wert = leseZahl(texte[feld]);
        if (!wert || *wert < regel.untergrenze || *wert > regel.obergrenze) {
            return Eingabefehler{regel.meldung, feld};
        }
        werte[feld] = *wert;
    }
    // Filled by position, so the fields, the rules and the members of Eingabedaten must keep one
    // order.
    return Eingabedaten{werte[0], werte[1], werte[2], werte[3], werte[4], werte[5]};
}

} // namespace rosette
