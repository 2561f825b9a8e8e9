#pragma once

#include "anordnung/auftrag.h"
#include "anordnung/ergebnis.h"

#include <clipper.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// Checks of a finished layout that do not trust the layout's own geometry: Clipper on a grid
// ten times finer than the layout's, distances from round offsets, lengths from the corners.
namespace rosette::pruefung {

// The layout's coordinates are whole multiples of 10^-4 cm computed in doubles; their rounding
// stays below this.
constexpr double rechenrundung = 1e-9;
// Congruence is asked to 0.01 mm.
constexpr double kongruenz = 0.001;
// A gap may be short of the minimum by this much (0.01 mm) before it counts as too small; the
// round offset that tests it is drawn with arcs this close to true circles.
constexpr double abstandstoleranz = 0.001;
constexpr double einheitenProZentimeter = 1e5;

inline ClipperLib::IntPoint zuPunkt(const Ebenenpunkt& p) {
    return {static_cast<ClipperLib::cInt>(std::llround(p.x * einheitenProZentimeter)),
            static_cast<ClipperLib::cInt>(std::llround(p.y * einheitenProZentimeter))};
}

inline ClipperLib::Path zuPfad(const Umriss& u) {
    ClipperLib::Path p;
    for (const Ebenenpunkt& q : u) {
        p.push_back(zuPunkt(q));
    }
    return p;
}

// The outline grown by `um` centimetres with round corners (shrunk for a negative `um`).
inline ClipperLib::Paths versetzt(const Umriss& u, double um) {
    ClipperLib::ClipperOffset o(2.0, abstandstoleranz / 4 * einheitenProZentimeter);
    o.AddPath(zuPfad(u), ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths r;
    o.Execute(r, um * einheitenProZentimeter);
    return r;
}

inline double schnittflaeche(const ClipperLib::Paths& a, const ClipperLib::Paths& b) {
    ClipperLib::Clipper c;
    c.AddPaths(a, ClipperLib::ptSubject, true);
    c.AddPaths(b, ClipperLib::ptClip, true);
    ClipperLib::Paths s;
    c.Execute(ClipperLib::ctIntersection, s, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double f = 0;
    for (const ClipperLib::Path& p : s) {
        f += std::abs(ClipperLib::Area(p));
    }
    return f;
}

inline double kante(const Umriss& u, std::size_t i) {
    const Ebenenpunkt& a = u[i];
    const Ebenenpunkt& b = u[(i + 1) % u.size()];
    return std::hypot(b.x - a.x, b.y - a.y);
}

inline bool erlaubt(double grad, const std::vector<double>& drehungen) {
    return std::any_of(drehungen.begin(), drehungen.end(),
                       [&](double d) { return std::abs(d - grad) < rechenrundung; });
}

// Every copy of every piece once, ordered by piece and copy.
inline void pruefeVollstaendig(const std::vector<Teil>& teile, const Anordnung& an) {
    std::size_t k = 0;
    for (std::size_t t = 0; t < teile.size(); ++t) {
        for (int kopie = 0; kopie < teile[t].anzahl; ++kopie, ++k) {
            ASSERT_LT(k, an.platzierungen.size());
            EXPECT_EQ(an.platzierungen[k].teil, t);
            EXPECT_EQ(an.platzierungen[k].kopie, kopie);
        }
    }
    EXPECT_EQ(an.platzierungen.size(), k);
}

// The placed outline is the piece's own: same area, same edges one after another.
inline void pruefeKongruent(const Umriss& teil, const Umriss& gelegt) {
    ASSERT_EQ(gelegt.size(), teil.size());
    EXPECT_NEAR(flaeche(gelegt), flaeche(teil), kongruenz);
    for (std::size_t i = 0; i < teil.size(); ++i) {
        EXPECT_NEAR(kante(gelegt, i), kante(teil, i), kongruenz) << "edge " << i;
    }
}

// Inside x from 0 to `breite` and y from 0 to the layout's length, which some outline reaches.
inline void pruefeImStreifen(const std::vector<Umriss>& gelegt, const Anordnung& an,
                             double breite) {
    double tiefste = 0;
    for (const Umriss& u : gelegt) {
        const Kasten k = umgebenderKasten(u);
        EXPECT_GE(k.links, -rechenrundung);
        EXPECT_LE(k.rechts, breite + rechenrundung);
        EXPECT_GE(k.oben, -rechenrundung);
        tiefste = std::max(tiefste, k.unten);
    }
    EXPECT_NEAR(an.laenge, tiefste, rechenrundung);
}

// No two outlines closer than the gap: each grown by half the gap less the tolerance, no two
// share any area (with a gap of 0, shrunk by the tolerance: no two overlap).
inline void pruefeAbstaende(const std::vector<Umriss>& gelegt, double abstand) {
    std::vector<ClipperLib::Paths> huellen;
    std::vector<Kasten> kaesten;
    for (const Umriss& u : gelegt) {
        huellen.push_back(versetzt(u, abstand / 2 - abstandstoleranz));
        kaesten.push_back(umgebenderKasten(u));
    }
    int zuNah = 0;
    for (std::size_t i = 0; i < gelegt.size(); ++i) {
        for (std::size_t j = i + 1; j < gelegt.size(); ++j) {
            const Kasten& a = kaesten[i];
            const Kasten& b = kaesten[j];
            if (a.rechts + abstand < b.links || b.rechts + abstand < a.links ||
                a.unten + abstand < b.oben || b.unten + abstand < a.oben) {
                continue;
            }
            if (schnittflaeche(huellen[i], huellen[j]) > 0) {
                ++zuNah;
                ADD_FAILURE() << "pieces " << i << " and " << j << " closer than " << abstand;
            }
        }
    }
    EXPECT_EQ(zuNah, 0);
}

inline std::vector<Umriss> gelegteUmrisse(const std::vector<Teil>& teile, const Anordnung& an) {
    std::vector<Umriss> u;
    for (const Platzierung& p : an.platzierungen) {
        u.push_back(platziert(teile[p.teil].umriss, p));
    }
    return u;
}

// Everything a layout on a strip of `breite` must keep.
inline void pruefeAnordnung(const std::vector<Teil>& teile, const Anordnung& an, double breite,
                            double abstand, const std::vector<double>& drehungen) {
    pruefeVollstaendig(teile, an);
    const std::vector<Umriss> gelegt = gelegteUmrisse(teile, an);
    for (std::size_t i = 0; i < gelegt.size(); ++i) {
        const Platzierung& p = an.platzierungen[i];
        SCOPED_TRACE("piece " + std::to_string(p.teil) + " copy " + std::to_string(p.kopie));
        EXPECT_TRUE(erlaubt(p.drehung, drehungen)) << p.drehung;
        pruefeKongruent(teile[p.teil].umriss, gelegt[i]);
    }
    pruefeImStreifen(gelegt, an, breite);
    pruefeAbstaende(gelegt, abstand);
}

} // namespace rosette::pruefung
