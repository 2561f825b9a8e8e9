/*
 * Keeps account of the space already taken on a drawing and clips segments against rectangles. The
 * constructor enters the stroked lines of the drawing into a grid; later calls of belege() add
 * lines to the grid and text boxes to a plain list. A box is tested against the lines listed in
 * its cells and against the whole box list, a segment against the boxes alone. One clipping
 * routine serves both the hit test and the cutting of gaps into a line. Nothing is reserved by
 * asking frei(), so a caller has to follow it with belege().
 */
#include "textplaetze.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace rosette {

namespace {

// Strict comparisons: boxes that share just an edge do not overlap and may stand side by side.
bool ueberlappen(const Rechteck& a, const Rechteck& b) {
    return a.links < b.rechts() && b.links < a.rechts() && a.oben < b.unten() && b.oben < a.unten();
}

bool innerhalb(const Rechteck& innen, const Rechteck& aussen) {
    return innen.links >= aussen.links && innen.oben >= aussen.oben &&
           innen.rechts() <= aussen.rechts() && innen.unten() <= aussen.unten();
}

Rechteck streckenkasten(Zeichenpunkt a, Zeichenpunkt b) {
    const double links = std::min(a.x, b.x);
    const double oben = std::min(a.y, b.y);
    return {links, oben, std::max(a.x, b.x) - links, std::max(a.y, b.y) - oben};
}

} // namespace

Rechteck vergroessert(const Rechteck& r, double um) {
    return {r.links - um, r.oben - um, r.breite + 2 * um, r.hoehe + 2 * um};
}

