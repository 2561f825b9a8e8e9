#include "leinwandmessung.h"

#include "stuetze/testgeometrie.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rosette::test {

namespace {

// Shorter stretches give Seitenraster::gerade too few profiles for a line.
constexpr double kuerzesteStrecke = 0.8;
// Kept between a measured stroke and the edge of what a page shows.
constexpr double abstandVomFeldrand = 0.1;
// Around the measured stretch when a page is rendered, so its stroke lies wholly inside.
constexpr double renderrand = 0.5;

struct Strecke {
    Blattpunkt a;
    Blattpunkt b;
    double laenge() const { return testgeometrie::abstand(a, b); }
};

// The part of the segment inside the rectangle (Liang–Barsky); none if it misses it.
std::optional<Strecke> geschnitten(Blattpunkt a, Blattpunkt b, const Rechteck& r) {
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const std::pair<double, double> grenzen[] = {
        {-dx, a.x - r.links}, {dx, r.rechts() - a.x}, {-dy, a.y - r.oben}, {dy, r.unten() - a.y}};
    for (const auto& [p, q] : grenzen) {
        if (p == 0) {
            if (q < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q / p;
        if (p < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 >= t1) {
        return std::nullopt;
    }
    return Strecke{{a.x + t0 * dx, a.y + t0 * dy}, {a.x + t1 * dx, a.y + t1 * dy}};
}

Rechteck umStrecke(const Strecke& s, double rand) {
    const double l = std::min(s.a.x, s.b.x) - rand;
    const double o = std::min(s.a.y, s.b.y) - rand;
    return {l, o, std::max(s.a.x, s.b.x) + rand - l, std::max(s.a.y, s.b.y) + rand - o};
}

} // namespace

Leinwandmessung::Leinwandmessung(QString pdf, const Bogen& bogen, int dpi)
    : pdf_(std::move(pdf)), bogen_(bogen), dpi_(dpi) {}

// The canvas part a page shows, less the strips it shares with a printed neighbour.
Rechteck Leinwandmessung::freiesFeld(const Kachel& k, double suchweite) const {
    const Leinwandplan& plan = bogen_.leinwand;
    const double streifen = plan.kachel.ueberlappung + abstandVomFeldrand;
    const double frei = suchweite + abstandVomFeldrand;
    const double links = plan.istBelegt(k.reihe, k.spalte - 1) ? streifen : frei;
    const double rechts = plan.istBelegt(k.reihe, k.spalte + 1) ? streifen : frei;
    const double oben = plan.istBelegt(k.reihe - 1, k.spalte) ? streifen : frei;
    const double unten = plan.istBelegt(k.reihe + 1, k.spalte) ? streifen : frei;
    const Rechteck& r = k.ausschnitt;
    return {r.links + links, r.oben + oben, r.breite - links - rechts, r.hoehe - oben - unten};
}

std::optional<Gerade> Leinwandmessung::gerade(Blattpunkt a, Blattpunkt b, double suchweite) const {
    std::optional<Strecke> beste;
    std::size_t seite = 0;
    for (std::size_t i = 0; i < bogen_.blaetter.size(); ++i) {
        const auto& kachel = bogen_.blaetter[i].kachel;
        if (!kachel) {
            continue;
        }
        const auto s = geschnitten(a, b, freiesFeld(*kachel, suchweite));
        if (s && (!beste || s->laenge() > beste->laenge())) {
            beste = s;
            seite = i;
        }
    }
    if (!beste || beste->laenge() < kuerzesteStrecke) {
        return std::nullopt;
    }
    const Kachel& kachel = *bogen_.blaetter[seite].kachel;
    const Strecke auf{testgeometrie::aufsBlatt(beste->a, kachel),
                      testgeometrie::aufsBlatt(beste->b, kachel)};
    const auto raster = Seitenraster::rendere(pdf_, static_cast<int>(seite) + 1, dpi_,
                                              umStrecke(auf, suchweite + renderrand));
    if (!raster) {
        return std::nullopt;
    }
    auto g = raster->gerade(auf.a, auf.b, suchweite);
    if (g) {
        g->punkt = testgeometrie::aufDerLeinwand(g->punkt, kachel);
    }
    return g;
}

} // namespace rosette::test
