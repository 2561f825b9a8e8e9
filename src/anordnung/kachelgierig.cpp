#include "kachelgierig.h"

#include "ueberdeckung.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>

namespace rosette::ganzzahlig {

namespace {

// Pages below the lowest piece laid so far where a new piece may still go.
constexpr int reihenReserve = 1;

using Zelle = std::pair<int, int>; // page row and column

// What laying a unit at a position costs: pages newly printed, then how far down and how far
// left it reaches.
using Guete = std::tuple<int, double, double>;

// The pages printed so far, as a flat bitmap of the page grid that grows downwards.
class Belegung {
public:
    explicit Belegung(const Raster& r) : r_(r) {}

    // The pages the unit would bring into print, its members' outlines moved by `um`.
    int neue(const std::vector<Umriss>& umrisse, Ebenenpunkt um) const {
        return static_cast<int>(neueZellen(umrisse, um).size());
    }

    void belege(const std::vector<Umriss>& umrisse, Ebenenpunkt um) {
        for (const Zelle& z : neueZellen(umrisse, um)) {
            const std::size_t i = index(z);
            if (i >= belegt_.size()) {
                belegt_.resize(i + 1, false);
            }
            belegt_[i] = true;
        }
    }

private:
    std::size_t index(const Zelle& z) const {
        return static_cast<std::size_t>(z.first) * static_cast<std::size_t>(r_.spalten) +
               static_cast<std::size_t>(z.second);
    }

    bool istBelegt(const Zelle& z) const {
        const std::size_t i = index(z);
        return i < belegt_.size() && belegt_[i];
    }

    // A unit reaches into a few pages only: a short list beats any set.
    std::vector<Zelle> neueZellen(const std::vector<Umriss>& umrisse, Ebenenpunkt um) const {
        std::vector<Zelle> neu;
        for (const Umriss& u : umrisse) {
            sammle(verschoben(u, um), neu);
        }
        return neu;
    }

    // Adds the pages the outline (strip coordinates) reaches into that are not yet printed.
    void sammle(const Umriss& u, std::vector<Zelle>& neu) const {
        Kasten k = umgebenderKasten(u);
        k = {k.links + r_.rand, k.oben + r_.rand, k.rechts + r_.rand, k.unten + r_.rand};
        const Umriss v = verschoben(u, {r_.rand, r_.rand});
        const int r0 = std::max(0, static_cast<int>(std::floor(k.oben / r_.schrittY)) - 1);
        const int s0 = std::max(0, static_cast<int>(std::floor(k.links / r_.schrittX)) - 1);
        for (int r = r0; r * r_.schrittY < k.unten; ++r) {
            for (int s = s0; s < r_.spalten && s * r_.schrittX < k.rechts; ++s) {
                const Zelle z{r, s};
                if (istBelegt(z) || std::find(neu.begin(), neu.end(), z) != neu.end()) {
                    continue;
                }
                const Kasten feld{s * r_.schrittX, r * r_.schrittY, s * r_.schrittX + r_.breite,
                                  r * r_.schrittY + r_.hoehe};
                if (ueberdeckt(v, k, feld)) {
                    neu.push_back(z);
                }
            }
        }
    }

