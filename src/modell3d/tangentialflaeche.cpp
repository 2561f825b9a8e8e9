#include "tangentialflaeche.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

// The widest piece of an arc, in radians. A 5 degree chord is 0.03 % shorter than its arc, so
// the lengths along the surface stay true to the templates' arcs, and the pieces stay narrow
// enough to draw a round ring.
const double stueckwinkel = 5 * pi() / 180;

// Two fractions the arithmetic has rounded apart, such as the end of one strip and the start
// of the next.
constexpr double gleicherAnteil = 1e-12;

using Anteile = std::vector<double>;

// Fractions from a to b in steps no wider than stueckwinkel, both ends included.
Anteile teilung(const Ringform& form, double a, double b) {
    const double winkel = (b - a) * form.segmentwinkel;
    const int stuecke = std::max(1, static_cast<int>(std::ceil(winkel / stueckwinkel)));
    Anteile anteile;
    for (int k = 0; k <= stuecke; ++k) {
        anteile.push_back(k == stuecke ? b : a + (b - a) * k / stuecke);
    }
    return anteile;
}

// The face in fractions of its two arcs: x along the lower one from corner 1, y along the
// upper one from corner 4. The upper arc is turned back by d = Delta / sigma: the point y
// stands over the point x = y - d.
struct Bogenpunkte {
    const Ringform& form;
    double anfang; // angle of corner 1
    double d;
    Punkt3d unten(double x) const { return faltenfuss(form, anfang + x * form.segmentwinkel); }
    Punkt3d oben(double y) const { return faltenkopf(form, anfang + y * form.segmentwinkel); }
};

// The part of the face between two fold-like lines, the one from x = a to y = a and the one
// from x = b to y = b: the face's own fold, the seams of the ring outside, the next fold.
struct Streifen {
    double a;
    double b;
    bool amAnfang; // its left side is the fold 4-1
    bool amEnde;   // its right side is the edge 2-3
};

Facette dreieck(const Punkt3d& p, const Punkt3d& q, const Punkt3d& r, std::uint8_t rand) {
    return {{p, q, r, Punkt3d{}}, 3, rand};
}

Facette viereck(const Punkt3d& p, const Punkt3d& q, const Punkt3d& r, const Punkt3d& s) {
    return {{p, q, r, s}, 4, 0b0101}; // the lower and the upper edge
}

// Triangles from the strip's foot x = a up to the upper arc left of the band.
void facherUnten(Flaeche3d& f, const Bogenpunkte& p, const Streifen& s, const Anteile& oben) {
    for (std::size_t k = 0; k + 1 < oben.size(); ++k) {
        const bool seite = k == 0 && s.amAnfang;
        const std::uint8_t rand = seite ? 0b110 : 0b010;
        f.facetten.push_back(dreieck(p.unten(s.a), p.oben(oben[k + 1]), p.oben(oben[k]), rand));
    }
}

// Triangles from the strip's top y = b down to the lower arc right of the band.
void facherOben(Flaeche3d& f, const Bogenpunkte& p, const Streifen& s, const Anteile& unten) {
    for (std::size_t k = 0; k + 1 < unten.size(); ++k) {
        const bool seite = k + 2 == unten.size() && s.amEnde;
        const std::uint8_t rand = seite ? 0b011 : 0b001;
        f.facetten.push_back(dreieck(p.unten(unten[k]), p.unten(unten[k + 1]), p.oben(s.b), rand));
    }
}

void band(Flaeche3d& f, const Bogenpunkte& p, const Anteile& sprossen) {
    for (std::size_t k = 0; k + 1 < sprossen.size(); ++k) {
        const double x0 = sprossen[k];
        const double x1 = sprossen[k + 1];
        f.facetten.push_back(viereck(p.unten(x0), p.unten(x1), p.oben(x1 + p.d), p.oben(x0 + p.d)));
    }
}

// One strip: where the two arcs overlap, a band of trapezoids between lines standing straight
// up the cone; the rest two fans. Appends the strip's corners to the lower and upper edges.
void streifen(Flaeche3d& f, const Bogenpunkte& p, const Streifen& s, Anteile& unten,
              Anteile& oben) {
    const double d = std::min(p.d, s.b - s.a);
    const Anteile obenImFacher = teilung(p.form, s.a, s.a + d);
    const Anteile untenImFacher = teilung(p.form, s.b - d, s.b);
    facherUnten(f, p, s, obenImFacher);
    oben.insert(oben.end(), obenImFacher.begin(), obenImFacher.end());
    if (d < s.b - s.a) {
        const Anteile sprossen = teilung(p.form, s.a, s.b - d);
        band(f, p, sprossen);
        unten.insert(unten.end(), sprossen.begin(), sprossen.end());
        for (double x : sprossen) {
            oben.push_back(x + d);
        }
    }
    facherOben(f, p, s, untenImFacher);
    unten.insert(unten.end(), untenImFacher.begin(), untenImFacher.end());
}

std::vector<Punkt3d> kette(const Anteile& anteile, bool absteigend,
                           Punkt3d (Bogenpunkte::*punkt)(double) const, const Bogenpunkte& p) {
    Anteile sortiert = anteile;
    std::sort(sortiert.begin(), sortiert.end());
    const auto gleich = [](double x, double y) { return y - x < gleicherAnteil; };
    sortiert.erase(std::unique(sortiert.begin(), sortiert.end(), gleich), sortiert.end());
    if (absteigend) {
        std::reverse(sortiert.begin(), sortiert.end());
    }
    std::vector<Punkt3d> punkte;
    for (double a : sortiert) {
        punkte.push_back((p.*punkt)(a));
    }
    return punkte;
}

} // namespace

Flaeche3d tangentialflaeche(const Ringform& form, int segment, const std::vector<double>& naehte) {
    Flaeche3d f;
    f.ring = form.ring;
    f.segment = segment + 1;
    f.art = Flaechenart::tangential;
    const Bogenpunkte p{form, segmentanfang(form, segment), form.kopfdrehung / form.segmentwinkel};
    Anteile grenzen{0};
    grenzen.insert(grenzen.end(), naehte.begin(), naehte.end());
    grenzen.push_back(1);
    Anteile unten;
    Anteile oben;
    for (std::size_t k = 0; k + 1 < grenzen.size(); ++k) {
        const Streifen s{grenzen[k], grenzen[k + 1], k == 0, k + 2 == grenzen.size()};
        streifen(f, p, s, unten, oben);
    }
    f.rand[0] = kette(unten, false, &Bogenpunkte::unten, p);
    f.rand[1] = {p.unten(1), p.oben(1)};
    f.rand[2] = kette(oben, true, &Bogenpunkte::oben, p);
    f.rand[3] = {p.oben(0), p.unten(0)};
    return f;
}

} // namespace rosette
