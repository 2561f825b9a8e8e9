/*
 * Turns a drawing into the text of one SVG document, appending piece by piece to a single string.
 * alsSvg builds a short-lived writer that puts down the head and then walks the groups
 * recursively, a group's own elements before its subgroups, so that what comes later paints over
 * what came before. Free text is escaped on its way in, since the function that joins attributes
 * copies values as they are. The ids given out so far are shared by the whole walk, which keeps
 * them unique in the document.
 */
#include "svg_schreiber.h"

#include "text/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string_view>

namespace rosette {

namespace {

constexpr double millimeterProZentimeter = 10;

// The code point of the well-formed UTF-8 sequence at `i` and its length in bytes; a broken
// sequence reads as one byte of U+FFFD.
struct Zeichen {
    char32_t punkt = 0xFFFD;
    std::size_t laenge = 1;
};

// The fallback's length of 1 lets callers add the length unconditionally and still get past broken
// input.
Zeichen leseZeichen(std::string_view s, std::size_t i) {
    const auto z = leseUtf8(s.substr(i));
    return z ? Zeichen{z->codepunkt, z->laenge} : Zeichen{};
}

// Characters XML 1.0 cannot hold are left out, broken UTF-8 becomes U+FFFD, so that a name a
// maker typed can never make the file unreadable.
std::string xmlText(std::string_view s) {
    std::string ergebnis;
    for (std::size_t i = 0; i < s.size();) {
        const Zeichen z = leseZeichen(s, i);
        i += z.laenge;
        const char32_t p = z.punkt;
        if (p == '&') {
            ergebnis += "&amp;";
        } else if (p == '<') {
            ergebnis += "&lt;";
        } else if (p == '>') {
            ergebnis += "&gt;";
        } else if (p == '"') {
            // Needed because the result also fills attribute values, which attribut puts between
            // double quotes; an apostrophe may therefore stay as it is.
            ergebnis += "&quot;";
        } else if (p >= 0x20 ? p != 0xFFFE && p != 0xFFFF : p == '\t' || p == '\n') {
            // Reached by tab, newline and code points from U+0020 on, except U+FFFE and U+FFFF.
            // The other control characters, carriage return among them, match no branch and
            // vanish.
            haengeUtf8An(ergebnis, p);
        }
    }
    return ergebnis;
}

// The gaps at U+00D7, U+00F7 and U+037E are signs that lie among letters. The colon is missing
// too, though XML allows it, so "a:b" becomes the id "a_b" and cannot pass for a namespace prefix.
bool beginntName(char32_t p) {
    return (p >= 'A' && p <= 'Z') || (p >= 'a' && p <= 'z') || p == '_' ||
           (p >= 0xC0 && p <= 0x2FF && p != 0xD7 && p != 0xF7) ||
           (p >= 0x370 && p <= 0x1FFF && p != 0x37E) || p == 0x200C || p == 0x200D ||
           (p >= 0x2070 && p <= 0x218F) || (p >= 0x2C00 && p <= 0x2FEF) ||
           (p >= 0x3001 && p <= 0xD7FF) || (p >= 0xF900 && p <= 0xFDCF) ||
           (p >= 0xFDF0 && p <= 0xFFFD) || (p >= 0x10000 && p <= 0xEFFFF);
}

bool imName(char32_t p) {
    return beginntName(p) || p == '-' || p == '.' || (p >= '0' && p <= '9') || p == 0xB7 ||
           (p >= 0x300 && p <= 0x36F) || p == 0x203F || p == 0x2040;
}

// An XML id for a group's name: what XML allows in a name is kept, everything else becomes "_",
// and a name that may not start as it does gets "_" before it.
std::string alsKennung(std::string_view name) {
    std::string kennung;
    for (std::size_t i = 0; i < name.size();) {
        const Zeichen z = leseZeichen(name, i);
        i += z.laenge;
        const bool erstes = kennung.empty();
        // Only a character allowed later but not at the start needs the extra "_": "1a" gives
        // "_1a", while a leading space is itself replaced, so " a" gives "_a" and not "__a".
        if (erstes && !beginntName(z.punkt) && imName(z.punkt)) {
            kennung += '_';
        }
        haengeUtf8An(kennung, imName(z.punkt) ? z.punkt : U'_');
    }
    return kennung.empty() ? "_" : kennung;
}

// Writes one drawing; every length goes through `zahl`, which turns the drawing's unit into the
// file's.
class Svgtext {
public:
    // faktor_ reads einheit_, which works because members are initialised in the order of their
    // declaration and einheit_ is declared first.
    Svgtext(const Zeichnung& zeichnung, const Svgvorlage& vorlage)
        : vorlage_(vorlage), einheit_(zeichnung.einheit),
          faktor_(einheit_ == Einheit::zentimeter ? millimeterProZentimeter : 1) {}

