#include "formatiere_zahl.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace rosette {

namespace {

struct Maske {
    int pflichtstellenVorne = 0;    // "0" placeholders before the point
    std::string_view stellenHinten; // the placeholders after the point
};

Maske zerlegeMaske(std::string_view maske) {
    const std::size_t punkt = maske.find('.');
    const std::string_view vorne = maske.substr(0, punkt);
    Maske m;
    for (char c : vorne) {
        if (c == '0') {
            ++m.pflichtstellenVorne;
        }
    }
    if (punkt != std::string_view::npos) {
        m.stellenHinten = maske.substr(punkt + 1);
    }
    return m;
}

std::string festkomma(double wert, int nachkommastellen) {
    // Enough for any finite double in fixed notation with a few decimals.
    std::array<char, 400> puffer{};
    const auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert,
                                        std::chars_format::fixed, nachkommastellen);
    return std::string(puffer.data(), ergebnis.ptr);
}

// Whether the exact binary value lies exactly halfway between two values with the given
// decimals. A double that is not such a tie differs from it by more than 10^-(stellen + 19)
// (its spacing is at least 2^-60 wherever a tie at two decimals can arise), so twenty more
// correctly rounded digits tell the two apart.
bool liegtGenauMittig(double betrag, int stellen) {
    const std::string lang = festkomma(betrag, stellen + 20);
    const std::string_view rest = std::string_view(lang).substr(lang.size() - 20);
    return rest == "50000000000000000000";
}

// |wert| rounded to the given decimals, halves away from zero.
std::string gerundeterBetrag(double betrag, int stellen) {
    if (liegtGenauMittig(betrag, stellen)) {
        betrag = std::nextafter(betrag, std::numeric_limits<double>::infinity());
    }
    return festkomma(betrag, stellen);
}

bool nurNullen(std::string_view ziffern) {
    return ziffern.find_first_not_of("0.") == std::string_view::npos;
}

} // namespace

std::string formatiereZahl(double wert, std::string_view maske) {
    if (!std::isfinite(wert)) {
        return std::isnan(wert) ? "NaN" : (wert < 0 ? "-Inf" : "Inf");
    }
    const Maske m = zerlegeMaske(maske);
    const int stellen = static_cast<int>(m.stellenHinten.size());
    const std::string betrag = gerundeterBetrag(std::fabs(wert), stellen);

    const std::size_t punkt = betrag.find('.');
    std::string vorne = betrag.substr(0, punkt);
    std::string hinten = punkt == std::string::npos ? std::string{} : betrag.substr(punkt + 1);

    if (vorne == "0" && m.pflichtstellenVorne == 0) {
        vorne.clear();
    }
    if (static_cast<int>(vorne.size()) < m.pflichtstellenVorne) {
        vorne = std::string(static_cast<std::size_t>(m.pflichtstellenVorne) - vorne.size(), '0') +
                vorne;
    }
    while (!hinten.empty() && hinten.back() == '0' && m.stellenHinten[hinten.size() - 1] == '#') {
        hinten.pop_back();
    }

    const std::string vorzeichen = wert < 0 && !nurNullen(betrag) ? "-" : "";
    return hinten.empty() ? vorzeichen + vorne : vorzeichen + vorne + "." + hinten;
}

} // namespace rosette
