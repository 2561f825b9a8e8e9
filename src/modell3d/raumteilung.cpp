#include "raumteilung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rosette {

namespace {

// A convex flat piece of any number of corners while the space is cut: rand[k] marks the edge
// from corner k to corner k + 1 as part of a face's outline.
struct Vieleck3d {
    std::vector<Punkt3d> ecken;
    std::vector<bool> rand;
    Farbe farbe;
    std::size_t herkunft = 0;
};

struct Ebene {
    Punkt3d normale;
    double abstand = 0;
};

// Newell's normal: the polygon's area vector, exact for a flat polygon of any shape.
Punkt3d flaechenvektor(const std::vector<Punkt3d>& e) {
    Punkt3d n;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const Punkt3d& a = e[i];
        const Punkt3d& b = e[(i + 1) % e.size()];
        n = n + Punkt3d{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                        (a.x - b.x) * (a.y + b.y)};
    }
    return n * 0.5;
}

Ebene ebeneVon(const Vieleck3d& v) {
    const Punkt3d n = flaechenvektor(v.ecken);
    const Punkt3d einheit = n * (1 / laenge(n));
    Punkt3d mitte;
    for (const Punkt3d& p : v.ecken) {
        mitte = mitte + p;
    }
    return {einheit, dot(einheit, mitte * (1.0 / static_cast<double>(v.ecken.size())))};
}

enum class Seite { inDerEbene, vorn, hinten, beide };

struct Lage {
    Seite seite = Seite::inDerEbene;
    std::vector<double> abstaende; // of the corners from the plane
};

Seite seiteVon(const Vieleck3d& v, const Ebene& e, double toleranz);

// Where the piece lies, and its corners' distances, for cutting it.
Lage lage(const Vieleck3d& v, const Ebene& e, double toleranz) {
    Lage l;
    l.seite = seiteVon(v, e, toleranz);
    if (l.seite == Seite::beide) {
        for (const Punkt3d& p : v.ecken) {
            l.abstaende.push_back(dot(e.normale, p) - e.abstand);
        }
    }
    return l;
}

// The two parts of a piece that crosses the plane. An edge cut by the plane keeps its mark on
// both parts; the new edges along the plane are no outline.
//
//      a ------x------ b      x: where the edge a-b meets the plane; a-x goes to a's side,
//      |  vorn | hinten |        x-b to b's, and x-y (the cut) to both, unmarked
//      d ------y------ c
void schneide(const Vieleck3d& v, const Lage& l, double toleranz, Vieleck3d& vorn,
              Vieleck3d& hinten) {
    vorn.farbe = hinten.farbe = v.farbe;
    vorn.herkunft = hinten.herkunft = v.herkunft;
    const std::size_t n = v.ecken.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double si = l.abstaende[i];
        const double sj = l.abstaende[j];
        const bool kreuzt = (si > toleranz && sj < -toleranz) || (si < -toleranz && sj > toleranz);
        const Punkt3d x =
            kreuzt ? v.ecken[i] + (v.ecken[j] - v.ecken[i]) * (si / (si - sj)) : Punkt3d{};
        // Each side takes corner i if it lies there, with the edge that leaves it while the
        // edge stays on that side, and the crossing point with the rest of the edge.
        for (const double seite : {1.0, -1.0}) {
            Vieleck3d& teil = seite > 0 ? vorn : hinten;
            const bool iDrin = seite * si >= -toleranz;
            const bool jDrin = seite * sj >= -toleranz;
            if (iDrin) {
                teil.ecken.push_back(v.ecken[i]);
                teil.rand.push_back(v.rand[i] && (jDrin || kreuzt));
            }
            if (kreuzt) {
                teil.ecken.push_back(x);
                teil.rand.push_back(!iDrin && v.rand[i]);
            }
        }
    }
}

// Cut from corner 0 into pieces of at most four corners; the cuts are no outline.
void alsFacetten(const Vieleck3d& v, Raumteilung& t) {
    const std::size_t n = v.ecken.size();
    for (std::size_t a = 1; a + 1 < n; a += 2) {
        const std::size_t b = std::min(a + 2, n - 1);
        Facette f;
        f.ecken[0] = v.ecken[0];
        int k = 1;
        for (std::size_t i = a; i <= b; ++i) {
            f.ecken[static_cast<std::size_t>(k++)] = v.ecken[i];
        }
        f.anzahl = k;
        std::uint8_t rand = 0;
        rand |= (a == 1 && v.rand[0]) ? 1u : 0u;
        for (std::size_t i = a; i < b; ++i) {
            rand |= v.rand[i] ? static_cast<std::uint8_t>(1u << (i - a + 1)) : 0u;
        }
        rand |= (b == n - 1 && v.rand[n - 1]) ? static_cast<std::uint8_t>(1u << (k - 1)) : 0u;
        f.rand = rand;
        t.stuecke.push_back(f);
        t.farben.push_back(v.farbe);
        t.herkunft.push_back(v.herkunft);
    }
}

// The side alone, for judging a plane without keeping the distances.
Seite seiteVon(const Vieleck3d& v, const Ebene& e, double toleranz) {
    bool vorn = false;
    bool hinten = false;
    for (const Punkt3d& p : v.ecken) {
        const double s = dot(e.normale, p) - e.abstand;
        vorn = vorn || s > toleranz;
        hinten = hinten || s < -toleranz;
    }
    return vorn && hinten ? Seite::beide
           : vorn         ? Seite::vorn
           : hinten       ? Seite::hinten
                          : Seite::inDerEbene;
}

