#pragma once

#include "zeichnung/textschaetzung.h"
#include "zeichnung/zeichnung.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// Whether a page's texts stand clear of each other and of its lines, read from the drawing
// alone: every text's box as the core estimates it against every other text's box and against
// every stroked segment of the same page. Fills (a coloured face, a number's halo) are not lines.
namespace rosette::kollision {

// The estimate is wider and taller than any glyph is set (its box runs from the ascent to the
// descent line, and the advance is rounded up); a box is shrunk by this share of its height
// before it is tested, so that a text set just above a rule or on the next table line does not
// count, while a line through its letters does.
constexpr double kastenschwund = 0.12;

struct Kasten {
    double links, oben, rechts, unten;
};

inline Kasten pruefkasten(const Text& t) {
    const Rechteck r = geschaetzterTextkasten(t);
    const double s = kastenschwund * r.hoehe;
    return {r.links + s, r.oben + s, r.rechts() - s, r.unten() - s};
}

inline bool ueberlappen(const Kasten& a, const Kasten& b) {
    return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

// Liang–Barsky: whether any part of the segment from a to b lies inside the box.
inline bool schneidet(const Kasten& k, Zeichenpunkt a, Zeichenpunkt b) {
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - k.links, k.rechts - a.x, a.y - k.oben, k.unten - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 >= t1) {
            return false;
        }
    }
    return true;
}

struct Strecke {
    Zeichenpunkt a, b;
};

inline std::vector<Strecke> strecken(const Zeichnung& z) {
    std::vector<Strecke> alle;
    fuerJedenLinienzug(z, [&](const Linienzug& l) {
        if (!l.strich || l.punkte.empty()) {
            return;
        }
        for (std::size_t i = 0; i + 1 < l.punkte.size(); ++i) {
            alle.push_back({l.punkte[i], l.punkte[i + 1]});
        }
        if (l.geschlossen) {
            alle.push_back({l.punkte.back(), l.punkte.front()});
        }
    });
    return alle;
}

inline std::string kurz(const Text& t) {
    std::ostringstream s;
    s << '"' << t.text << "\" at (" << t.ort.x << ", " << t.ort.y << ")";
    return s.str();
}

inline std::vector<Text> sichtbareTexte(const Zeichnung& z) {
    std::vector<Text> texte;
    fuerJedenText(z, [&](const Text& t) {
        if (t.text.find_first_not_of(' ') != std::string::npos) {
            texte.push_back(t);
        }
    });
    return texte;
}

// Every collision of a text of `gepruefte` (a part of the page, or all of it) with another text
// or a line of the page, one line each; empty when they stand clear. Blank texts take no room.
inline std::vector<std::string> kollisionen(const Zeichnung& seite, const Zeichnung& gepruefte) {
    const std::vector<Text> alle = sichtbareTexte(seite);
    std::vector<Kasten> kaesten;
    for (const Text& t : alle) {
        kaesten.push_back(pruefkasten(t));
    }
    const std::vector<Strecke> linien = strecken(seite);
    std::vector<std::string> gefunden;
    std::vector<bool> gemeldet(alle.size(), false);
    for (const Text& t : sichtbareTexte(gepruefte)) {
        const Kasten k = pruefkasten(t);
        bool selbst = false; // the text itself is on the page once
        for (std::size_t j = 0; j < alle.size(); ++j) {
            if (!selbst && alle[j] == t) {
                selbst = true;
                gemeldet[j] = true;
                continue;
            }
            if (!gemeldet[j] && ueberlappen(k, kaesten[j])) {
                gefunden.push_back(kurz(t) + " over " + kurz(alle[j]));
            }
        }
        const auto linie = std::find_if(linien.begin(), linien.end(),
                                        [&](const Strecke& s) { return schneidet(k, s.a, s.b); });
        if (linie != linien.end()) {
            std::ostringstream s;
            s << kurz(t) << " crossed by the line (" << linie->a.x << ", " << linie->a.y << ")–("
              << linie->b.x << ", " << linie->b.y << ")";
            gefunden.push_back(s.str());
        }
    }
    return gefunden;
}

inline std::vector<std::string> kollisionen(const Zeichnung& seite) {
    return kollisionen(seite, seite);
}

} // namespace rosette::kollision
