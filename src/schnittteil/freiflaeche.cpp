/*
 * Finds room for upright text boxes inside a piece's outline and spreads marks along a line. A
 * search tries the wished centre, then grid points by distance, and puts each through the same
 * test: inside the outline inset by a margin, apart from the boxes taken, and, unless told
 * otherwise, out of the strips set aside. Finding a place doesn't take it; a caller must register
 * the box before the next search can avoid it.
 */
#include "freiflaeche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace rosette {

namespace {

constexpr double abstandDerKaesten = 0.08; // between two texts, so they read apart
constexpr int suchschritte = 100;          // candidate centres across the piece, each way
constexpr double kleinsterSuchschritt = 0.1;

// Whether the two segments cross or touch.
bool schneiden(Blattpunkt a, Blattpunkt b, Blattpunkt c, Blattpunkt d) {
    // The signs tell on which side of one segment's line the other's ends lie; a zero means an end
    // is on the line and counts as touching. Collinear segments pass both sign tests even when far
    // apart, so the extents must overlap too.
    const double d1 = kreuz(c, d, a);
    const double d2 = kreuz(c, d, b);
    const double d3 = kreuz(a, b, c);
    const double d4 = kreuz(a, b, d);
    return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) &&
           ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0) &&
           std::min(a.x, b.x) <= std::max(c.x, d.x) && std::min(c.x, d.x) <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= std::max(c.y, d.y) && std::min(c.y, d.y) <= std::max(a.y, b.y);
}

// Listed in order round the rectangle, so that neighbours, with the last joined to the first, form
// its sides.
std::array<Blattpunkt, 4> ecken(const Rechteck& r) {
    return {
        {{r.links, r.oben}, {r.rechts(), r.oben}, {r.rechts(), r.unten()}, {r.links, r.unten()}}};
}

bool echtInnen(Blattpunkt p, const Rechteck& r) {
    return p.x > r.links && p.x < r.rechts() && p.y > r.oben && p.y < r.unten();
}

} // namespace

bool rechteckImPolygon(const Rechteck& r, const Polygon& polygon) {
    const auto e = ecken(r);
    if (polygon.size() < 3 ||
        !std::all_of(e.begin(), e.end(), [&](Blattpunkt p) { return enthaelt(polygon, p); })) {
        return false;
    }
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Blattpunkt a = polygon[i];
        const Blattpunkt b = polygon[(i + 1) % polygon.size()];
        // Four corners inside aren't enough where the polygon isn't convex: a spike of the outline
        // can still reach in between them.
        if (echtInnen(a, r)) {
            return false;
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // Touching counts as crossing, so a box flush with the outline is not inside.
            if (schneiden(a, b, e[k], e[(k + 1) % 4])) {
                return false;
            }
        }
    }
    return true;
}

bool beruehrt(const Rechteck& r, const Polygon& polygon) {
    const auto e = ecken(r);
    if (std::any_of(e.begin(), e.end(), [&](Blattpunkt p) { return enthaelt(polygon, p); })) {
        return true;
    }
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Blattpunkt a = polygon[i];
        const Blattpunkt b = polygon[(i + 1) % polygon.size()];
        if (echtInnen(a, r)) {
            return true;
        }
        // Catches shapes that cross like a plus sign, where neither has a corner inside the other.
        for (std::size_t k = 0; k < 4; ++k) {
            if (schneiden(a, b, e[k], e[(k + 1) % 4])) {
                return true;
            }
        }
    }
    return false;
}

// The comparisons are strict: boxes exactly `abstand` apart are not too near, and with 0 boxes may
// share an edge.
bool zuNah(const Rechteck& a, const Rechteck& b, double abstand) {
    return a.links < b.rechts() + abstand && b.links < a.rechts() + abstand &&
           a.oben < b.unten() + abstand && b.oben < a.unten() + abstand;
}

Rechteck kastenUm(Blattpunkt mitte, double breite, double hoehe) {
    return {mitte.x - breite / 2, mitte.y - hoehe / 2, breite, hoehe};
}

Freiflaeche::Freiflaeche(Polygon umriss) : umriss_(std::move(umriss)) {}

// Keeps the inset outline for each margin, matched exactly. A call with a new margin may move the
// stored entries, so the reference must not be held across one.
const std::vector<Polygon>& Freiflaeche::innen(double rand) const {
    for (const auto& [r, polygone] : innen_) {
        if (r == rand) {
            return polygone;
        }
    }
    return innen_.emplace_back(rand, versetzeNachInnen(umriss_, rand)).second;
}