// How much a plane would cut and how evenly it would share, judged on a sample of the pieces:
// every cut makes another piece to paint, an uneven share a deeper tree.
long kosten(const std::vector<Vieleck3d>& stuecke, const Ebene& e, double toleranz) {
    constexpr std::size_t stichprobe = 128;
    const std::size_t schritt = std::max<std::size_t>(1, stuecke.size() / stichprobe);
    long schnitte = 0;
    long unterschied = 0;
    for (std::size_t i = 0; i < stuecke.size(); i += schritt) {
        const Seite s = seiteVon(stuecke[i], e, toleranz);
        schnitte += s == Seite::beide;
        unterschied += s == Seite::vorn ? 1 : s == Seite::hinten ? -1 : 0;
    }
    constexpr long schnittGewicht = 8;
    return schnittGewicht * schnitte + std::labs(unterschied);
}

// The plane of one of a few pieces spread over the list, the one that costs least.
Ebene teilungsebene(const std::vector<Vieleck3d>& stuecke, double toleranz) {
    constexpr std::size_t kandidaten = 6;
    Ebene beste = ebeneVon(stuecke.front());
    long wenigste = kosten(stuecke, beste, toleranz);
    for (std::size_t k = 1; k < std::min(kandidaten, stuecke.size()); ++k) {
        const Ebene e = ebeneVon(stuecke[k * stuecke.size() / kandidaten]);
        const long c = kosten(stuecke, e, toleranz);
        if (c < wenigste) {
            wenigste = c;
            beste = e;
        }
    }
    return beste;
}

// A piece without area has no plane and shows nothing.
void behalte(Vieleck3d v, std::vector<Vieleck3d>& stuecke) {
    if (laenge(flaechenvektor(v.ecken)) > 0) {
        stuecke.push_back(std::move(v));
    }
}

struct Auftrag {
    std::vector<Vieleck3d> stuecke;
    int eltern = -1;
    bool vorn = false;
};

} // namespace

Raumteilung teileRaum(const std::vector<Facette>& facetten, const std::vector<Farbe>& farben,
                      double toleranz) {
    Auftrag ganz;
    for (std::size_t i = 0; i < facetten.size(); ++i) {
        const Facette& f = facetten[i];
        Vieleck3d v{{f.ecken.begin(), f.ecken.begin() + f.anzahl}, {}, farben[i], i};
        for (int k = 0; k < f.anzahl; ++k) {
            v.rand.push_back((f.rand >> k) & 1u);
        }
        behalte(std::move(v), ganz.stuecke);
    }
    Raumteilung t;
    std::vector<Auftrag> offen;
    offen.push_back(std::move(ganz));
    while (!offen.empty()) {
        Auftrag a = std::move(offen.back());
        offen.pop_back();
        if (a.stuecke.empty()) {
            continue;
        }
        const Ebene e = teilungsebene(a.stuecke, toleranz);
        const int nummer = static_cast<int>(t.knoten.size());
        if (a.eltern >= 0) {
            Teilungsknoten& eltern = t.knoten[static_cast<std::size_t>(a.eltern)];
            (a.vorn ? eltern.vorn : eltern.hinten) = nummer;
        }
        Teilungsknoten knoten{e.normale, e.abstand, t.stuecke.size(), 0, -1, -1};
        Auftrag vorn{{}, nummer, true};
        Auftrag hinten{{}, nummer, false};
        for (Vieleck3d& v : a.stuecke) {
            const Lage l = lage(v, e, toleranz);
            if (l.seite == Seite::inDerEbene) {
                alsFacetten(v, t);
            } else if (l.seite == Seite::vorn) {
                vorn.stuecke.push_back(std::move(v));
            } else if (l.seite == Seite::hinten) {
                hinten.stuecke.push_back(std::move(v));
            } else {
                Vieleck3d v1, v2;
                schneide(v, l, toleranz, v1, v2);
                behalte(std::move(v1), vorn.stuecke);
                behalte(std::move(v2), hinten.stuecke);
            }
        }
        knoten.anzahl = t.stuecke.size() - knoten.erstes;
        t.knoten.push_back(knoten);
        offen.push_back(std::move(vorn));
        offen.push_back(std::move(hinten));
    }
    return t;
}

std::vector<std::size_t> malreihenfolge(const std::vector<Teilungsknoten>& knoten,
                                        const Punkt3d& zumAuge) {
    std::vector<std::size_t> reihenfolge;
    reihenfolge.reserve(knoten.size());
    // A node to visit, or (as ~k) node k's own pieces to paint.
    std::vector<int> stapel;
    if (!knoten.empty()) {
        stapel.push_back(0);
    }
    while (!stapel.empty()) {
        const int eintrag = stapel.back();
        stapel.pop_back();
        if (eintrag < 0) {
            reihenfolge.push_back(static_cast<std::size_t>(~eintrag));
            continue;
        }
        const Teilungsknoten& k = knoten[static_cast<std::size_t>(eintrag)];
        const bool augeVorn = dot(k.normale, zumAuge) >= 0;
        const int zuerst = augeVorn ? k.hinten : k.vorn;
        const int zuletzt = augeVorn ? k.vorn : k.hinten;
        if (zuletzt >= 0) {
            stapel.push_back(zuletzt);
        }
        stapel.push_back(~eintrag);
        if (zuerst >= 0) {
            stapel.push_back(zuerst);
        }
    }
    return reihenfolge;
}

} // namespace rosette
