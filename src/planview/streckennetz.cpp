/*
 * Cuts a set of straight lines at the points where they meet and returns the regions they enclose
 * as polygons. flaechenDesNetzes runs the steps: teilpunkte collects the split points per line,
 * kanten turns them into pieces between numbered corners, ohneFreieEnden strips dead ends, and
 * umlaeufe walks the remaining pieces by way of Halbkanten. The corner numbers come from one
 * Knotenraster, which kanten fills; its corners may be read only after that. The tolerance must be
 * greater than zero, since the raster divides by it.
 */
#include "streckennetz.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace rosette {

namespace {

// The sine of the angle below which two lines count as parallel.
constexpr double fastParallel = 1e-12;

double abstand(Planpunkt a, Planpunkt b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The points at which two lines split each other: an end of one that lies on the other,
// or the crossing of the two, unless it lies at an end (which the first rule covers).
void schneide(const Strecke& s, const Strecke& t, std::vector<Planpunkt>& aufS,
              std::vector<Planpunkt>& aufT, double toleranz) {
    // A corner shared by both lines is added again to lists that already hold it; kanten drops
    // such repeats.
    for (const Planpunkt p : {t.von, t.bis}) {
        if (abstandZurStrecke(p, s) <= toleranz) {
            aufS.push_back(p);
        }
    }
    for (const Planpunkt p : {s.von, s.bis}) {
        if (abstandZurStrecke(p, t) <= toleranz) {
            aufT.push_back(p);
        }
    }
    const Planpunkt r = s.bis - s.von;
    const Planpunkt q = t.bis - t.von;
    // The cross product equals both lengths times the sine of the angle between the lines, so the
    // test below does not depend on how long they are.
    const double nenner = kreuz(r, q);
    // Lines as good as parallel meet, if at all, where an end lies on the other (the rule
    // above); their crossing would be a quotient of roundings.
    if (std::abs(nenner) <= fastParallel * std::hypot(r.x, r.y) * std::hypot(q.x, q.y)) {
        return;
    }
    // Solves s.von + ts * r = t.von + tt * q. For s from (0, 0) to (4, 0) and t from (1, -1) to
    // (1, 3), nenner is 16 and both numerators are 4, so ts = tt = 0.25 and the crossing is (1,
    // 0).
    const Planpunkt w = t.von - s.von;
    const double ts = kreuz(w, q) / nenner;
    const double tt = kreuz(w, r) / nenner;
    // Written as a negation so that a parameter that is not a number is turned away too.
    if (!(ts > 0 && ts < 1 && tt > 0 && tt < 1)) {
        return;
    }
    const Planpunkt x{s.von.x + ts * r.x, s.von.y + ts * r.y};
    for (const Planpunkt ende : {s.von, s.bis, t.von, t.bis}) {
        if (abstand(x, ende) <= toleranz) {
            return;
        }
    }
    // x was computed along s. Where the lines meet at a very flat angle, rounding can leave it
    // away from t, and then it must not split t.
    if (abstandZurStrecke(x, t) > toleranz) {
        return;
    }
    aufS.push_back(x);
    aufT.push_back(x);
}

// The upright box around a line, used to rule out pairs cheaply before schneide.
struct Rahmen {
    double minX, maxX, minY, maxY;
};

Rahmen rahmen(const Strecke& s) {
    return {std::min(s.von.x, s.bis.x), std::max(s.von.x, s.bis.x), std::min(s.von.y, s.bis.y),
            std::max(s.von.y, s.bis.y)};
}

// Every line with the points that split it, found by a sweep over x.
std::vector<std::vector<Planpunkt>> teilpunkte(const std::vector<Strecke>& strecken,
                                               double toleranz) {
    std::vector<std::vector<Planpunkt>> punkte(strecken.size());
    std::vector<Rahmen> rahmen_(strecken.size());
    std::vector<std::size_t> folge(strecken.size());
    for (std::size_t i = 0; i < strecken.size(); ++i) {
        rahmen_[i] = rahmen(strecken[i]);
        // A line's own ends are in its list from the start, so the list is never empty and kanten
        // may take its front.
        punkte[i] = {strecken[i].von, strecken[i].bis};
    }
    std::iota(folge.begin(), folge.end(), 0);
    std::sort(folge.begin(), folge.end(),
              [&](std::size_t a, std::size_t b) { return rahmen_[a].minX < rahmen_[b].minX; });
    for (std::size_t a = 0; a < folge.size(); ++a) {
        const std::size_t i = folge[a];
        for (std::size_t b = a + 1; b < folge.size(); ++b) {
            const std::size_t j = folge[b];
            // The lines are sorted by their left edge, so all later ones start even further right
            // and the search for i can end.
            if (rahmen_[j].minX > rahmen_[i].maxX + toleranz) {
                break;
            }
            if (rahmen_[j].minY > rahmen_[i].maxY + toleranz ||
                rahmen_[i].minY > rahmen_[j].maxY + toleranz) {
                // The order says nothing about y, so a later line may still overlap: skip this one
                // only.
                continue;
            }
            schneide(strecken[i], strecken[j], punkte[i], punkte[j], toleranz);
        }
    }
    return punkte;
}

// Points closer than the tolerance become one corner; a grid of cells as wide as the
// tolerance finds the neighbours.
class Knotenraster {
public:
    explicit Knotenraster(double toleranz) : toleranz_(toleranz) {}

    // Two points within the tolerance lie in the same or in adjoining cells, so nine cells are
    // enough to search. A corner stays where its first point was, which makes the outcome depend
    // on the order: with tolerance 0.1, points at 0, 0.08 and 0.16 give corners at 0 and 0.16.
    int knotenBei(Planpunkt p) {
        const std::int64_t ix = zelle(p.x);
        const std::int64_t iy = zelle(p.y);
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto gefunden = zellen_.find(schluessel(ix + dx, iy + dy));
                if (gefunden == zellen_.end()) {
                    continue;
                }
                for (const int k : gefunden->second) {
                    if (abstand(knoten_[static_cast<std::size_t>(k)], p) <= toleranz_) {
                        return k;
                    }
                }
            }
        }
        knoten_.push_back(p);
        const int neu = static_cast<int>(knoten_.size() - 1);
        zellen_[schluessel(ix, iy)].push_back(neu);
        return neu;
    }