bool Freiflaeche::istFrei(const Rechteck& kasten, double rand, Sperren sperren) const {
    const std::vector<Polygon>& flaechen = innen(rand);
    // The inset may fall into several polygons; the box must fit wholly into one of them.
    const bool drin = std::any_of(flaechen.begin(), flaechen.end(),
                                  [&](const Polygon& p) { return rechteckImPolygon(kasten, p); });
    const auto frei = [&](const std::vector<Rechteck>& kaesten, double abstand) {
        return std::none_of(kaesten.begin(), kaesten.end(),
                            [&](const Rechteck& b) { return zuNah(kasten, b, abstand); });
    };
    return drin && frei(belegt_, abstandDerKaesten) &&
           (sperren == Sperren::uebergehen || frei(gesperrt_, 0));
}

void Freiflaeche::belege(const Rechteck& kasten) {
    belegt_.push_back(kasten);
}

void Freiflaeche::sperre(const Rechteck& streifen) {
    gesperrt_.push_back(streifen);
}

bool Freiflaeche::liegtInSperre(const Rechteck& kasten) const {
    return std::any_of(gesperrt_.begin(), gesperrt_.end(),
                       [&](const Rechteck& s) { return zuNah(kasten, s, 0); });
}

std::optional<Blattpunkt> Freiflaeche::sucheMitte(Blattpunkt wunsch, double breite, double hoehe,
                                                  double rand, double weitestens,
                                                  Sperren sperren) const {
    // Nearest first: the first that is free is the answer, mostly the wish itself, which is
    // tried before the grid is laid out and sorted.
    if (istFrei(kastenUm(wunsch, breite, hoehe), rand, sperren)) {
        return wunsch;
    }
    const Rechteck u = umgebendesRechteck({umriss_});
    // A piece 30 across is searched in steps of 0.3, one 5 across in steps of 0.1. A box larger
    // than the bounding rectangle yields no candidates.
    const double schritt =
        std::max(kleinsterSuchschritt, std::max(u.breite, u.hoehe) / suchschritte);
    std::vector<std::pair<double, Blattpunkt>> kandidaten;
    for (double y = u.oben + hoehe / 2; y <= u.unten() - hoehe / 2; y += schritt) {
        for (double x = u.links + breite / 2; x <= u.rechts() - breite / 2; x += schritt) {
            const double abstand = std::hypot(x - wunsch.x, y - wunsch.y);
            if (abstand <= weitestens) {
                kandidaten.push_back({abstand, {x, y}});
            }
        }
    }
    // Stable, so equally distant centres keep their grid order, upper rows first, then left to
    // right.
    std::stable_sort(kandidaten.begin(), kandidaten.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [abstand, mitte] : kandidaten) {
        if (istFrei(kastenUm(mitte, breite, hoehe), rand, sperren)) {
            return mitte;
        }
    }
    return std::nullopt;
}

std::vector<double> verteile(const std::vector<double>& soll, double abstand, double von,
                             double bis) {
    std::vector<double> x = soll;
    if (x.empty()) {
        return x;
    }
    for (double& v : x) {
        // The upper bound is raised to `von` because std::clamp needs ordered bounds.
        v = std::clamp(v, von, std::max(von, bis));
    }
    for (std::size_t i = 1; i < x.size(); ++i) {
        x[i] = std::max(x[i], x[i - 1] + abstand);
    }
    x.back() = std::min(x.back(), std::max(von, bis));
    // Pulling the last mark back may crowd those before it, so they give way in turn: 4.8 and 4.9,
    // 0.5 apart within 0 to 5, become 4.8 and 5.3, then 4.5 and 5.
    for (std::size_t i = x.size() - 1; i-- > 0;) {
        x[i] = std::min(x[i], x[i + 1] - abstand);
    }
    // The first mark pushed below the start means the row is too long. Three marks 0.5 apart in 0
    // to 0.8 end at -0.1, 0.4 and 0.9.
    if (x.front() < von) {
        const double mitte = (von + bis) / 2;
        const double halb = static_cast<double>(x.size() - 1) / 2;
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = mitte + (static_cast<double>(i) - halb) * abstand;
        }
    }
    return x;
}

} // namespace rosette
