/*
 * Writes a recording as SVG text in two passes over its operations. The first grows a Rahmen
 * around the client area and what is drawn, which kopf needs for the view box before an element
 * can be written. The second appends one element per operation in recorded order, so later ones
 * paint over earlier ones. Both passes must leave out the same lines and use the same measured
 * text widths, or the view box would not fit its contents.
 */
#include "aufzeichnung_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace rosette {

namespace {

// The font size as a share of the line height, and where the baseline sits below the top.
constexpr float schriftAnteil = 0.75f;
constexpr float grundlinieAnteil = 0.8f;

struct Rahmen {
    float links, oben, rechts, unten;

    // A point with a NaN or infinite coordinate is dropped whole, since an infinite side would
    // leave the view box without a usable size.
    void umfasse(float x, float y) {
        if (!std::isfinite(x) || !std::isfinite(y)) {
            return;
        }
        links = std::min(links, x);
        oben = std::min(oben, y);
        rechts = std::max(rechts, x);
        unten = std::max(unten, y);
    }
};

// Shortest text that reads back as the same float.
std::string zahl(float wert) {
    // The shortest form of a float fits well within 32 characters. to_chars writes a decimal point
    // whatever the locale, as SVG needs, and no terminating null, hence the pointer pair.
    char puffer[32];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return std::string(puffer, ergebnis.ptr);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "Höhe" has five bytes but
// gives 4.
std::size_t zeichenanzahl(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Quotes are escaped as well because kopf also puts attribute values through this.
std::string xmlText(const std::string& text) {
    std::string ergebnis;
    for (const char c : text) {
        switch (c) {
        case '&':
            ergebnis += "&amp;";
            break;
        case '<':
            ergebnis += "&lt;";
            break;
        case '>':
            ergebnis += "&gt;";
            break;
        case '"':
            ergebnis += "&quot;";
            break;
        default:
            ergebnis += c;
        }
    }
    return ergebnis;
}

// A measuring function wins over the estimate. Without one, 10 characters at the default 0.6 and a
// line height of 20 come to 120 pixels.
float textbreite(const TextOperation& t, float zeilenhoehe, const SvgOptionen& o) {
    if (o.textbreite) {
        return o.textbreite(t);
    }
    return static_cast<float>(zeichenanzahl(t.text)) * o.zeichenbreite * zeilenhoehe;
}

bool endlich(const LinienOperation& l) {
    return std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2);
}

Rahmen zeichnungsrahmen(const Aufzeichnung& a, const SvgOptionen& o) {
    const float unendlich = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first finite point sets all four sides. With none, links stays
    // above rechts, which umfassenderRahmen takes as nothing drawn.
    Rahmen r{unendlich, unendlich, -unendlich, -unendlich};
    for (const Zeichenoperation& op : a.operationen()) {
        if (const auto* l = std::get_if<LinienOperation>(&op)) {
            // A line with one bad end is left out whole, as aufzeichnungAlsSvg does not write it;
            // its good end must not widen the view.
            if (endlich(*l)) {
                r.umfasse(l->x1, l->y1);
                r.umfasse(l->x2, l->y2);
            }
        } else if (const auto* t = std::get_if<TextOperation>(&op)) {
            r.umfasse(t->x, t->y);
            r.umfasse(t->x + textbreite(*t, a.zeilenhoehe(), o), t->y + a.zeilenhoehe());
        }
    }
    return r;
}

// The client area is always in view; the margin goes around what is drawn, and around the
// client area only where its outline is drawn, so that a picture of a drawing that stays inside
// the window is exactly the window's size.
Rahmen umfassenderRahmen(const Aufzeichnung& a, const SvgOptionen& o) {
    const float fensterRand = o.fensterUmriss ? o.rand : 0;
    // With the defaults the frame runs from -10 to 802 across; a line reaching x = 900 then moves
    // the right side to 910.
    Rahmen r{0, 0, o.fensterBreite, o.fensterHoehe};
    r.umfasse(-fensterRand, -fensterRand);
    r.umfasse(o.fensterBreite + fensterRand, o.fensterHoehe + fensterRand);
    const Rahmen z = zeichnungsrahmen(a, o);
    if (z.links <= z.rechts) {
        r.umfasse(z.links - o.rand, z.oben - o.rand);
        r.umfasse(z.rechts + o.rand, z.unten + o.rand);
    }
    return r;
}

std::string farbe(const Farbe& f) {
    return "rgb(" + std::to_string(f.rot) + "," + std::to_string(f.gruen) + "," +
           std::to_string(f.blau) + ")";
}

std::string linie(const LinienOperation& l) {
    return "<line x1=\"" + zahl(l.x1) + "\" y1=\"" + zahl(l.y1) + "\" x2=\"" + zahl(l.x2) +
           "\" y2=\"" + zahl(l.y2) + "\" stroke=\"" + farbe(l.farbe) + "\" stroke-width=\"" +
           zahl(l.breite) + "\"/>\n";
}

std::string text(const TextOperation& t, float zeilenhoehe, const SvgOptionen& o) {
    // SVG places text by its baseline, so the recorded top is moved down: at line height 20
    // without font measures, y = 100 becomes 116 and the font size is 15.
    const float oberlaenge = o.oberlaenge > 0 ? o.oberlaenge : grundlinieAnteil * zeilenhoehe;
    const float groesse = o.schriftgroesse > 0 ? o.schriftgroesse : schriftAnteil * zeilenhoehe;
    const std::string breite = o.textbreite ? " textLength=\"" + zahl(o.textbreite(t)) +
                                                  "\" lengthAdjust=\"spacingAndGlyphs\""
                                            : "";
    return "<text x=\"" + zahl(t.x) + "\" y=\"" + zahl(t.y + oberlaenge) + "\" font-size=\"" +
           zahl(groesse) + "\"" + (t.fett ? " font-weight=\"bold\"" : "") + breite + ">" +
           xmlText(t.text) + "</text>\n";
}

std::string umriss(const SvgOptionen& o) {
    return "<rect x=\"0\" y=\"0\" width=\"" + zahl(o.fensterBreite) + "\" height=\"" +
           zahl(o.fensterHoehe) +
           "\" fill=\"none\" stroke=\"rgb(160,160,160)\" stroke-dasharray=\"4 4\"/>\n";
}

// Width and height equal the view box, so one user unit is one pixel of the window.
std::string kopf(const Rahmen& r, const SvgOptionen& o) {
    // The background starts at the frame's corner, which may lie left of or above 0, and the
    // outline comes after it so as not to be covered.
    const std::string breite = zahl(r.rechts - r.links);
    const std::string hoehe = zahl(r.unten - r.oben);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           breite + "\" height=\"" + hoehe + "\" viewBox=\"" + zahl(r.links) + " " + zahl(r.oben) +
           " " + breite + " " + hoehe + "\" font-family=\"" + xmlText(o.schriftfamilie) +
           "\" xml:space=\"preserve\">\n" + "<rect x=\"" + zahl(r.links) + "\" y=\"" +
           zahl(r.oben) + "\" width=\"" + breite + "\" height=\"" + hoehe + "\" fill=\"" +
           xmlText(o.hintergrund) + "\"/>\n" + (o.fensterUmriss ? umriss(o) : "");
}

} // namespace

std::string aufzeichnungAlsSvg(const Aufzeichnung& aufzeichnung, const SvgOptionen& optionen) {
    std::string svg = kopf(umfassenderRahmen(aufzeichnung, optionen), optionen);
    for (const Zeichenoperation& op : aufzeichnung.operationen()) {
        if (const auto* l = std::get_if<LinienOperation>(&op)) {
            svg += endlich(*l) ? linie(*l) : ""; // not drawn in the window either
        } else if (const auto* t = std::get_if<TextOperation>(&op)) {
            svg += text(*t, aufzeichnung.zeilenhoehe(), optionen);
        }
    }
    return svg + "</svg>\n";
}

} // namespace rosette
