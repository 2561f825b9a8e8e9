#include "flaechen_eingaben.h"
#include "grundriss/grundriss_flaechen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace rosette {
namespace {

// Points at which the face seen from above follows from how the faces lean, read off the
// ring's values (degrees, centimetres) without the drawing's lines. Segment k's radial face
// stands on the ray a2 = a0 - Delta and leans towards larger angles up to its top edge on the
// ray a0 = phi + (k - 1) sigma; where it reaches over the next radial face it is the higher.
// The tangential faces stand on the radius r and lean outwards up to the ring's outer plan
// circle, tangential face k between the radial edges a0(k - 1) and a0(k): a template's
// tangential face runs back from its fold to the fold before it. Inside r, where no radial face
// reaches, the base shows, named as the tangential face over it.
struct Ringmass {
    double phi, sigma, delta, r, innen, aussen;
    int n;
    double a0(int k) const { return phi + (k - 1) * sigma; }
    double breite() const { return aussen - innen; }
};

Ringmass ringmass(const GrundrissWerte& w, int i) {
    const GrundrissRing& ring = w.ring[i];
    const Ringgrenzen g = ringgrenzen(w, i);
    return {ring.startwinkel, ring.segmentwinkel, ring.drehung, ring.radius,
            g.innen,          g.aussen,           ring.segmente};
}

Planpunkt polar(double radius, double grad) {
    const double b = grad * pi() / 180;
    return {radius * std::cos(b), radius * std::sin(b)};
}

struct Erwartung {
    std::string wo;
    Planpunkt p;
    Planort ort;
};

// On tangential face k, away from every radial face. Leaning less than a segment (cases B,
// D), no radial face covers the angles between a0(k - 1) and a2(k): halfway between them,
// halfway from the face's foot (or the inner circle, if that lies beyond it) to its top.
// Leaning more (A, C), the radial face k reaches back over the whole segment, but its outer
// edge, the fold, leaves its top edge a0(k) steeply: just inside the outer circle,
// halfway between the radial edges, the tangential face is seen.
Erwartung aufTangentialflaeche(int i, const Ringmass& m, int k, Fall fall) {
    const Planort ort{i, k, Flaechenart::tangential};
    if (fall == Fall::A || fall == Fall::C) {
        return {"oben", polar(m.aussen - 0.02 * m.breite(), m.a0(k - 1) + m.sigma / 2), ort};
    }
    const double fuss = std::max(m.r, m.innen);
    return {"oben", polar((fuss + m.aussen) / 2, m.a0(k - 1) + (m.sigma - m.delta) / 2), ort};
}

// Halfway across the ring, just short of the radial edge a0(k): radial face k's top edge
// leans over it; every other face there is lower.
Erwartung unterRadialkante(int i, const Ringmass& m, int k) {
    const double vor = 0.002 * std::min(m.sigma, m.delta);
    return {"Kante", polar((m.innen + m.aussen) / 2, m.a0(k) - vor), {i, k, Flaechenart::radial}};
}

// Just past the radial edge a0(k - 1). Leaning more than a segment (case C), radial face k
// covers the ground inside r there, higher than face k - 1, which ends at a0(k - 1). Leaning
// less (B, D), no radial face reaches it: in B the ring lies beyond r, under tangential face
// k; in D the point inside r shows the base. (In case A the drawing ends the upper edge
// at the corner of the inner circle and the radial edge a0(k - 1), short of where the fold
// passes under the inner ring; there the face follows the drawn line, which the checks of
// the regions cover.)
std::optional<Erwartung> hinterDerVorigenKante(int i, const Ringmass& m, int k, Fall fall) {
    const double nah = m.innen + 0.05 * m.breite();
    switch (fall) {
    case Fall::A:
        return std::nullopt;
    case Fall::B:
        return Erwartung{"innen",
                         polar(nah, m.a0(k - 1) + 0.3 * (m.sigma - m.delta)),
                         {i, k, Flaechenart::tangential}};
    case Fall::C:
        return Erwartung{"innen",
                         polar((m.innen + m.r) / 2, m.a0(k - 1) + 0.3 * m.sigma),
                         {i, k, Flaechenart::radial}};
    case Fall::D:
        break;
    }
    return Erwartung{"innen",
                     polar((m.innen + m.r) / 2, m.a0(k - 1) + 0.5 * (m.sigma - m.delta)),
                     {i, k, Flaechenart::grund}};
}

std::vector<Erwartung> erwartungen(const GrundrissWerte& w) {
    std::vector<Erwartung> alle;
    for (int i = 1; i <= w.ringe; ++i) {
        const Ringmass m = ringmass(w, i);
        for (const int k : {1, 2, m.n}) {
            alle.push_back(aufTangentialflaeche(i, m, k, w.ring[i].fall));
            alle.push_back(unterRadialkante(i, m, k));
            if (const auto e = hinterDerVorigenKante(i, m, k, w.ring[i].fall)) {
                alle.push_back(*e);
            }
        }
    }
    return alle;
}

std::string text(const Planort& o) {
    const char* art = o.art == Flaechenart::tangential ? "tangential"
                      : o.art == Flaechenart::radial   ? "radial"
                                                       : "Grund";
    return "Ring " + std::to_string(o.ring) + ", Segment " + std::to_string(o.segment) + ", " + art;
}

// The face whose outline holds p, searched through every part.
std::optional<Planort> flaecheUm(const std::vector<Flaeche>& flaechen, Planpunkt p) {
    for (const Flaeche& f : flaechen) {
        for (const Vieleck& v : f.teile) {
            if (enthaelt(v, p)) {
                return f.ort();
            }
        }
    }
    return std::nullopt;
}

TEST(Flaechenzuordnung, FacesLieWhereTheTiltedFacesPutThem) {
    for (const Eingabefall& fall : regelfaelle()) {
        SCOPED_TRACE(fall.name);
        const std::vector<Flaeche> flaechen = grundrissFlaechen(fall.werte);
        for (const Erwartung& e : erwartungen(fall.werte)) {
            SCOPED_TRACE(e.wo + ", erwartet " + text(e.ort));
            const std::optional<Planort> gefunden = flaecheUm(flaechen, e.p);
            ASSERT_TRUE(gefunden);
            EXPECT_EQ(text(*gefunden), text(e.ort));
            EXPECT_EQ(text(sichtbareFlaeche(fall.werte, e.ort.ring, e.p)), text(e.ort));
        }
    }
}

TEST(Flaechenzuordnung, TheBaseShowsOnlyInCaseD) {
    for (const Eingabefall& fall : alleFaelle()) {
        SCOPED_TRACE(fall.name);
        for (const Flaeche& f : grundrissFlaechen(fall.werte)) {
            if (f.art == Flaechenart::grund) {
                EXPECT_EQ(fall.werte.ring[f.ring].fall, Fall::D) << text(f.ort());
            }
        }
    }
}

TEST(Flaechenzuordnung, SegmentByAngleWrapsAroundTheFirstRadialEdge) {
    const GrundrissWerte w = werteFuer(60, 3, 5, 15, 35, 35);
    // Ring 2 starts at 15 degrees, every 30 degrees a radial edge.
    EXPECT_EQ(segmentBeiWinkel(w, 2, polar(20, 14)), 1);
    EXPECT_EQ(segmentBeiWinkel(w, 2, polar(20, 16)), 2);
    EXPECT_EQ(segmentBeiWinkel(w, 2, polar(20, 344)), 12);
    EXPECT_EQ(segmentBeiWinkel(w, 2, polar(20, 346)), 1);
    EXPECT_EQ(segmentBeiWinkel(w, 2, polar(20, -10)), 1);
}

} // namespace
} // namespace rosette
