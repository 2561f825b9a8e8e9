#include "streckennetz.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

namespace rosette {

namespace {

// The sine of the angle below which two lines count as parallel.
constexpr double fastParallel = 1e-12;

// Squared distances spare the square root where only a comparison is wanted.
double abstand2(Planpunkt a, Planpunkt b) {
    const Planpunkt d = a - b;
    return skalar(d, d);
}

double abstandZurStrecke2(Planpunkt p, const Strecke& s) {
    const Planpunkt d = s.bis - s.von;
    const double laenge2 = skalar(d, d);
    if (laenge2 == 0) {
        return abstand2(p, s.von);
    }
    const double t = std::clamp(skalar(p - s.von, d) / laenge2, 0.0, 1.0);
    return abstand2(p, {s.von.x + t * d.x, s.von.y + t * d.y});
}

// The ends of t that lie on s split s there.
void endenAuf(const Strecke& s, const Strecke& t, std::vector<Planpunkt>& aufS, double toleranz) {
    for (const Planpunkt p : {t.von, t.bis}) {
        if (abstandZurStrecke2(p, s) <= toleranz * toleranz) {
            aufS.push_back(p);
        }
    }
}

// Where s and t cross, away from their ends (which endenAuf covers).
std::optional<Planpunkt> kreuzung(const Strecke& s, const Strecke& t, double toleranz) {
    const Planpunkt r = s.bis - s.von;
    const Planpunkt q = t.bis - t.von;
    const double nenner = kreuz(r, q);
    // Lines as good as parallel meet, if at all, where an end lies on the other; their
    // crossing would be a quotient of roundings.
    if (nenner * nenner <= fastParallel * fastParallel * skalar(r, r) * skalar(q, q)) {
        return std::nullopt;
    }
    const Planpunkt w = t.von - s.von;
    const double ts = kreuz(w, q) / nenner;
    const double tt = kreuz(w, r) / nenner;
    if (!(ts > 0 && ts < 1 && tt > 0 && tt < 1)) {
        return std::nullopt;
    }
    const Planpunkt x{s.von.x + ts * r.x, s.von.y + ts * r.y};
    const double toleranz2 = toleranz * toleranz;
    for (const Planpunkt ende : {s.von, s.bis, t.von, t.bis}) {
        if (abstand2(x, ende) <= toleranz2) {
            return std::nullopt;
        }
    }
    if (abstandZurStrecke2(x, t) > toleranz2) {
        return std::nullopt;
    }
    return x;
}

// The points at which two lines split each other: an end of one that lies on the other, and
// their crossing.
void schneide(const Strecke& s, const Strecke& t, std::vector<Planpunkt>& aufS,
              std::vector<Planpunkt>& aufT, double toleranz) {
    endenAuf(s, t, aufS, toleranz);
    endenAuf(t, s, aufT, toleranz);
    if (const std::optional<Planpunkt> x = kreuzung(s, t, toleranz)) {
        aufS.push_back(*x);
        aufT.push_back(*x);
    }
}

struct Rahmen {
    double minX, maxX, minY, maxY;
};

Rahmen rahmen(const Strecke& s) {
    return {std::min(s.von.x, s.bis.x), std::max(s.von.x, s.bis.x), std::min(s.von.y, s.bis.y),
            std::max(s.von.y, s.bis.y)};
}

bool nahe(const Rahmen& a, const Rahmen& b, double toleranz) {
    return b.minY <= a.maxY + toleranz && a.minY <= b.maxY + toleranz;
}

// Every line with the points that split it, found by a sweep over x: sorted by their left
// ends, a line meets only those that start before it ends.
std::vector<std::vector<Planpunkt>> teilpunkte(const std::vector<Strecke>& strecken,
                                               double toleranz) {
    std::vector<std::vector<Planpunkt>> punkte(strecken.size());
    std::vector<Rahmen> r(strecken.size());
    for (std::size_t i = 0; i < strecken.size(); ++i) {
        r[i] = rahmen(strecken[i]);
        punkte[i] = {strecken[i].von, strecken[i].bis};
    }
    std::vector<std::size_t> folge(strecken.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::sort(folge.begin(), folge.end(),
              [&](std::size_t a, std::size_t b) { return r[a].minX < r[b].minX; });
    for (auto a = folge.begin(); a != folge.end(); ++a) {
        for (auto b = a + 1; b != folge.end() && r[*b].minX <= r[*a].maxX + toleranz; ++b) {
            if (nahe(r[*a], r[*b], toleranz)) {
                schneide(strecken[*a], strecken[*b], punkte[*a], punkte[*b], toleranz);
            }
        }
    }
    return punkte;
}

// Points closer than the tolerance become one corner. A grid of cells, each many tolerances
// wide, finds the neighbours: only a point near a cell's border needs the cells beside.
class Knotenraster {
public:
    explicit Knotenraster(double toleranz) : toleranz_(toleranz), zelle_(64 * toleranz) {}

    int knotenBei(Planpunkt p) {
        const std::int64_t ix = zelle(p.x);
        const std::int64_t iy = zelle(p.y);
        for (std::int64_t jx = zelle(p.x - toleranz_); jx <= zelle(p.x + toleranz_); ++jx) {
            for (std::int64_t jy = zelle(p.y - toleranz_); jy <= zelle(p.y + toleranz_); ++jy) {
                if (const int k = gefunden(schluessel(jx, jy), p); k >= 0) {
                    return k;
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
        return static_cast<std::int64_t>(std::floor(wert / zelle_));
    }
    static std::int64_t schluessel(std::int64_t ix, std::int64_t iy) {
        return ix * 4000000007LL + iy;
    }
    int gefunden(std::int64_t schluessel, Planpunkt p) const {
        const auto zelle = zellen_.find(schluessel);
        if (zelle != zellen_.end()) {
            for (const int k : zelle->second) {
                if (abstand2(knoten_[static_cast<std::size_t>(k)], p) <= toleranz_ * toleranz_) {
                    return k;
                }
            }
        }
        return -1;
    }

    double toleranz_;
    double zelle_;
    std::vector<Planpunkt> knoten_;
    std::unordered_map<std::int64_t, std::vector<int>> zellen_;
};

using Kante = std::pair<int, int>;

// The pieces of one line between its split points, sorted along it.
void stueckeDazu(std::vector<Kante>& alle, const Strecke& s, std::vector<Planpunkt>& punkte,
                 Knotenraster& raster) {
    const Planpunkt richtung = s.bis - s.von;
    std::sort(punkte.begin(), punkte.end(), [&](Planpunkt a, Planpunkt b) {
        return skalar(a - s.von, richtung) < skalar(b - s.von, richtung);
    });
    int vorher = raster.knotenBei(punkte.front());
    for (std::size_t k = 1; k < punkte.size(); ++k) {
        const int knoten = raster.knotenBei(punkte[k]);
        if (knoten != vorher) {
            alle.emplace_back(std::min(knoten, vorher), std::max(knoten, vorher));
        }
        vorher = knoten;
    }
}

// The pieces of every line between its split points, each once.
std::vector<Kante> kanten(const std::vector<Strecke>& strecken,
                          std::vector<std::vector<Planpunkt>>& punkte, Knotenraster& raster) {
    std::vector<Kante> alle;
    for (std::size_t i = 0; i < strecken.size(); ++i) {
        stueckeDazu(alle, strecken[i], punkte[i], raster);
    }
    std::sort(alle.begin(), alle.end());
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    return alle;
}

// Removes, again and again, every piece with a free end.
class Beschneidung {
public:
    Beschneidung(const std::vector<Kante>& alle, std::size_t knotenzahl)
        : alle_(alle), anKnoten_(knotenzahl), grad_(knotenzahl, 0), lebt_(alle.size(), true) {
        for (std::size_t e = 0; e < alle.size(); ++e) {
            for (const int k : {alle[e].first, alle[e].second}) {
                anKnoten_[static_cast<std::size_t>(k)].push_back(e);
                ++grad_[static_cast<std::size_t>(k)];
            }
        }
        for (std::size_t k = 0; k < knotenzahl; ++k) {
            if (grad_[k] == 1) {
                offen_.push_back(k);
            }
        }
        while (!offen_.empty()) {
            const std::size_t k = offen_.back();
            offen_.pop_back();
            entferneAn(k);
        }
    }

    std::vector<Kante> uebrig() const {
        std::vector<Kante> bleiben;
        for (std::size_t e = 0; e < alle_.size(); ++e) {
            if (lebt_[e]) {
                bleiben.push_back(alle_[e]);
            }
        }
        return bleiben;
    }

private:
    void entferneAn(std::size_t k) {
        for (const std::size_t e : anKnoten_[k]) {
            if (!lebt_[e]) {
                continue;
            }
            lebt_[e] = false;
            const int a = alle_[e].first;
            const auto anderer =
                static_cast<std::size_t>(a == static_cast<int>(k) ? alle_[e].second : a);
            --grad_[k];
            if (--grad_[anderer] == 1) {
                offen_.push_back(anderer);
            }
        }
    }

    const std::vector<Kante>& alle_;
    std::vector<std::vector<std::size_t>> anKnoten_;
    std::vector<int> grad_;
    std::vector<bool> lebt_;
    std::vector<std::size_t> offen_;
};

// Half-edge 2e runs from first to second of edge e, 2e + 1 back. Around every corner the
// outgoing half-edges are sorted counter-clockwise; the boundary of the region on the left
// of a half-edge continues with the next half-edge clockwise from its twin.
class Halbkanten {
public:
    Halbkanten(const std::vector<Kante>& kanten, const std::vector<Planpunkt>& knoten)
        : kanten_(kanten), knoten_(knoten), aus_(knoten.size()), lage_(2 * kanten.size()),
          winkel_(2 * kanten.size()) {
        for (std::size_t h = 0; h < 2 * kanten.size(); ++h) {
            aus_[static_cast<std::size_t>(start(h))].push_back(h);
            winkel_[h] = winkel(h);
        }
        for (std::vector<std::size_t>& liste : aus_) {
            std::sort(liste.begin(), liste.end(),
                      [&](std::size_t a, std::size_t b) { return winkel_[a] < winkel_[b]; });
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
        return liste[(lage_[zwilling] + liste.size() - 1) % liste.size()];
    }

private:
    double winkel(std::size_t h) const {
        const Planpunkt von = knoten_[static_cast<std::size_t>(start(h))];
        const Planpunkt bis = knoten_[static_cast<std::size_t>(start(h ^ 1U))];
        return std::atan2(bis.y - von.y, bis.x - von.x);
    }

    const std::vector<Kante>& kanten_;
    const std::vector<Planpunkt>& knoten_;
    std::vector<std::vector<std::size_t>> aus_;
    std::vector<std::size_t> lage_;
    std::vector<double> winkel_;
};

std::vector<Vieleck> umlaeufe(const Halbkanten& halb, const std::vector<Planpunkt>& knoten) {
    std::vector<Vieleck> flaechen;
    std::vector<bool> besucht(halb.anzahl(), false);
    for (std::size_t anfang = 0; anfang < halb.anzahl(); ++anfang) {
        Vieleck umlauf;
        for (std::size_t h = anfang; !besucht[h]; h = halb.naechste(h)) {
            besucht[h] = true;
            umlauf.push_back(knoten[static_cast<std::size_t>(halb.start(h))]);
        }
        if (umlauf.size() >= 3 && vorzeichenflaeche(umlauf) > 0) {
            flaechen.push_back(std::move(umlauf));
        }
    }
    return flaechen;
}

// A line of no length divides nothing, and one with a coordinate that is not a number would
// spoil every comparison.
bool brauchbar(const Strecke& s) {
    return std::isfinite(s.von.x) && std::isfinite(s.von.y) && std::isfinite(s.bis.x) &&
           std::isfinite(s.bis.y) && !(s.von == s.bis);
}

} // namespace

double abstandZurStrecke(Planpunkt p, const Strecke& s) {
    return std::sqrt(abstandZurStrecke2(p, s));
}

std::vector<Vieleck> flaechenDesNetzes(const std::vector<Strecke>& alle, double toleranz) {
    std::vector<Strecke> strecken;
    std::copy_if(alle.begin(), alle.end(), std::back_inserter(strecken), brauchbar);
    std::vector<std::vector<Planpunkt>> punkte = teilpunkte(strecken, toleranz);
    Knotenraster raster(toleranz);
    const std::vector<Kante> alleKanten = kanten(strecken, punkte, raster);
    const std::vector<Kante> geschlossen =
        Beschneidung(alleKanten, raster.knoten().size()).uebrig();
    const Halbkanten halb(geschlossen, raster.knoten());
    return umlaeufe(halb, raster.knoten());
}

} // namespace rosette
