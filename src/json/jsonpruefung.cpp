/*
 * Checks a text strictly against JSON's grammar and names the first fault in German, with its line
 * and column. pruefeJson runs one Pruefer over the text: wert looks at one character and hands
 * over to the reader for that kind of value, which may call wert again. The readers share the
 * position i_; each either moves it past what it read or records a Befund and returns false, which
 * its callers pass straight up. A Befund holds a byte offset, from which verortet counts line and
 * column at the end. No value is kept; only object names are decoded, to find repeats.
 */
#include "jsonpruefung.h"

#include "text/anfuehrung.h"
#include "text/utf8.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <system_error>
#include <utility>

namespace rosette {

namespace {

// Bytes that continue a UTF-8 character have the form 10xxxxxx; leaving them out counts characters
// instead of bytes.
bool istFolgebyte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool istBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int hexwert(char c) {
    if (istZiffer(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// The length of the well-formed UTF-8 character at the start of `t`; 0 where there is none.
std::size_t utf8Laenge(std::string_view t) {
    const auto zeichen = leseUtf8(t);
    return zeichen ? zeichen->laenge : 0;
}

// Why a number is not one as JSON writes it: -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?
std::optional<std::string> zahlfehler(std::string_view z) {
    // The usual foreign spellings are asked for ahead of the grammar, so that "+1", ".5", "0x1F"
    // and "01" each get their own reason. z must not be empty; zahl is entered only on a sign, a
    // point or a digit.
    std::size_t i = 0;
    const auto ziffern = [&] {
        const std::size_t von = i;
        while (i < z.size() && istZiffer(z[i])) {
            ++i;
        }
        return i > von;
    };
    if (z[0] == '+') {
        return "beginnt mit „+“, das JSON vor einer Zahl nicht kennt";
    }
    i = z[0] == '-' ? 1 : 0;
    if (i < z.size() && z[i] == '.') {
        return "beginnt mit dem Punkt; JSON schreibt eine Null davor";
    }
    if (i < z.size() && z[i] == '0' && i + 1 < z.size() && (z[i + 1] == 'x' || z[i + 1] == 'X')) {
        return "ist hexadezimal geschrieben; JSON kennt nur Dezimalzahlen";
    }
    if (i < z.size() && z[i] == '0' && i + 1 < z.size() && istZiffer(z[i + 1])) {
        return "beginnt mit einer Null, die JSON nicht zulässt";
    }
    if (!ziffern()) {
        return std::string("ist falsch geschrieben");
    }
    if (i < z.size() && z[i] == '.') {
        ++i;
        if (!ziffern()) {
            return "hat nach dem Punkt keine Ziffern";
        }
    }
    if (i < z.size() && (z[i] == 'e' || z[i] == 'E')) {
        ++i;
        if (i < z.size() && (z[i] == '+' || z[i] == '-')) {
            ++i;
        }
        if (!ziffern()) {
            return "hat im Exponenten keine Ziffern";
        }
    }
    // Anything left after a well-formed beginning spoils the whole, as in "1-2".
    return i == z.size() ? std::nullopt : std::optional<std::string>("ist falsch geschrieben");
}

// The inside of a quotation „…“.
std::string ohneZeichen(const std::string& zitat) {
    // Both quotation marks take three bytes in UTF-8, so the length of the opening one serves for
    // either end.
    const std::size_t zeichen = std::string_view("„").size();
    return zitat.substr(zeichen, zitat.size() - 2 * zeichen);
}

// Whether a number as JSON writes it is one a double holds (zero counts for an underflow too
// far below the smallest): 1e400 is written right and is no number all the same.
bool darstellbar(std::string_view z) {
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(z.data(), z.data() + z.size(), wert);
    return fehler == std::errc() && ende == z.data() + z.size();
}

// A fault found while reading: where, why, and whether the text ended there.
struct Befund {
    std::size_t stelle;
    std::string grund;
    bool abgebrochen;
};

// Reads one value by the grammar of RFC 8259. Every step returns false at the first fault,
// which it keeps in `befund`.
class Pruefer {
public:
    explicit Pruefer(std::string_view text) : t_(text) {}

    bool pruefe() {
        // Space may surround the value, but a second value may not follow: "1 2" is a fault at the
        // 2.
        leerraum();
        if (!wert()) {
            return false;
        }
        leerraum();
        return ende() || fehler("nach dem Ende des Werts steht noch " + gefunden());
    }

    std::optional<Befund> befund;

private:
    bool ende() const { return i_ >= t_.size(); }
    // Reads without a check, so ende() must have been asked at this position before.
    char jetzt() const { return t_[i_]; }

    bool fehler(std::string grund) { return fehlerBei(i_, std::move(grund)); }
    bool fehlerBei(std::size_t stelle, std::string grund) {
        befund = Befund{stelle, std::move(grund), false};
        return false;
    }
    // Takes the end of the text as the place and marks the fault as a cut-off, so that an
    // unfinished text can be told from a wrong one.
    bool abbruch() {
        befund = Befund{t_.size(), "der Text endet mitten in einem Wert", true};
        return false;
    }

    // What stands at the reading position, quoted: one character, or a byte that is none.
    std::string gefunden() const {
        const std::size_t laenge = utf8Laenge(t_.substr(i_));
        return inAnfuehrungszeichen(t_.substr(i_, laenge == 0 ? 1 : laenge));
    }

    void leerraum() {
        while (!ende() &&
               (jetzt() == ' ' || jetzt() == '\t' || jetzt() == '\n' || jetzt() == '\r')) {
            ++i_;
        }
    }

    // Letters, "+" and "." are passed on even where no JSON value begins so, because wort and zahl
    // then quote the whole misspelling and not just its first character.
    bool wert() {
        if (ende()) {
            return abbruch();
        }
        const char c = jetzt();
        if (c == '{') {
            return objekt();
        }
        if (c == '[') {
            return liste();
        }
        if (c == '"') {
            return text(nullptr);
        }
        if (c == '-' || c == '+' || c == '.' || istZiffer(c)) {
            return zahl();
        }
        if (istBuchstabe(c)) {
            return wort();
        }
        if (c == '\'') {
            return fehler("ein Text steht in JSON in doppelten Anführungszeichen, nicht in „'“");
        }
        return fehler("an dieser Stelle fehlt ein Wert, dort steht " + gefunden());
    }

    // Objects and lists: what opens them, what closes them, and how one entry is read.
    bool folge(char schluss, bool (Pruefer::*eintrag)(std::set<std::string>&)) {
        // The limit bounds the recursion through wert and folge, and with it the call stack. i_
        // still stands on the opening bracket, so the fault points there. tiefe_ falls again only
        // when a bracket closes; after a fault nothing more is read.
        if (++tiefe_ > jsonHoechsteTiefe) {
            return fehler("die Werte sind tiefer als " + std::to_string(jsonHoechsteTiefe) +
                          " Ebenen verschachtelt");
        }
        ++i_;
        // A fresh set for each object lets a name recur in nested or neighbouring objects. Lists
        // use the same loop and leave the set empty.
        std::set<std::string> namen;
        leerraum();
        // Empty objects and lists are settled ahead of the loop, which demands an entry before it
        // accepts the closing bracket.
        if (!ende() && jetzt() == schluss) {
            ++i_;
            --tiefe_;
            return true;
        }
        for (;;) {
            leerraum();
            if (!(this->*eintrag)(namen)) {
                return false;
            }
            leerraum();
            if (ende()) {
                return abbruch();
            }
            if (jetzt() == schluss) {
                ++i_;
                --tiefe_;
                return true;
            }
            if (jetzt() != ',') {
                return fehler("nach einem Eintrag fehlt das Komma oder die schließende Klammer " +
                              inAnfuehrungszeichen(std::string(1, schluss)) + ", dort steht " +
                              gefunden());
            }
            // i_++ hands over the comma's own position and steps past it, so a trailing comma is
            // reported where it stands, not at the bracket.
            if (!nachKomma(i_++, schluss)) {
                return false;
            }
        }
    }

    // After a comma the next entry must follow; a closing bracket there is the trailing comma
    // other formats allow and JSON does not.
    bool nachKomma(std::size_t komma, char schluss) {
        leerraum();
        if (ende()) {
            return abbruch();
        }
        return jetzt() != schluss ||
               fehlerBei(komma, "nach dem letzten Eintrag steht ein Komma zu viel");
    }

    bool objekt() { return folge('}', &Pruefer::paar); }
    bool liste() { return folge(']', &Pruefer::listeneintrag); }
    bool listeneintrag(std::set<std::string>& /*namen*/) { return wert(); }

    bool paar(std::set<std::string>& namen) {
        if (ende()) {
            return abbruch();
        }
        if (jetzt() != '"') {
            return fehler(
                "an dieser Stelle fehlt ein Name in doppelten Anführungszeichen, dort steht " +
                gefunden());
        }
        const std::size_t anfang = i_;
        std::string name;
        if (!text(&name)) {
            return false;
        }
        if (!namen.insert(name).second) {
            return fehlerBei(anfang, "der Name " + inAnfuehrungszeichen(gekuerzt(name)) +
                                         " steht zweimal in einem Objekt");
        }
        leerraum();
        if (ende()) {
            return abbruch();
        }
        if (jetzt() != ':') {
            return fehler("nach dem Namen " + inAnfuehrungszeichen(gekuerzt(name)) +
                          " fehlt der Doppelpunkt, dort steht " + gefunden());
        }
        ++i_;
        leerraum();
        return wert();
    }

    // Reads a text; its characters go to `ziel` where one is given, the escapes read.
    bool text(std::string* ziel) {
        ++i_;
        for (;;) {
            if (ende()) {
                return abbruch();
            }
            const auto c = static_cast<unsigned char>(jetzt());
            if (c == '"') {
                ++i_;
                return true;
            }
            // Both readers move i_ forward whenever they succeed, so the loop comes to an end.
            if (!(c == '\\' ? escape(ziel) : zeichen(ziel))) {
                return false;
            }
        }
    }

    bool zeichen(std::string* ziel) {
        // Has to be asked separately, because a control character is well-formed UTF-8 and would
        // pass the test below.
        if (static_cast<unsigned char>(jetzt()) < 0x20) {
            return fehler("in einem Text steht das Steuerzeichen " +
                          inAnfuehrungszeichen(t_.substr(i_, 1)) +
                          ", das JSON nur als Escape wie \\n oder \\u0001 zulässt");
        }
        const std::size_t laenge = utf8Laenge(t_.substr(i_));
        if (laenge == 0) {
            return fehler("ein Text ist kein gültiges UTF-8, dort steht " + gefunden());
        }
        if (ziel != nullptr) {
            ziel->append(t_.substr(i_, laenge));
        }
        i_ += laenge;
        return true;
    }

    bool escape(std::string* ziel) {
        const std::size_t anfang = i_++;
        if (ende()) {
            return abbruch();
        }
        // The two run in parallel: the place found in the first picks the meaning in the second,
        // so n at index 5 gives the line feed at index 5. An addition must go into both at the
        // same place.
        const std::string_view einfache = "\"\\/bfnrt";
        const std::string_view bedeutung = "\"\\/\b\f\n\r\t";
        if (const auto k = einfache.find(jetzt()); k != std::string_view::npos) {
            if (ziel != nullptr) {
                *ziel += bedeutung[k];
            }
            ++i_;
            return true;
        }
        if (jetzt() != 'u') {
            return fehlerBei(anfang, "ein Text enthält das Escape „\\" + ohneZeichen(gefunden()) +
                                         "“, das JSON nicht kennt");
        }
        ++i_;
        char32_t zeichen = 0;
        if (!vierHex(anfang, zeichen)) {
            return false;
        }
        // A pair of escapes for a character beyond U+FFFF is one character.
        if (zeichen >= 0xD800 && zeichen <= 0xDBFF && t_.substr(i_, 2) == "\\u") {
            const std::size_t zweites = i_;
            i_ += 2;
            char32_t tief = 0;
            if (!vierHex(zweites, tief)) {
                return false;
            }
            if (tief >= 0xDC00 && tief <= 0xDFFF) {
                zeichen = 0x10000 + ((zeichen - 0xD800) << 10) + (tief - 0xDC00);
            } else {
                // The second escape is no second half but a character of its own; going back lets
                // text read it in its next round.
                i_ = zweites;
            }
        }
        if (ziel != nullptr) {
            haengeUtf8An(*ziel, zeichen);
        }
        return true;
    }

    // Appends four digits to wert, which must come in as 0: 00E9 gives 14 * 16 + 9 = 233. A text
    // ending among them is cut off; any other character is a fault at the start of the escape.
    bool vierHex(std::size_t anfang, char32_t& wert) {
        for (int n = 0; n < 4; ++n, ++i_) {
            if (ende()) {
                return abbruch();
            }
            const int h = hexwert(jetzt());
            if (h < 0) {
                return fehlerBei(anfang,
                                 "nach „\\u“ stehen in einem Text nicht vier Hexadezimalziffern");
            }
            wert = wert * 16 + static_cast<char32_t>(h);
        }
        return true;
    }

    // The whole run of what may belong to a number is taken, so that "0x1" or "1.e5" is named
    // as one number written wrong.
    bool zahl() {
        const std::size_t anfang = i_;
        while (!ende() && (istZiffer(jetzt()) || istBuchstabe(jetzt()) || jetzt() == '.' ||
                           jetzt() == '+' || jetzt() == '-')) {
            ++i_;
        }
        const std::string_view z = t_.substr(anfang, i_ - anfang);
        const auto grund = zahlfehler(z);
        if (!grund) {
            return darstellbar(z) ||
                   fehlerBei(anfang, "die Zahl " + inAnfuehrungszeichen(gekuerzt(z)) +
                                         " liegt jenseits dessen, was eine Zahl fassen kann");
        }
        // Applies only if the text ends here and its last character calls for more. "1.e5" at the
        // end stays a spelling fault, since it ends in a digit.
        if (ende() && std::string_view("-+.eE").find(z.back()) != std::string_view::npos) {
            return abbruch(); // "-2.5e" at the end is a number cut off
        }
        return fehlerBei(anfang, "die Zahl " + inAnfuehrungszeichen(gekuerzt(z)) + " " + *grund);
    }

    bool wort() {
        const std::size_t anfang = i_;
        while (!ende() && (istBuchstabe(jetzt()) || istZiffer(jetzt()) || jetzt() == '_')) {
            ++i_;
        }
        const std::string_view w = t_.substr(anfang, i_ - anfang);
        if (w == "true" || w == "false" || w == "null") {
            return true;
        }
        for (const std::string_view bekannt : {"true", "false", "null"}) {
            // The beginning of a known word at the very end, such as "tru", counts as cut off,
            // while "tru]" holds an unknown word.
            if (ende() && bekannt.starts_with(w)) {
                return abbruch();
            }
        }
        return fehlerBei(anfang, "das Wort " + inAnfuehrungszeichen(gekuerzt(w)) +
                                     " kennt JSON nicht (nur true, false und null)");
    }

    std::string_view t_;
    std::size_t i_ = 0;
    int tiefe_ = 0;
};

Jsonfehler verortet(std::string_view text, const Befund& befund) {
    Jsonfehler fehler{befund.grund, 1, 1, befund.abgebrochen};
    for (std::size_t i = 0; i < befund.stelle && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++fehler.zeile;
            fehler.spalte = 1;
        } else if (!istFolgebyte(static_cast<unsigned char>(text[i]))) {
            ++fehler.spalte;
        }
    }
    return fehler;
}

} // namespace

std::optional<Jsonfehler> pruefeJson(std::string_view text) {
    Pruefer pruefer(text);
    if (pruefer.pruefe()) {
        return std::nullopt;
    }
    // befund is set here, since each way to false in Pruefer goes through fehlerBei or abbruch.
    return verortet(text, *pruefer.befund);
}

// Cuts where the character after the permitted ones begins, so none is split and a text of just
// that length stays whole: with 3, "abcd" becomes "abc…" and "abc" is unchanged.
std::string gekuerzt(std::string_view text, std::size_t zeichen) {
    std::size_t gezaehlt = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!istFolgebyte(static_cast<unsigned char>(text[i])) && gezaehlt++ == zeichen) {
            return std::string(text.substr(0, i)) + "\xE2\x80\xA6";
        }
    }
    return std::string(text);
}

} // namespace rosette
