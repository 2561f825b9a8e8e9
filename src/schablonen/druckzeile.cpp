#include "druckzeile.h"

namespace rosette {

namespace {

int zeichenzahl(std::string_view utf8) {
    int anzahl = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) {
            ++anzahl;
        }
    }
    return anzahl;
}

template <class... Faelle> struct Besucher : Faelle... { using Faelle::operator()...; };
// Spelled out for compilers without deduction for aggregates (clang before 17, the fuzz build).
template <class... Faelle> Besucher(Faelle...) -> Besucher<Faelle...>;

} // namespace

void Druckstrom::schreibeText(std::string_view text) {
    text_ += text;
    spalte_ += zeichenzahl(text);
}

void Druckstrom::schreibeLeer(int anzahl) {
    if (anzahl > 0) {
        text_.append(static_cast<std::size_t>(anzahl), ' ');
        spalte_ += anzahl;
    }
}

// Past the column already: the line is ended and the new line is filled up to it.
void Druckstrom::geheZuSpalte(int spalte) {
    if (spalte_ > spalte) {
        text_ += "\r\n";
        spalte_ = 1;
    }
    schreibeLeer(spalte - spalte_);
}

void Druckstrom::schreibe(const Druckzeile& zeile) {
    for (const Druckelement& element : zeile.elemente) {
        std::visit(Besucher{[this](Tab t) { geheZuSpalte(t.spalte); },
                            [this](Spc s) { schreibeLeer(s.anzahl); },
                            [this](std::string_view t) { schreibeText(t); }},
                   element);
    }
    if (zeile.ende == Zeilenende::ja) {
        text_ += "\r\n";
        spalte_ = 1;
    }
}

void Druckstrom::schreibe(std::initializer_list<Druckelement> elemente, Zeilenende ende) {
    schreibe(Druckzeile{std::vector<Druckelement>(elemente), ende});
}

} // namespace rosette