    std::string schreibe(const Zeichnung& zeichnung) {
        kopf();
        inhalt(zeichnung.inhalt, 1, true);
        text_ += "</svg>\n";
        // Moving the text out leaves the writer spent, with its ids still taken: one writer serves
        // one call.
        return std::move(text_);
    }

private:
    // Ten-thousandths of the file's unit are finer than any printer or screen; trailing zeros
    // only lengthen the file.
    std::string zahl(double wert) const {
        char puffer[64];
        const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert * faktor_,
                                        std::chars_format::fixed, 4);
        std::string text(puffer, ende.ptr);
        // Stops once the point itself has gone, so zeros before it are kept: 10 cm gives
        // "100.0000" and then "100", 0.25 cm gives "2.5000" and then "2.5".
        while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
            text.pop_back();
        }
        // A tiny negative value such as -0.000001 rounds to "-0.0000" and is trimmed to "-0".
        return text == "-0" ? "0" : text;
    }

    std::string attribut(std::string_view name, std::string_view wert) const {
        return " " + std::string(name) + "=\"" + std::string(wert) + "\"";
    }

    void kopf() {
        const Rechteck& s = vorlage_.sicht;
        // Only width and height carry the unit; the view box takes plain numbers. As both come
        // from the same values, one user unit is one millimetre: a view 21 cm wide gives the width
        // "210mm" and a view box 210 wide.
        const std::string masseinheit = einheit_ == Einheit::zentimeter ? "mm" : "";
        text_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
        text_ += attribut("xmlns", "http://www.w3.org/2000/svg");
        text_ += attribut("xmlns:inkscape", "http://www.inkscape.org/namespaces/inkscape");
        text_ += attribut("version", "1.1");
        text_ += attribut("width", zahl(s.breite) + masseinheit);
        text_ += attribut("height", zahl(s.hoehe) + masseinheit);
        text_ += attribut("viewBox", zahl(s.links) + " " + zahl(s.oben) + " " + zahl(s.breite) +
                                         " " + zahl(s.hoehe));
        text_ += attribut("font-family", xmlText(vorlage_.schriftfamilie)) + ">\n";
        if (!vorlage_.titel.empty()) {
            text_ += " <title>" + xmlText(vorlage_.titel) + "</title>\n";
        }
        if (vorlage_.hintergrund) {
            text_ += " <rect" + attribut("x", zahl(s.links)) + attribut("y", zahl(s.oben)) +
                     attribut("width", zahl(s.breite)) + attribut("height", zahl(s.hoehe)) +
                     attribut("fill", alsHex(*vorlage_.hintergrund)) + "/>\n";
        }
    }

    void inhalt(const Gruppe& gruppe, int tiefe, bool oberste) {
        const std::string einzug(static_cast<std::size_t>(tiefe), ' ');
        for (const Element& element : gruppe.elemente) {
            if (const auto* linie = std::get_if<Linienzug>(&element)) {
                linienzug(*linie, einzug);
            } else {
                schreibeText(std::get<Text>(element), einzug);
            }
        }
        for (const Gruppe& g : gruppe.gruppen) {
            // The id may differ from the group's name, so the label carries the name itself. A
            // deeper group stays visible even if its name is listed as hidden.
            text_ += einzug + "<g" + attribut("id", eindeutig(g.name)) +
                     (oberste ? attribut("inkscape:groupmode", "layer") : "") +
                     attribut("inkscape:label", xmlText(g.name)) +
                     (oberste && istVersteckt(g.name) ? attribut("style", "display:none") : "") +
                     ">\n";
            inhalt(g, tiefe + 1, false);
            text_ += einzug + "</g>\n";
        }
    }

