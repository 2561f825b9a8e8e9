/*
 * Reads six field texts as numbers and judges them against feldgrenzen. Each text is trimmed,
 * loses at most one sign and passes a character check before strtod sees it. The first field that
 * fails ends the pass and its index becomes the result.
 */
#include "referenzpruefung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rosette::fuzz {

namespace {

constexpr std::string_view leerraum = " \t\r\n";

std::string_view getrimmt(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(leerraum);
    if (anfang == std::string_view::npos) {
        return {};
    }
    return text.substr(anfang, text.find_last_not_of(leerraum) - anfang + 1);
}

bool hatZahlform(std::string_view text) {
    const auto trenner =
        std::count_if(text.begin(), text.end(), [](char c) { return c == '.' || c == ','; });
    return text.find_first_not_of("0123456789.,") == std::string_view::npos && trenner <= 1 &&
           text.find_first_of("0123456789") != std::string_view::npos;
}

} // namespace

std::optional<double> referenzZahl(std::string_view text) {
    text = getrimmt(text);
    const bool negativ = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    // Needed before strtod, which would also accept "1e3", "0x10", "inf" or a second sign.
    if (!hatZahlform(text)) {
        return std::nullopt;
    }
    std::string punktform(text);
    std::replace(punktform.begin(), punktform.end(), ',', '.');
    char* ende = nullptr;
    const double wert = std::strtod(punktform.c_str(), &ende);
    // An overflowing text makes strtod return infinity, which isfinite turns away.
    if (ende != punktform.c_str() + punktform.size() || !std::isfinite(wert)) {
        return std::nullopt;
    }
    return negativ ? -wert : wert;
}

Referenzergebnis referenzpruefung(const Feldtexte& texte) {
    std::array<double, 6> werte{};
    for (std::size_t feld = 0; feld < feldgrenzen.size(); ++feld) {
        const std::optional<double> wert = referenzZahl(texte[feld]);
        // The test for a missing value comes first, since the comparisons dereference it. Both
        // limits pass: 15 is accepted for the first field, 14.9 is not.
        if (!wert || *wert < feldgrenzen[feld].unten || *wert > feldgrenzen[feld].oben) {
            return AbgelehntesFeld{feld};
        }
        werte[feld] = *wert;
    }
    return werte;
}

} // namespace rosette::fuzz
