#include "zusammenbau.h"

#include "modell3d/ausgleich.h"
#include "modell3d/nahtstellen.h"
#include "modell3d/ringform.h"

#include <cmath>

namespace rosette {

namespace {

constexpr int sechstel = 6;

int umgekehrt(int n, int k) {
    return ((n - k) % n + n) % n;
}

// Where the inner edge 6-5 of the ring's segment at position k lands: the position of the
// inner segment, and the fraction from its corner 1.
Naht innenNaht(int ring, int k) {
    const int n = segmenteImRing(ring);
    const int innen = segmenteImRing(ring - 1);
    Naht naht = rosette::naht(innen, n, umgekehrt(n, k));
    naht.segment = umgekehrt(innen, naht.segment);
    return naht;
}

// The square of a face's area stretch counts eight times that of one corner distance: with
// the distances alone, ring 1, whose radial faces all meet in the axis, comes out up to 8 %
// larger than its templates for steep rosettes (100 10 20 75 45 15); so weighted, no ring of
// the tested inputs is more than 4.3 % off, for a tenth more stretch in the mean.
constexpr double flaechengewicht = 8;

Punkt3d gedreht(const Punkt3d& p, int sektor) {
    const double w = sektor * 2 * pi() / sechstel;
    const double c = std::cos(w);
    const double s = std::sin(w);
    return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

Punkt3d zurueckgedreht(const Punkt3d& p, int sektor) {
    return gedreht(p, sechstel - sektor);
}

// Where a ring's unknowns stand in the vector of all: per segment of the first sixth the
// foot (x, y) and the top (x, y, z) of its fold; last of all the height on the axis.
struct Lage {
    int ringe = 0;
    static int segmentnummer(int ring, int segment) { return (ring - 1) * ring / 2 + segment; }
    static int fuss(int ring, int segment) { return 5 * segmentnummer(ring, segment); }
    static int kopf(int ring, int segment) { return fuss(ring, segment) + 2; }
    int achse() const { return 5 * segmentnummer(ringe + 1, 0); }
    int anzahl() const { return achse() + 1; }
};

enum class Art { fuss, kopf, achse };

// A corner as a weighted sum of unknown points, each turned by a number of sixths.
struct Teil {
    int erste = 0;
    Art art = Art::fuss;
    double gewicht = 1;
    int sektor = 0;
};
struct Ecke {
    std::array<Teil, 2> teile{};
    int anzahl = 0; // 0: the centre of the base
};

Ecke faltecke(int ring, int segment, Art art) {
    const int n = segmenteImRing(ring);
    const int k = ((segment % n) + n) % n;
    const int b = k % ring; // ring i has i segments in each sixth
    const int erste = art == Art::fuss ? Lage::fuss(ring, b) : Lage::kopf(ring, b);
    return {{Teil{erste, art, 1, k / ring}, Teil{}}, 1};
}

Ecke zwischenecke(const Ecke& a, const Ecke& b, double anteil) {
    Teil p = a.teile[0];
    Teil q = b.teile[0];
    p.gewicht = 1 - anteil;
    q.gewicht = anteil;
    return {{p, q}, 2};
}

Punkt3d punkt(const Teil& t, const std::vector<double>& x) {
    const auto i = static_cast<std::size_t>(t.erste);
    switch (t.art) {
    case Art::fuss:
        return {x[i], x[i + 1], 0};
    case Art::kopf:
        return {x[i], x[i + 1], x[i + 2]};
    case Art::achse:
        return {0, 0, x[i]};
    }
    return {};
}

Punkt3d wert(const Ecke& e, const std::vector<double>& x) {
    Punkt3d p;
    for (int k = 0; k < e.anzahl; ++k) {
        const Teil& t = e.teile[static_cast<std::size_t>(k)];
        p = p + gedreht(punkt(t, x), t.sektor) * t.gewicht;
    }
    return p;
}

void ableiten(const Ecke& e, const Punkt3d& gradient, int zeile, Zeilen& zeilen) {
    for (int k = 0; k < e.anzahl; ++k) {
        const Teil& t = e.teile[static_cast<std::size_t>(k)];
        const Punkt3d g = zurueckgedreht(gradient, t.sektor) * t.gewicht;
        if (t.art == Art::achse) {
            zeilen.ableitung(zeile, t.erste, g.z);
            continue;
        }
        zeilen.ableitung(zeile, t.erste, g.x);
        zeilen.ableitung(zeile, t.erste + 1, g.y);
        if (t.art == Art::kopf) {
            zeilen.ableitung(zeile, t.erste + 2, g.z);
        }
    }
}

// The corner pairs whose distances a face's stretch is measured on: edges, then diagonals.
constexpr std::array<std::array<int, 2>, 6> paare{{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}}};

// One face: its corners, and what its template measures.
struct Flaechenziel {
    std::array<Ecke, 4> ecken;
    std::array<double, 6> laengen{};
    double flaeche = 0;
};

Flaechenziel ziel(const std::array<Ecke, 4>& ecken, const Schablone& s,
                  const std::array<int, 4>& nummern) {
    Flaechenziel z;
    z.ecken = ecken;
    std::array<Punkt, 4> p;
    for (std::size_t k = 0; k < 4; ++k) {
        p[k] = s.ecke(nummern[k]);
    }
    for (std::size_t k = 0; k < paare.size(); ++k) {
        const Punkt& a = p[static_cast<std::size_t>(paare[k][0])];
        const Punkt& b = p[static_cast<std::size_t>(paare[k][1])];
        z.laengen[k] = std::hypot(a.x - b.x, a.y - b.y);
    }
    const double ux = p[2].x - p[0].x, uy = p[2].y - p[0].y;
    const double vx = p[3].x - p[1].x, vy = p[3].y - p[1].y;
    z.flaeche = std::abs(ux * vy - uy * vx) / 2;
    return z;
}

void laengen(const Flaechenziel& z, const std::array<Punkt3d, 4>& p, Zeilen& r) {
    for (std::size_t k = 0; k < paare.size(); ++k) {
        const auto a = static_cast<std::size_t>(paare[k][0]);
        const auto b = static_cast<std::size_t>(paare[k][1]);
        const Punkt3d d = p[a] - p[b];
        const double l = laenge(d);
        const int zeile = r.neueZeile(l / z.laengen[k] - 1);
        const Punkt3d g = d * (1 / (l * z.laengen[k]));
        ableiten(z.ecken[a], g, zeile, r);
        ableiten(z.ecken[b], g * -1, zeile, r);
    }
}

// The area of the triangle p q r, and its gradients at q and r (that at p is minus both).
struct Dreiecksflaeche {
    double wert = 0;
    Punkt3d nachQ;
    Punkt3d nachR;
};

Dreiecksflaeche dreiecksflaeche(const Punkt3d& p, const Punkt3d& q, const Punkt3d& r) {
    const Punkt3d u = q - p;
    const Punkt3d v = r - p;
    const Punkt3d m = cross(u, v);
    const double betrag = laenge(m);
    const Punkt3d n = betrag > 0 ? m * (1 / betrag) : Punkt3d{};
    return {betrag / 2, cross(v, n) * 0.5, cross(n, u) * 0.5};
}

// The area of the face's two triangles on its diagonal from the first corner to the third,
// as the face is drawn.
void flaeche(const Flaechenziel& z, const std::array<Punkt3d, 4>& p, Zeilen& r) {
    const Dreiecksflaeche a = dreiecksflaeche(p[0], p[1], p[2]);
    const Dreiecksflaeche b = dreiecksflaeche(p[0], p[2], p[3]);
    const double w = std::sqrt(flaechengewicht) / z.flaeche;
    const int zeile = r.neueZeile(w * (a.wert + b.wert) - std::sqrt(flaechengewicht));
    ableiten(z.ecken[1], a.nachQ * w, zeile, r);
    ableiten(z.ecken[2], (a.nachR + b.nachQ) * w, zeile, r);
    ableiten(z.ecken[3], b.nachR * w, zeile, r);
    ableiten(z.ecken[0], (a.nachQ + a.nachR + b.nachQ + b.nachR) * -w, zeile, r);
}

std::array<Ecke, 4> radialeEcken(const Lage& lage, int ring, int segment) {
    const Ecke fuss = faltecke(ring, segment, Art::fuss);
    const Ecke kopf = faltecke(ring, segment, Art::kopf);
    if (ring == 1) {
        return {fuss, kopf, Ecke{{Teil{lage.achse(), Art::achse, 1, 0}, Teil{}}, 1}, Ecke{}};
    }
    const Naht n = innenNaht(ring, segment);
    const auto innen = [&](Art art) {
        return zwischenecke(faltecke(ring - 1, n.segment, art),
                            faltecke(ring - 1, n.segment + 1, art), n.anteil);
    };
    return {fuss, kopf, innen(Art::kopf), innen(Art::fuss)};
}

std::vector<Flaechenziel> ziele(const Rosette& rosette, const Lage& lage) {
    std::vector<Flaechenziel> z;
    for (int ring = 1; ring <= lage.ringe; ++ring) {
        const Schablone& s = rosette.schablonen[static_cast<std::size_t>(ring - 1)];
        for (int k = 0; k < ring; ++k) {
            const std::array<Ecke, 4> tangential{
                faltecke(ring, k, Art::fuss), faltecke(ring, k + 1, Art::fuss),
                faltecke(ring, k + 1, Art::kopf), faltecke(ring, k, Art::kopf)};
            z.push_back(ziel(tangential, s, {1, 2, 3, 4}));
            z.push_back(ziel(radialeEcken(lage, ring, k), s, {1, 4, 5, 6}));
        }
    }
    return z;
}

void auswerten(const std::vector<Flaechenziel>& ziele, const std::vector<double>& x,
               Zeilen& residuen) {
    for (const Flaechenziel& z : ziele) {
        std::array<Punkt3d, 4> p;
        for (std::size_t k = 0; k < 4; ++k) {
            p[k] = wert(z.ecken[k], x);
        }
        laengen(z, p, residuen);
        flaeche(z, p, residuen);
    }
}

std::vector<double> start(const Rosette& rosette, const Lage& lage) {
    std::vector<double> x(static_cast<std::size_t>(lage.anzahl()));
    const std::vector<Ringform> formen =
        ringformen(rosette.daten, rosette.teilung, rosette.schablonen);
    for (const Ringform& form : formen) {
        for (int k = 0; k < form.ring; ++k) {
            const double w = form.startwinkel + k * form.segmentwinkel;
            const Punkt3d f = faltenfuss(form, w);
            const Punkt3d o = faltenkopf(form, w);
            const auto i = static_cast<std::size_t>(Lage::fuss(form.ring, k));
            x[i] = f.x;
            x[i + 1] = f.y;
            x[i + 2] = o.x;
            x[i + 3] = o.y;
            x[i + 4] = o.z;
        }
    }
    x.back() = rosette.daten.hoeheMitte;
    return x;
}

Zusammenbau ausLoesung(const Lage& lage, const Ausgleichsergebnis& e) {
    Zusammenbau z;
    z.achshoehe = e.x.back();
    z.schritte = e.schritte;
    z.quadratsumme = e.quadratsumme;
    for (int ring = 1; ring <= lage.ringe; ++ring) {
        std::vector<Punkt3d> fuss;
        std::vector<Punkt3d> kopf;
        for (int k = 0; k < segmenteImRing(ring); ++k) {
            fuss.push_back(wert(faltecke(ring, k, Art::fuss), e.x));
            kopf.push_back(wert(faltecke(ring, k, Art::kopf), e.x));
        }
        z.fuss.push_back(std::move(fuss));
        z.kopf.push_back(std::move(kopf));
    }
    return z;
}

const Punkt3d& falte(const std::vector<std::vector<Punkt3d>>& tabelle, int ring, int segment) {
    const auto& r = tabelle[static_cast<std::size_t>(ring - 1)];
    const auto n = static_cast<int>(r.size());
    return r[static_cast<std::size_t>(((segment % n) + n) % n)];
}

// Turning the whole rosette about its axis stretches nothing; this residual holds the first
// fold of ring 1 where it started, so that the faces stay beside the plan view's, and it is
// zero wherever the stretch is least.
void halteDrehung(const std::vector<double>& start, const std::vector<double>& x, Zeilen& r) {
    const double sx = start[0];
    const double sy = start[1];
    const double n = sx * sx + sy * sy;
    const int zeile = r.neueZeile((sx * x[1] - sy * x[0]) / n);
    r.ableitung(zeile, 0, -sy / n);
    r.ableitung(zeile, 1, sx / n);
}

} // namespace

Zusammenbau setzeZusammen(const Rosette& rosette) {
    const Lage lage{rosette.teilung.ringe};
    const std::vector<Flaechenziel> z = ziele(rosette, lage);
    const std::vector<double> anfang = start(rosette, lage);
    const Auswerter auswerter = [&z, &anfang](const std::vector<double>& x, Zeilen& r) {
        auswerten(z, x, r);
        halteDrehung(anfang, x, r);
    };
    return ausLoesung(lage, gleicheAus(auswerter, anfang));
}

Zusammenbau heutigeLage(const Rosette& rosette) {
    const Lage lage{rosette.teilung.ringe};
    Ausgleichsergebnis e;
    e.x = start(rosette, lage);
    return ausLoesung(lage, e);
}

Punkt3d zwischen(const Punkt3d& a, const Punkt3d& b, double anteil) {
    return a * (1 - anteil) + b * anteil;
}

std::array<Punkt3d, 4> tangentialecken(const Zusammenbau& z, int ring, int segment) {
    return {falte(z.fuss, ring, segment), falte(z.fuss, ring, segment + 1),
            falte(z.kopf, ring, segment + 1), falte(z.kopf, ring, segment)};
}

std::array<Punkt3d, 4> radialecken(const Zusammenbau& z, int ring, int segment) {
    const Punkt3d& fuss = falte(z.fuss, ring, segment);
    const Punkt3d& kopf = falte(z.kopf, ring, segment);
    if (ring == 1) {
        return {fuss, kopf, Punkt3d{0, 0, z.achshoehe}, Punkt3d{}};
    }
    const Naht n = innenNaht(ring, segment);
    return {fuss, kopf,
            zwischen(falte(z.kopf, ring - 1, n.segment), falte(z.kopf, ring - 1, n.segment + 1),
                     n.anteil),
            zwischen(falte(z.fuss, ring - 1, n.segment), falte(z.fuss, ring - 1, n.segment + 1),
                     n.anteil)};
}

int nahtnummer(int segmente, int position) {
    return umgekehrt(segmente, position) + 1;
}

} // namespace rosette