    const std::vector<Planpunkt>& knoten() const { return knoten_; }

private:
    std::int64_t zelle(double wert) const {
        // floor keeps the cells on both sides of zero equally wide; -0.05 at tolerance 0.1 falls
        // into cell -1, not 0.
        return static_cast<std::int64_t>(std::floor(wert / toleranz_));
    }
    // Should two cells share a key, the result stays right, because knotenBei compares real
    // distances.
    static std::int64_t schluessel(std::int64_t ix, std::int64_t iy) {
        return ix * 4000000007LL + iy;
    }

    double toleranz_;
    std::vector<Planpunkt> knoten_;
    std::unordered_map<std::int64_t, std::vector<int>> zellen_;
};

using Kante = std::pair<int, int>;

// The pieces of every line between its split points, each once.
std::vector<Kante> kanten(const std::vector<Strecke>& strecken,
                          std::vector<std::vector<Planpunkt>>& punkte, Knotenraster& raster) {
    std::vector<Kante> alle;
    for (std::size_t i = 0; i < strecken.size(); ++i) {
        const Planpunkt von = strecken[i].von;
        const Planpunkt richtung = strecken[i].bis - von;
        std::vector<Planpunkt>& p = punkte[i];
        // Sorts by the projection onto the line's direction, as neighbours in the list become
        // pieces. On a line from (0, 0) to (4, 0), split points at x = 0, 4 and 1 have products 0,
        // 16 and 4 and end up as 0, 1, 4.
        std::sort(p.begin(), p.end(), [&](Planpunkt a, Planpunkt b) {
            return skalar(a - von, richtung) < skalar(b - von, richtung);
        });
        int vorher = raster.knotenBei(p.front());
        for (std::size_t k = 1; k < p.size(); ++k) {
            const int knoten = raster.knotenBei(p[k]);
            if (knoten != vorher) {
                // With the smaller number first, a piece shared by two overlapping lines gives
                // equal pairs, which unique removes after the sort.
                alle.emplace_back(std::min(knoten, vorher), std::max(knoten, vorher));
            }
            vorher = knoten;
        }
    }
    std::sort(alle.begin(), alle.end());
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    return alle;
}

