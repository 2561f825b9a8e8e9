/*
 * Checks the two outputs for the templates, the text report and the recorded drawing, and aborts
 * through verlange at the first mismatch. The report is scanned as a whole for line ends, number
 * spellings and block count. The drawing is split by position: all outlines come first, then all
 * labels, and the total is checked before any operation is indexed. Labels are parsed by small
 * readers that each cut what they accept off the front of a shared view.
 */
#include "schablonen_pruefung.h"

#include "verlange.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace rosette::fuzz {

namespace {

// "a\r\n" passes, while "a\n" and "a\r" fail. An empty text fails too, because the last line end
// is required.
bool nurCrLf(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool loseCr = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
        const bool loseLf = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
        if (loseCr || loseLf) {
            return false;
        }
    }
    return text.size() >= 2 && text.substr(text.size() - 2) == "\r\n";
}

// None of the report's own words contains "nan" or "inf", so either spelling of a number
// that is not finite shows up whatever its case.
bool ohneUnendlich(std::string_view text) {
    std::string klein(text);
    // The character goes in as unsigned char because tolower is undefined for negative values
    // other than EOF, which umlaut bytes can be where char is signed.
    std::transform(klein.begin(), klein.end(), klein.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return klein.find("nan") == std::string::npos && klein.find("inf") == std::string::npos;
}

std::size_t zaehle(std::string_view text, std::string_view wort) {
    std::size_t anzahl = 0;
    for (std::size_t stelle = text.find(wort); stelle != std::string_view::npos;
         stelle = text.find(wort, stelle + wort.size())) {
        ++anzahl;
    }
    return anzahl;
}

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Consumes a number with mask "#0.0": an optional minus, digits, a point, one digit.
bool liesZahl(std::string_view& text) {
    // The minus is already gone from the view if the rest then fails, so a caller must give up on
    // false.
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    // Takes exactly one decimal: "-3.5; 2.0)" leaves "; 2.0)", but "3.55)" leaves "5)", which the
    // next liesWort refuses. A point at the front, as in ".5", fails.
    const std::size_t punkt = text.find('.');
    if (punkt == 0 || punkt == std::string_view::npos || punkt + 1 >= text.size() ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(punkt), istZiffer) ||
        !istZiffer(text[punkt + 1])) {
        return false;
    }
    text.remove_prefix(punkt + 2);
    return true;
}

// On a mismatch the view stays as it was.
bool liesWort(std::string_view& text, std::string_view wort) {
    if (text.substr(0, wort.size()) != wort) {
        return false;
    }
    text.remove_prefix(wort.size());
    return true;
}

// The readers run left to right on a local copy of the view, and && stops at the first failure.
// "(12.0; -3.5)" is used up completely; anything left over fails.
bool istBeschriftung(std::string_view text) {
    return liesWort(text, "(") && liesZahl(text) && liesWort(text, "; ") && liesZahl(text) &&
           liesWort(text, ")") && text.empty();
}

// Needs seven operations from anfang on, which the caller's count check guarantees.
void pruefeUmriss(const std::vector<Zeichenoperation>& ops, std::size_t anfang) {
    for (std::size_t i = anfang; i < anfang + 7; ++i) {
        const auto* l = std::get_if<LinienOperation>(&ops[i]);
        verlange(l != nullptr, "Schablonen: Umrisslinie fehlt");
        verlange(std::isfinite(l->x1) && std::isfinite(l->y1) && std::isfinite(l->x2) &&
                     std::isfinite(l->y2),
                 "Schablonen: Koordinate nicht endlich");
        verlange(l->breite == 1 && l->farbe == Farbe{},
                 "Schablonen: Linie nicht schwarz und 1 breit");
        // The first line of an outline has no predecessor, so one ring's outline need not touch
        // the next.
        const auto* vorige = i == anfang ? nullptr : std::get_if<LinienOperation>(&ops[i - 1]);
        verlange(vorige == nullptr || (vorige->x2 == l->x1 && vorige->y2 == l->y1),
                 "Schablonen: Umriss nicht zusammenhaengend");
    }
}

// Judges the form of the label only; its numbers are not compared with the outline.
void pruefeBeschriftung(const Zeichenoperation& op) {
    const auto* t = std::get_if<TextOperation>(&op);
    verlange(t != nullptr, "Schablonen: Beschriftung fehlt");
    verlange(std::isfinite(t->x) && std::isfinite(t->y), "Schablonen: Textstelle nicht endlich");
    verlange(!t->fett, "Schablonen: Beschriftung fett");
    verlange(istBeschriftung(t->text), "Schablonen: Beschriftung nicht (x; y)");
}

} // namespace

void pruefeBericht(std::string_view bericht, int ringe) {
    verlange(nurCrLf(bericht), "Bericht: Zeile ohne CR LF");
    verlange(ohneUnendlich(bericht), "Bericht: Zahl nicht endlich");
    verlange(zaehle(bericht, "Schablone Nr.") == static_cast<std::size_t>(ringe),
             "Bericht: nicht eine Schablone je Ring");
}

void pruefeSchablonenzeichnung(const Aufzeichnung& aufzeichnung, int ringe) {
    const std::vector<Zeichenoperation>& ops = aufzeichnung.operationen();
    const std::size_t linien = 7 * static_cast<std::size_t>(ringe);
    // Guards the indexing below: three rings need 21 lines and 18 labels, 39 operations in all.
    verlange(ops.size() == linien + 6 * static_cast<std::size_t>(ringe),
             "Schablonen: falsche Zahl der Operationen");
    for (std::size_t anfang = 0; anfang < linien; anfang += 7) {
        pruefeUmriss(ops, anfang);
    }
    for (std::size_t i = linien; i < ops.size(); ++i) {
        pruefeBeschriftung(ops[i]);
    }
}

} // namespace rosette::fuzz
