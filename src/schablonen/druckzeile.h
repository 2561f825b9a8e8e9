#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rosette {

// Moves to column n (from 1) by writing blanks.
struct Tab {
    int spalte;
};

// Writes n blanks.
struct Spc {
    int anzahl;
};

using Druckelement = std::variant<Tab, Spc, std::string_view>;

enum class Zeilenende { ja, nein };

// One output statement: its items, and whether it ends the line with CR LF.
struct Druckzeile {
    std::vector<Druckelement> elemente;
    Zeilenende ende = Zeilenende::ja;
};

// A text stream that keeps its current column, counted in characters (UTF-8 code points), so
// that "Höhe" advances four columns.
class Druckstrom {
public:
    void schreibe(const Druckzeile& zeile);
    void schreibe(std::initializer_list<Druckelement> elemente, Zeilenende ende = Zeilenende::ja);

    int spalte() const { return spalte_; }
    const std::string& text() const { return text_; }
    std::string uebernimmText() { return std::move(text_); }

private:
    void schreibeText(std::string_view text);
    void schreibeLeer(int anzahl);
    void geheZuSpalte(int spalte);

    std::string text_;
    int spalte_ = 1;
};

} // namespace rosette
