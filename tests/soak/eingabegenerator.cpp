#include "eingabegenerator.h"

namespace rosette::test {

namespace {

// The accepted range of each field, both ends included, as the labels beside the fields say.
struct Bereich {
    std::int64_t unten;
    std::int64_t oben;
};
constexpr std::array<Bereich, 6> bereiche{
    {{15, 500}, {3, 10}, {1, 20}, {3, 75}, {15, 45}, {15, 45}}};

constexpr std::int64_t zehnHoch(int stellen) {
    std::int64_t ergebnis = 1;
    for (int i = 0; i < stellen; ++i) {
        ergebnis *= 10;
    }
    return ergebnis;
}

// Texts no reading of a number accepts: letters, units, several separators or signs, blanks
// inside, exponents, other digit systems, symbols. Those outside Latin-1 cannot be typed key by
// key and are pasted.
const std::vector<std::string> unsinnstexte{
    "abc",  "sechzig", "1,2,3", "1.2.3",  "1e3", "12a",      "x60", ",",    ".",
    "-",    "+",       "+-5",   "--5",    "6 0", "0x1F",     "inf", "nan",  "NaN",
    "60cm", "1 000",   "1'000", "\"60\"", "60%", "35°",      "½",   "ü",    "Grüße",
    "€",    "∞",       "١٢",    "３５",   "6٫5", "Infinity", "- 5", "5 ,5", "1,,5",
};

// Digits, separators, signs and blanks mixed with letters; the forced letter makes it no number.
constexpr std::string_view unsinnsalphabet = "0123456789,.+- abcxyzäöüß";
constexpr std::string_view buchstaben = "abcdefghijklmnopqrstuvwxyzÄÖÜ";

} // namespace

std::vector<Feldeingabe> Eingabegenerator::naechsteRunde() {
    std::vector<Feldeingabe> runde;
    if (ziehe(8) == 0) {
        return runde; // clicks again on what is already there
    }
    if (mitProzent(50)) {
        for (std::size_t feld = 0; feld < arten_.size(); ++feld) {
            if (!wirdAngenommen(arten_[feld])) {
                runde.push_back(erzeuge(feld, gueltigeArt()));
            }
        }
        runde.push_back(erzeuge(ziehe(6), gueltigeArt()));
    } else {
        runde.push_back(erzeuge(ziehe(6), ungueltigeArt()));
        if (mitProzent(50)) {
            runde.push_back(erzeuge(ziehe(6), mitProzent(50) ? gueltigeArt() : ungueltigeArt()));
        }
    }
    return runde;
}

std::optional<std::size_t> Eingabegenerator::ersterAbgelehnterFeld() const {
    for (std::size_t feld = 0; feld < arten_.size(); ++feld) {
        if (!wirdAngenommen(arten_[feld])) {
            return feld;
        }
    }
    return std::nullopt;
}

Feldeingabe Eingabegenerator::erzeuge(std::size_t feld, Textart art) {
    arten_[feld] = art;
    switch (art) {
    case Textart::imBereich:
        return {feld, imBereich(feld), art};
    case Textart::grenzwert:
        return {feld, grenzwert(feld), art};
    case Textart::ausserhalb:
        return {feld, ausserhalb(feld), art};
    case Textart::unsinn:
        return {feld, unsinn(), art};
    case Textart::leer:
        break;
    }
    return {feld, leer(), art};
}

Textart Eingabegenerator::gueltigeArt() {
    return mitProzent(80) ? Textart::imBereich : Textart::grenzwert;
}

Textart Eingabegenerator::ungueltigeArt() {
    const std::size_t wurf = ziehe(10);
    return wurf < 4 ? Textart::ausserhalb : wurf < 8 ? Textart::unsinn : Textart::leer;
}

// A decimal with up to three places anywhere in the range; for the ring count that makes most
// values fractional.
std::string Eingabegenerator::imBereich(std::size_t feld) {
    const int stellen = static_cast<int>(ziehe(4));
    const std::int64_t teiler = zehnHoch(stellen);
    const Bereich bereich = bereiche[feld];
    const auto spanne = static_cast<std::size_t>((bereich.oben - bereich.unten) * teiler + 1);
    return umrahme(
        zahltext(bereich.unten * teiler + static_cast<std::int64_t>(ziehe(spanne)), stellen));
}

std::string Eingabegenerator::grenzwert(std::size_t feld) {
    const int stellen = static_cast<int>(ziehe(4));
    const Bereich bereich = bereiche[feld];
    const std::int64_t wert = mitProzent(50) ? bereich.unten : bereich.oben;
    return umrahme(zahltext(wert * zehnHoch(stellen), stellen));
}

// Just below or above the range by one unit of the last place, zero, negative, or far too big.
std::string Eingabegenerator::ausserhalb(std::size_t feld) {
    const int stellen = static_cast<int>(ziehe(4));
    const std::int64_t teiler = zehnHoch(stellen);
    const Bereich bereich = bereiche[feld];
    switch (ziehe(5)) {
    case 0:
        return umrahme(zahltext(bereich.unten * teiler - 1, stellen));
    case 1:
        return umrahme(zahltext(bereich.oben * teiler + 1, stellen));
    case 2:
        return umrahme(mitProzent(50) ? "0" : "-0");
    case 3:
        return umrahme(zahltext(-static_cast<std::int64_t>(ziehe(100000)), stellen));
    default:
        return umrahme("1" + std::string(3 + ziehe(400), '0')); // 1000 and up
    }
}

std::string Eingabegenerator::unsinn() {
    if (mitProzent(50)) {
        return unsinnstexte[ziehe(unsinnstexte.size())];
    }
    // Whole UTF-8 sequences only: an umlaut is two bytes, both taken together.
    auto zeichen = [this](std::string_view alphabet) {
        std::size_t stelle = ziehe(alphabet.size());
        while (stelle > 0 && (static_cast<unsigned char>(alphabet[stelle]) & 0xC0) == 0x80) {
            --stelle;
        }
        std::size_t laenge = 1;
        while (stelle + laenge < alphabet.size() &&
               (static_cast<unsigned char>(alphabet[stelle + laenge]) & 0xC0) == 0x80) {
            ++laenge;
        }
        return std::string(alphabet.substr(stelle, laenge));
    };
    std::string text;
    const std::size_t laenge = ziehe(10);
    const std::size_t buchstabe = ziehe(laenge + 1);
    for (std::size_t i = 0; i <= laenge; ++i) {
        text += i == buchstabe ? zeichen(buchstaben) : zeichen(unsinnsalphabet);
    }
    return text;
}

std::string Eingabegenerator::leer() {
    return std::string(ziehe(3), ' ');
}

// einheiten / 10^stellen, with "," or "." and sometimes leading zeros.
std::string Eingabegenerator::zahltext(std::int64_t einheiten, int stellen) {
    const bool negativ = einheiten < 0;
    const std::int64_t betrag = negativ ? -einheiten : einheiten;
    const std::int64_t teiler = zehnHoch(stellen);
    std::string text = std::string(mitProzent(20) ? 1 + ziehe(2) : 0, '0');
    text += std::to_string(betrag / teiler);
    if (stellen > 0) {
        const std::string rest = std::to_string(betrag % teiler);
        text += mitProzent(50) ? ',' : '.';
        text += std::string(static_cast<std::size_t>(stellen) - rest.size(), '0') + rest;
    }
    return negativ ? "-" + text : text;
}

// Blanks before or after, sometimes an explicit plus sign.
std::string Eingabegenerator::umrahme(std::string zahl) {
    if (zahl.front() != '-' && mitProzent(10)) {
        zahl = "+" + zahl;
    }
    const std::string vorn(mitProzent(20) ? 1 + ziehe(3) : 0, ' ');
    const std::string hinten(mitProzent(20) ? 1 + ziehe(3) : 0, ' ');
    return vorn + zahl + hinten;
}

} // namespace rosette::test