// Removes, again and again, every piece with a free end.
std::vector<Kante> ohneFreieEnden(const std::vector<Kante>& alle, std::size_t knotenzahl) {
    std::vector<std::vector<std::size_t>> anKnoten(knotenzahl);
    std::vector<int> grad(knotenzahl, 0);
    for (std::size_t e = 0; e < alle.size(); ++e) {
        for (const int k : {alle[e].first, alle[e].second}) {
            anKnoten[static_cast<std::size_t>(k)].push_back(e);
            ++grad[static_cast<std::size_t>(k)];
        }
    }
    std::vector<bool> lebt(alle.size(), true);
    std::vector<int> offen;
    for (std::size_t k = 0; k < knotenzahl; ++k) {
        if (grad[k] == 1) {
            offen.push_back(static_cast<int>(k));
        }
    }
    // In a chain of corners 0-1-2, corner 2 is taken first and removes 1-2; corner 1 then has one
    // piece left, is queued and removes 0-1. Corner 0 still comes up but finds nothing alive. A
    // piece joining two closed loops stays, since neither of its ends becomes free.
    while (!offen.empty()) {
        const auto k = static_cast<std::size_t>(offen.back());
        offen.pop_back();
        for (const std::size_t e : anKnoten[k]) {
            if (!lebt[e]) {
                continue;
            }
            lebt[e] = false;
            const int anderer =
                alle[e].first == static_cast<int>(k) ? alle[e].second : alle[e].first;
            --grad[k];
            // Exactly 1, not less: a corner that drops to 0 has no piece left to remove.
            if (--grad[static_cast<std::size_t>(anderer)] == 1) {
                offen.push_back(anderer);
            }
        }
    }
    std::vector<Kante> uebrig;
    for (std::size_t e = 0; e < alle.size(); ++e) {
        if (lebt[e]) {
            uebrig.push_back(alle[e]);
        }
    }
    return uebrig;
}

// Half-edge 2e runs from first to second of edge e, 2e + 1 back. Around every corner the
// outgoing half-edges are sorted counter-clockwise; the boundary of the region on the left
// of a half-edge continues with the next half-edge clockwise from its twin.
class Halbkanten {
public:
    // Only references to both vectors are kept, so they must outlive this object and stay
    // unchanged. lage_ records each half-edge's place in its corner's list, which spares naechste
    // a search.
    Halbkanten(const std::vector<Kante>& kanten, const std::vector<Planpunkt>& knoten)
        : kanten_(kanten), knoten_(knoten), aus_(knoten.size()), lage_(2 * kanten.size()) {
        for (std::size_t h = 0; h < 2 * kanten.size(); ++h) {
            aus_[static_cast<std::size_t>(start(h))].push_back(h);
        }
        for (std::vector<std::size_t>& liste : aus_) {
            std::sort(liste.begin(), liste.end(),
                      [&](std::size_t a, std::size_t b) { return winkel(a) < winkel(b); });
            for (std::size_t i = 0; i < liste.size(); ++i) {
                lage_[liste[i]] = i;
            }
        }
    }

