#include "textschaetzung.h"

#include <array>
#include <string>

namespace rosette {

namespace {

// Advance widths of the printable ASCII characters in thousandths of an em, from space to '~',
// as Arial (and so Liberation Sans) sets them.
constexpr std::array<int, 95> asciiBreiten{
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // ' '…'/'
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // '0'…'?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // '@'…'O'
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // 'P'…'_'
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // '`'…'o'
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};     // 'p'…'~'

// Outside ASCII the program writes umlauts, ß, ×, –, quotation marks and arrows; none is
// wider than an em. The arrows up and down that name a page's neighbours above and below are
// half an em, and are counted so, lest every such name be taken a third wider than it is.
constexpr int breiteAusserhalbAscii = 1000;
struct Zeichenbreite {
    char32_t zeichen;
    int breite;
};
constexpr std::array<Zeichenbreite, 2> schmaleZeichen{{{U'\u2191', 500}, {U'\u2193', 500}}};
constexpr double fettZuschlag = 1.1; // Arial Bold runs up to a tenth wider than regular
constexpr double sicherheit = 1.02;  // rounding of the face's own metrics
constexpr double oberlaenge = 0.906; // ascent and descent of the face in ems, rounded up
constexpr double unterlaenge = 0.213;

// The code point of the UTF-8 sequence that starts at `i`, and where the next one starts.
char32_t zeichenAb(const std::string& text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i++]);
    const int folgebytes = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t z = folgebytes == 0 ? b : b & (0x3F >> folgebytes);
    for (int k = 0; k < folgebytes && i < text.size(); ++k) {
        z = (z << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return z;
}

int breiteAusserhalb(char32_t z) {
    for (const Zeichenbreite& s : schmaleZeichen) {
        if (s.zeichen == z) {
            return s.breite;
        }
    }
    return breiteAusserhalbAscii;
}

double tausendstelEm(const std::string& text) {
    double summe = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t z = zeichenAb(text, i);
        if (z >= 0x20 && z < 0x7F) {
            summe += asciiBreiten[z - 0x20];
        } else if (z >= 0x80) {
            summe += breiteAusserhalb(z);
        }
    }
    return summe;
}

} // namespace

Textmass geschaetztesTextmass(const Text& text) {
    const double g = text.groesse;
    const double zuschlag = istFett(text.rolle) ? fettZuschlag : 1.0;
    return {g, oberlaenge * g, unterlaenge * g,
            tausendstelEm(text.text) / 1000 * g * zuschlag * sicherheit};
}

Rechteck geschaetzterTextkasten(const Text& text) {
    const Textmass mass = geschaetztesTextmass(text);
    const Zeichenpunkt anfang = grundlinienanfang(text, mass);
    return {anfang.x, anfang.y - mass.oberlaenge, mass.breite, mass.oberlaenge + mass.unterlaenge};
}

} // namespace rosette