    bool istVersteckt(const std::string& name) const {
        return std::find(vorlage_.versteckt.begin(), vorlage_.versteckt.end(), name) !=
               vorlage_.versteckt.end();
    }

    // insert tells whether the id was new, so the loop tests and reserves in one step. Groups
    // "Ring 1" and "Ring_1" both reduce to "Ring_1"; the second is written as "Ring_1-2".
    std::string eindeutig(std::string_view name) {
        const std::string kennung = alsKennung(name);
        std::string ergebnis = kennung;
        for (int n = 2; !vergeben_.insert(ergebnis).second; ++n) {
            ergebnis = kennung + "-" + std::to_string(n);
        }
        return ergebnis;
    }

    void linienzug(const Linienzug& l, const std::string& einzug) {
        if (!endlich(l)) {
            return;
        }
        std::string punkte;
        for (const Zeichenpunkt& p : l.punkte) {
            punkte += (punkte.empty() ? "" : " ") + zahl(p.x) + "," + zahl(p.y);
        }
        if (punkte.empty()) {
            return;
        }
        text_ += einzug + (l.geschlossen ? "<polygon" : "<polyline") + attribut("points", punkte);
        // On every element rather than inherited, as some plotter programs read no inheritance.
        text_ += attribut("fill", l.fuellung ? alsHex(*l.fuellung) : "none");
        text_ += l.strich ? strich(*l.strich) : attribut("stroke", "none");
        text_ += "/>\n";
    }

    std::string strich(const Strich& s) const {
        std::string a =
            attribut("stroke", alsHex(s.farbe)) + attribut("stroke-width", zahl(s.breite));
        std::string striche;
        // The pattern is asked for in the drawing's unit and scaled by zahl like other lengths. An
        // empty pattern means a solid line and writes no attribute.
        for (const double laenge : strichmuster(s.art, einheit_)) {
            striche += (striche.empty() ? "" : " ") + zahl(laenge);
        }
        if (!striche.empty()) {
            a += attribut("stroke-dasharray", striche);
        }
        if (s.ende == Linienende::ueberstehend) {
            a += attribut("stroke-linecap", "square");
        }
        return a;
    }

    // Placed by the same measures as on screen and paper. A centred text is also anchored in
    // the middle, so that it stays centred where a viewer substitutes another face.
    void schreibeText(const Text& t, const std::string& einzug) {
        const Textmass mass = vorlage_.textmesser(t);
        const Zeichenpunkt anfang = grundlinienanfang(t, mass);
        const bool mitte = t.anker == Anker::mitte;
        if (!std::isfinite(anfang.x) || !std::isfinite(anfang.y)) {
            return;
        }
        // xml:space keeps leading and repeated spaces, which a viewer would otherwise collapse.
        // The y is the computed baseline for either kind of anchor; only x switches to the text's
        // own place.
        text_ += einzug + "<text" + attribut("xml:space", "preserve") +
                 attribut("x", zahl(mitte ? t.ort.x : anfang.x)) + attribut("y", zahl(anfang.y)) +
                 attribut("font-size", zahl(mass.groesse));
        if (istFett(t.rolle)) {
            text_ += attribut("font-weight", "bold");
        }
        if (mitte) {
            text_ += attribut("text-anchor", "middle");
        }
        // The viewer stretches or squeezes glyphs and gaps to the measured width; without a
        // positive width there is nothing to fit to.
        if (mass.breite > 0) {
            text_ += attribut("textLength", zahl(mass.breite)) +
                     attribut("lengthAdjust", "spacingAndGlyphs");
        }
        if (t.farbe != Farbe{}) {
            text_ += attribut("fill", alsHex(t.farbe));
        }
        text_ += ">" + xmlText(t.text) + "</text>\n";
    }

    const Svgvorlage& vorlage_;
    Einheit einheit_;
    double faktor_;
    std::set<std::string> vergeben_;
    std::string text_;
};

} // namespace

std::string alsSvg(const Zeichnung& zeichnung, const Svgvorlage& vorlage) {
    return Svgtext(zeichnung, vorlage).schreibe(zeichnung);
}

} // namespace rosette