    const Raster& r_;
    std::vector<bool> belegt_; // row by row, r_.spalten to a row
};

// The unit's members' outlines with the unit's origin at (0, 0) in that turn.
const std::vector<Umriss>& umrisseDer(const Einheit& e, std::size_t lage) {
    return e.lagen[lage].umrisse;
}

// Origins at which the unit's box starts just after a page or ends just before the next, the
// places where a piece stops reaching into a neighbouring page:
//
//   page i-1 ...----+            a piece on page i alone lies between the end of
//            page i +--+---------+--+  page i-1 (i · schritt + overlap) and the start of
//                      |  here   |     page i+1 ((i + 1) · schritt)
std::vector<cInt> kanten(double von, double bis, double schritt, double feld, double rand,
                         double ende) {
    std::vector<cInt> k;
    const double ueberlappung = feld - schritt;
    for (int i = 0; i * schritt <= ende + feld; ++i) {
        k.push_back(zuEinheiten(i * schritt + ueberlappung - rand - von));
        k.push_back(zuEinheiten((i + 1) * schritt - rand - bis));
    }
    return k;
}

// Where the lines x = const (senkrecht) or y = const cross the edges of the free areas.
void schnittpunkte(const ClipperLib::Paths& frei, const std::vector<cInt>& werte, bool senkrecht,
                   std::vector<Punkt>& ziel) {
    for (const Polygon& f : frei) {
        for (std::size_t i = 0; i < f.size(); ++i) {
            const Punkt a = f[i];
            const Punkt b = f[(i + 1) % f.size()];
            const cInt av = senkrecht ? a.X : a.Y;
            const cInt bv = senkrecht ? b.X : b.Y;
            for (cInt w : werte) {
                if ((av < w) == (bv < w) || av == bv) {
                    continue;
                }
                const double t = static_cast<double>(w - av) / static_cast<double>(bv - av);
                const cInt quer = senkrecht ? a.Y + std::llround(t * (b.Y - a.Y))
                                            : a.X + std::llround(t * (b.X - a.X));
                ziel.push_back(senkrecht ? Punkt{w, quer} : Punkt{quer, w});
            }
        }
    }
}

struct Wahl {
    std::size_t lage = 0;
    Punkt ort;
    Guete guete{std::numeric_limits<int>::max(), 0, 0};
};

cInt tiefsteKante(const Streifen& s) {
    cInt t = 0;
    for (const Streifen::Gelegt& g : s.gelegt()) {
        if (!g.hindernis) {
            t = std::max(t, g.huelle.unten);
        }
    }
    return t;
}

void pruefeLage(const Einheit& e, std::size_t lage, const Raster& raster, Streifen& s,
                const Belegung& b, Wahl& beste) {
    const std::optional<Spielraum> raum = spielraum(e.lagen[lage], s.breite());
    if (!raum) {
        return;
    }
    const Einheitslage& l = e.lagen[lage];
    const cInt bis =
        tiefsteKante(s) - l.huelle.oben + zuEinheiten(reihenReserve * raster.schrittY) + 1;
    const ClipperLib::Paths frei = s.freieStellen(e, lage, *raum, raum->oben, bis);
    std::vector<Punkt> kandidaten;
    for (const Polygon& f : frei) {
        kandidaten.insert(kandidaten.end(), f.begin(), f.end());
    }
    const double ende = zuZentimetern(bis) + l.umriss.unten;
    schnittpunkte(frei,
                  kanten(l.umriss.links, l.umriss.rechts, raster.schrittX, raster.breite,
                         raster.rand, s.breite()),
                  true, kandidaten);
    schnittpunkte(
        frei,
        kanten(l.umriss.oben, l.umriss.unten, raster.schrittY, raster.hoehe, raster.rand, ende),
        false, kandidaten);
    if (kandidaten.empty()) { // the lowest free position always exists
        kandidaten.push_back(*s.tiefsteStelle(e, lage));
    }
    const std::vector<Umriss>& umrisse = umrisseDer(e, lage);
    for (const Punkt& p : kandidaten) {
        const Ebenenpunkt um{zuZentimetern(p.X), zuZentimetern(p.Y)};
        const Guete g{b.neue(umrisse, um), um.y + l.umriss.unten, um.x + l.umriss.links};
        if (g < beste.guete) {
            beste = {lage, p, g};
        }
    }
}

} // namespace

std::optional<std::vector<Streifen::Gelegt>>
legeAufKacheln(const std::vector<const Einheit*>& folge, const Raster& raster, Streifen& streifen,
               Fortschritt& fortschritt) {
    Belegung belegung(raster);
    for (const Einheit* e : folge) {
        Wahl beste;
        for (std::size_t lage = 0; lage < e->lagen.size(); ++lage) {
            pruefeLage(*e, lage, raster, streifen, belegung, beste);
        }
        if (beste.guete != Wahl{}.guete) {
            streifen.lege(*e, beste.lage, beste.ort);
            belegung.belege(umrisseDer(*e, beste.lage),
                            {zuZentimetern(beste.ort.X), zuZentimetern(beste.ort.Y)});
        }
        if (!fortschritt.schritt()) {
            return std::nullopt;
        }
    }
    std::vector<Streifen::Gelegt> teile;
    std::copy_if(streifen.gelegt().begin(), streifen.gelegt().end(), std::back_inserter(teile),
                 [](const Streifen::Gelegt& g) { return !g.hindernis; });
    return teile;
}

} // namespace rosette::ganzzahlig