    std::size_t anzahl() const { return lage_.size(); }
    int start(std::size_t h) const {
        const Kante& k = kanten_[h / 2];
        return h % 2 == 0 ? k.first : k.second;
    }
    std::size_t naechste(std::size_t h) const {
        const std::size_t zwilling = h ^ 1U;
        const std::vector<std::size_t>& liste = aus_[static_cast<std::size_t>(start(zwilling))];
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero:
        // place 0 in a list of three leads to place 2.
        return liste[(lage_[zwilling] + liste.size() - 1) % liste.size()];
    }

private:
    // atan2 jumps at the negative x axis, which does no harm because naechste treats the sorted
    // list as a ring.
    double winkel(std::size_t h) const {
        const Planpunkt von = knoten_[static_cast<std::size_t>(start(h))];
        const Planpunkt bis = knoten_[static_cast<std::size_t>(start(h ^ 1U))];
        return std::atan2(bis.y - von.y, bis.x - von.x);
    }

    const std::vector<Kante>& kanten_;
    const std::vector<Planpunkt>& knoten_;
    std::vector<std::vector<std::size_t>> aus_;
    std::vector<std::size_t> lage_;
};

std::vector<Vieleck> umlaeufe(const Halbkanten& halb, const std::vector<Planpunkt>& knoten) {
    std::vector<Vieleck> flaechen;
    std::vector<bool> besucht(halb.anzahl(), false);
    for (std::size_t anfang = 0; anfang < halb.anzahl(); ++anfang) {
        Vieleck umlauf;
        // Following naechste leads back to the starting half-edge, so the walk closes. From a
        // start already visited the loop does not run and umlauf stays empty.
        for (std::size_t h = anfang; !besucht[h]; h = halb.naechste(h)) {
            besucht[h] = true;
            umlauf.push_back(knoten[static_cast<std::size_t>(halb.start(h))]);
        }
        // A lone square has eight half-edges and gives two walks of four corners, one around the
        // inside and one around the outside in the opposite sense. The sign of the area keeps only
        // the inner one.
        if (umlauf.size() >= 3 && vorzeichenflaeche(umlauf) > 0) {
            flaechen.push_back(std::move(umlauf));
        }
    }
    return flaechen;
}

// A line of no length divides nothing, and one with a coordinate that is not a number would
// spoil every comparison.
bool brauchbar(const Strecke& s) {
    // The ends are compared exactly; a line merely shorter than the tolerance passes here and
    // yields no piece once its ends share a corner.
    return std::isfinite(s.von.x) && std::isfinite(s.von.y) && std::isfinite(s.bis.x) &&
           std::isfinite(s.bis.y) && !(s.von == s.bis);
}

} // namespace

double abstandZurStrecke(Planpunkt p, const Strecke& s) {
    const Planpunkt d = s.bis - s.von;
    const double laenge2 = skalar(d, d);
    if (laenge2 == 0) {
        return abstand(p, s.von);
    }
    // Clamping moves a foot point beyond the line back to its nearer end. For the line from (0, 0)
    // to (4, 0) and p = (7, 4), 28 / 16 = 1.75 becomes 1, and the distance is measured from (4,
    // 0): 5.
    const double t = std::clamp(skalar(p - s.von, d) / laenge2, 0.0, 1.0);
    return abstand(p, {s.von.x + t * d.x, s.von.y + t * d.y});
}

std::vector<Vieleck> flaechenDesNetzes(const std::vector<Strecke>& alle, double toleranz) {
    std::vector<Strecke> strecken;
    std::copy_if(alle.begin(), alle.end(), std::back_inserter(strecken), brauchbar);
    std::vector<std::vector<Planpunkt>> punkte = teilpunkte(strecken, toleranz);
    Knotenraster raster(toleranz);
    const std::vector<Kante> alleKanten = kanten(strecken, punkte, raster);
    const std::vector<Kante> geschlossen = ohneFreieEnden(alleKanten, raster.knoten().size());
    const Halbkanten halb(geschlossen, raster.knoten());
    return umlaeufe(halb, raster.knoten());
}

} // namespace rosette