namespace {

// The part a + t (b - a), von ≤ t ≤ bis, of the segment inside the rectangle, clipped side by
// side (Liang and Barsky); none where it misses the inside.
std::optional<std::pair<double, double>> innerhalbTeil(const Rechteck& r, Zeichenpunkt a,
                                                       Zeichenpunkt b) {
    // One entry per side, in the order left, right, top, bottom; a negative `d` means the segment
    // enters across that side, a positive one that it leaves. For x from 0 to 10 and a level
    // segment from x = -5 to 15 at mid-height, the left side gives t = -5 / -20 = 0.25 and the
    // right 15 / 20 = 0.75.
    const double d[] = {a.x - b.x, b.x - a.x, a.y - b.y, b.y - a.y};
    const double rand[] = {a.x - r.links, r.rechts() - a.x, a.y - r.oben, r.unten() - a.y};
    double von = 0;
    double bis = 1;
    for (int i = 0; i < 4; ++i) {
        if (d[i] == 0) {
            // Parallel to this side: on the edge or beyond it the segment misses, so a line
            // running along a box's edge does not hit it.
            if (rand[i] <= 0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = rand[i] / d[i];
        (d[i] < 0 ? von : bis) = d[i] < 0 ? std::max(von, t) : std::min(bis, t);
        if (von >= bis) {
            return std::nullopt;
        }
    }
    return std::pair{von, bis};
}

} // namespace

bool trifft(const Rechteck& r, Zeichenpunkt a, Zeichenpunkt b) {
    return innerhalbTeil(r, a, b).has_value();
}

std::vector<std::pair<Zeichenpunkt, Zeichenpunkt>>
unterbrochen(Zeichenpunkt a, Zeichenpunkt b, const std::vector<Rechteck>& kaesten) {
    std::vector<std::pair<double, double>> luecken;
    for (const Rechteck& k : kaesten) {
        if (const auto teil = innerhalbTeil(k, a, b)) {
            luecken.push_back(*teil);
        }
    }
    // In order of their start the gaps can be merged in one pass, `ab` being how far the segment
    // is dealt with.
    std::sort(luecken.begin(), luecken.end());
    const auto punkt = [&](double t) {
        return Zeichenpunkt{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    };
    std::vector<std::pair<Zeichenpunkt, Zeichenpunkt>> stuecke;
    double ab = 0;
    for (const auto& [von, bis] : luecken) {
        if (von > ab) {
            stuecke.push_back({punkt(ab), punkt(von)});
        }
        // A gap may lie within an earlier one: 0.2–0.8 and 0.3–0.5 leave the pieces 0–0.2 and
        // 0.8–1.
        ab = std::max(ab, bis);
    }
    if (ab < 1) {
        stuecke.push_back({punkt(ab), punkt(1)});
    }
    return stuecke;
}

// `zelle` must be greater than zero. An area smaller than a cell still gets one column and one
// row, so the grid is not empty.
Textplaetze::Textplaetze(const Zeichnung& unterlage, const Rechteck& bereich, double zelle)
    : bereich_(bereich), zelle_(zelle),
      spalten_(std::max(1, static_cast<int>(std::ceil(bereich.breite / zelle)))),
      reihen_(std::max(1, static_cast<int>(std::ceil(bereich.hoehe / zelle)))),
      zellen_(static_cast<std::size_t>(spalten_) * static_cast<std::size_t>(reihen_)) {
    fuerJedenLinienzug(unterlage, [&](const Linienzug& l) {
        if (!l.strich || !endlich(l) || l.punkte.empty()) {
            return;
        }
        for (std::size_t i = 0; i + 1 < l.punkte.size(); ++i) {
            belege(l.punkte[i], l.punkte[i + 1]);
        }
        if (l.geschlossen) {
            belege(l.punkte.back(), l.punkte.front());
        }
    });
}

std::vector<std::size_t>& Textplaetze::zellenliste(int spalte, int reihe) {
    return zellen_[static_cast<std::size_t>(reihe) * static_cast<std::size_t>(spalten_) +
                   static_cast<std::size_t>(spalte)];
}

void Textplaetze::fuerJedeZelle(const Rechteck& kasten, auto&& f) const {
    const auto index = [&](double wert, double anfang, int anzahl) {
        // Clamping sends whatever sticks out of the area to the border cells, so the indices stay
        // valid.
        return std::clamp(static_cast<int>(std::floor((wert - anfang) / zelle_)), 0, anzahl - 1);
    };
    const int s1 = index(kasten.rechts(), bereich_.links, spalten_);
    const int r1 = index(kasten.unten(), bereich_.oben, reihen_);
    for (int r = index(kasten.oben, bereich_.oben, reihen_); r <= r1; ++r) {
        for (int s = index(kasten.links, bereich_.links, spalten_); s <= s1; ++s) {
            f(s, r);
        }
    }
}

bool Textplaetze::frei(const Rechteck& kasten) const {
    if (!innerhalb(kasten, bereich_)) {
        return false;
    }
    bool getroffen = false;
    fuerJedeZelle(kasten, [&](int s, int r) {
        for (const std::size_t i :
             zellen_[static_cast<std::size_t>(r) * static_cast<std::size_t>(spalten_) +
                     static_cast<std::size_t>(s)]) {
            getroffen = getroffen || trifft(kasten, strecken_[i].a, strecken_[i].b);
        }
    });
    return !getroffen && std::none_of(kaesten_.begin(), kaesten_.end(),
                                      [&](const Rechteck& k) { return ueberlappen(k, kasten); });
}

bool Textplaetze::frei(Zeichenpunkt a, Zeichenpunkt b) const {
    return std::none_of(kaesten_.begin(), kaesten_.end(),
                        [&](const Rechteck& k) { return trifft(k, a, b); });
}

void Textplaetze::belege(const Rechteck& kasten) {
    kaesten_.push_back(kasten);
}

void Textplaetze::belege(Zeichenpunkt a, Zeichenpunkt b) {
    const Rechteck k = streckenkasten(a, b);
    // A segment wholly outside cannot meet an allowed box; without this check the clamping would
    // list it in the border cells.
    if (k.rechts() < bereich_.links || k.links > bereich_.rechts() || k.unten() < bereich_.oben ||
        k.oben > bereich_.unten()) {
        return;
    }
    strecken_.push_back({a, b});
    // Listed by its index in every cell its bounding box covers, which for a slanting segment is
    // more than it crosses; frei() settles that with the exact test.
    fuerJedeZelle(k, [&](int s, int r) { zellenliste(s, r).push_back(strecken_.size() - 1); });
}

} // namespace rosette
