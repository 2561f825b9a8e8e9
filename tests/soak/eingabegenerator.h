#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace rosette::test {

// The kind of text a field is given. The kind alone says whether the validation has to accept
// it, so the soak knows the verdict without asking the code under test.
enum class Textart { imBereich, grenzwert, ausserhalb, unsinn, leer };

inline bool wirdAngenommen(Textart art) {
    return art == Textart::imBereich || art == Textart::grenzwert;
}

// One field to be typed over before a click.
struct Feldeingabe {
    std::size_t feld; // 0 for txtEingabe01 … 5 for txtEingabe06
    std::string text; // UTF-8
    Textart art;
};

// Draws what a maker might type into the six fields, round after round, from a fixed seed so
// every run of the soak types the same. Half of the rounds leave all six fields acceptable,
// the other half make at least one field unacceptable.
class Eingabegenerator {
public:
    explicit Eingabegenerator(std::uint32_t saat) : zufall_(saat) {}

    // The fields to type over before the next click; now and then none.
    std::vector<Feldeingabe> naechsteRunde();
    // The first field whose current text must be refused, if any.
    std::optional<std::size_t> ersterAbgelehnterFeld() const;

private:
    Feldeingabe erzeuge(std::size_t feld, Textart art);
    Textart gueltigeArt();
    Textart ungueltigeArt();
    std::string imBereich(std::size_t feld);
    std::string grenzwert(std::size_t feld);
    std::string ausserhalb(std::size_t feld);
    std::string unsinn();
    std::string leer();
    std::string zahltext(std::int64_t einheiten, int stellen);
    std::string umrahme(std::string zahl);

    // Plain modulo keeps the sequence the same with every standard library, which the
    // distributions of <random> do not promise; the bias is far below what matters here.
    std::size_t ziehe(std::size_t anzahl) { return zufall_() % anzahl; }
    bool mitProzent(std::size_t prozent) { return ziehe(100) < prozent; }

    std::mt19937 zufall_;
    std::array<Textart, 6> arten_{Textart::imBereich, Textart::imBereich, Textart::imBereich,
                                  Textart::imBereich, Textart::imBereich, Textart::imBereich};
};

} // namespace rosette::test
