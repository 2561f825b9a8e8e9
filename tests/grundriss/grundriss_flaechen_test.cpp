#include "flaechen_eingaben.h"
#include "flaechen_pruefung.h"
#include "grundriss/grundriss_flaechen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rosette {
namespace {

// The areas of a ring's regions sum to its annulus within 0.5 %; no two overlap by more than
// 0.1 % of the smaller.
constexpr double kreisringToleranz = 0.005;
constexpr double ueberlappungToleranz = 0.001;
// A drawn edge lies on an outline within a hundredth of a pixel: its recorded ends are
// single precision numbers near 450 (3e-5 pixels apart), and the faces take points closer
// than 1e-5 of the plan's radius (2.3e-3 pixels) as one.
constexpr double randToleranzPixel = 0.01;
// The drawn circle's chords lie inside the true circle by up to their sagitta.
const double sehnenhoehe = 1 - std::cos(pi() / 90);

bool imEigenenRing(const GrundrissWerte& w, int ring, Planpunkt p) {
    const std::optional<int> gefunden = ringBei(w, p);
    return gefunden && *gefunden == ring;
}

// The drawing lets an edge reach a little past its ring: the radial edge and the foot line
// end inside the inner circle by the factor f, and an end on the outer circle bulges past
// the drawn chords by up to their sagitta. There these short ends divide nothing.
bool imUeberstand(const GrundrissWerte& w, int ring, Planpunkt p, double tol) {
    const double r = std::hypot(p.x, p.y);
    const double innen = w.ring[ring - 1].planradius;
    const double aussen = w.ring[ring].planradius;
    const bool stummel = r >= w.ring[ring].schrumpfung * innen - tol && r <= innen + tol;
    const bool ausbeulung = r >= aussen * (1 - sehnenhoehe) - tol && r <= aussen + tol;
    return stummel || ausbeulung;
}

// Points of the drawn edges: those in their own ring must lie on outlines. Points drawn
// across another ring's faces (a hidden ring's lines) lie on outlines where they divide
// those faces, and nowhere in particular where their lines end free inside a face.
struct Kantenbefund {
    int geprueft = 0;
    int abseits = 0;
    int quer = 0;
    int querAufRand = 0;
    double groessterAbstand = 0;
};

Kantenbefund pruefeKanten(const GrundrissWerte& w, const std::vector<Flaeche>& flaechen) {
    const double tol = randToleranzPixel / w.massstab;
    const Randraster raster(flaechen, w.planradiusGesamt / 32, tol);
    constexpr int schritte = 16;
    Kantenbefund befund;
    for (const GezeichneteKante& k : gezeichneteKanten(w)) {
        for (int s = 0; s <= schritte; ++s) {
            const double t = static_cast<double>(s) / schritte;
            const Planpunkt p{k.von.x + t * (k.bis.x - k.von.x), k.von.y + t * (k.bis.y - k.von.y)};
            const double abstand = raster.abstand(p);
            if (!k.kreis && !imEigenenRing(w, k.ring, p)) {
                if (!imUeberstand(w, k.ring, p, tol)) {
                    ++befund.quer;
                    befund.querAufRand += abstand <= tol ? 1 : 0;
                }
                continue;
            }
            ++befund.geprueft;
            befund.groessterAbstand = std::max(befund.groessterAbstand, abstand);
            if (abstand > tol) {
                ++befund.abseits;
            }
        }
    }
    return befund;
}

TEST(GrundrissFlaechen, RegionsOfEveryRingTileItsAnnulus) {
    for (const Eingabefall& fall : alleFaelle()) {
        SCOPED_TRACE(fall.name);
        const GrundrissWerte& w = fall.werte;
        const std::vector<Flaeche> flaechen = grundrissFlaechen(w);
        ASSERT_TRUE(allesEndlich(flaechen));
        for (int ring = 1; ring <= w.ringe; ++ring) {
            SCOPED_TRACE("Ring " + std::to_string(ring));
            const Ringgrenzen g = ringgrenzen(w, ring);
            const std::vector<Teil> teile = teileDesRings(flaechen, ring);
            if (!g.sichtbar()) {
                EXPECT_TRUE(teile.empty());
                continue;
            }
            const double summe = flaechensumme(teile);
            EXPECT_NEAR(summe / kreisringflaeche(g), 1, kreisringToleranz);
            // The regions run along the drawn 90-corner circles and tile the annulus between
            // them, but for corners merged within the faces' tolerance.
            EXPECT_NEAR(summe, vieleckringflaeche(g), einrastRundung(w, g));
            std::vector<const Vieleck*> umrisse;
            for (const Teil& t : teile) {
                EXPECT_GT(t.flaeche, 0);
                umrisse.push_back(t.umriss);
            }
            EXPECT_NEAR(vereinigungsflaeche(umrisse), vieleckringflaeche(g), clipperRundung(g));
        }
    }
}

TEST(GrundrissFlaechen, NoTwoRegionsOfARingOverlap) {
    for (const Eingabefall& fall : alleFaelle()) {
        SCOPED_TRACE(fall.name);
        const std::vector<Flaeche> flaechen = grundrissFlaechen(fall.werte);
        for (int ring = 1; ring <= fall.werte.ringe; ++ring) {
            SCOPED_TRACE("Ring " + std::to_string(ring));
            EXPECT_LE(groessteUeberlappung(teileDesRings(flaechen, ring)), ueberlappungToleranz);
        }
    }
}

TEST(GrundrissFlaechen, EveryDrawnEdgeLiesOnRegionOutlines) {
    for (const Eingabefall& fall : alleFaelle()) {
        SCOPED_TRACE(fall.name);
        const Kantenbefund befund = pruefeKanten(fall.werte, grundrissFlaechen(fall.werte));
        EXPECT_GT(befund.geprueft, 0);
        EXPECT_EQ(befund.abseits, 0)
            << "groesster Abstand " << befund.groessterAbstand * fall.werte.massstab << " px";
    }
}

TEST(GrundrissFlaechen, EdgesOfGrowingRingsStayInTheirRingButForTheirShortEnds) {
    for (const Eingabefall& fall : regelfaelle()) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(pruefeKanten(fall.werte, grundrissFlaechen(fall.werte)).quer, 0);
    }
}

TEST(GrundrissFlaechen, LinesOfHiddenRingsDivideTheFacesOverThem) {
    for (const Eingabefall& fall : verdeckteRinge()) {
        SCOPED_TRACE(fall.name);
        const std::vector<Flaeche> flaechen = grundrissFlaechen(fall.werte);
        const Kantenbefund befund = pruefeKanten(fall.werte, flaechen);
        EXPECT_GT(befund.querAufRand, 0);
        EXPECT_EQ(befund.abseits, 0);
        std::size_t teile = 0;
        for (const Flaeche& f : flaechen) {
            teile += f.teile.size();
        }
        EXPECT_GT(teile, flaechen.size());
    }
}

int anzahl(const std::vector<Flaeche>& flaechen, int ring, int segment, Flaechenart art) {
    return static_cast<int>(std::count_if(flaechen.begin(), flaechen.end(), [&](const Flaeche& f) {
        return f.ring == ring && f.segment == segment && f.art == art;
    }));
}

TEST(GrundrissFlaechen, EverySegmentHasItsTangentialAndRadialFaceAndInCaseDItsBase) {
    for (const Eingabefall& fall : regelfaelle()) {
        SCOPED_TRACE(fall.name);
        const GrundrissWerte& w = fall.werte;
        const std::vector<Flaeche> flaechen = grundrissFlaechen(w);
        int erwartet = 0;
        for (int ring = 1; ring <= w.ringe; ++ring) {
            const int grund = w.ring[ring].fall == Fall::D ? 1 : 0;
            for (int j = 1; j <= w.ring[ring].segmente; ++j) {
                SCOPED_TRACE("Ring " + std::to_string(ring) + ", Segment " + std::to_string(j));
                EXPECT_EQ(anzahl(flaechen, ring, j, Flaechenart::tangential), 1);
                EXPECT_EQ(anzahl(flaechen, ring, j, Flaechenart::radial), 1);
                EXPECT_EQ(anzahl(flaechen, ring, j, Flaechenart::grund), grund);
            }
            erwartet += (2 + grund) * w.ring[ring].segmente;
        }
        EXPECT_EQ(static_cast<int>(flaechen.size()), erwartet);
    }
}

TEST(GrundrissFlaechen, AnArcOfNoLengthLeavesNoBase) {
    const GrundrissWerte w = drehungGleichSegmentwinkel();
    const std::vector<Flaeche> flaechen = grundrissFlaechen(w);
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(anzahl(flaechen, 1, j, Flaechenart::grund), 0);
        EXPECT_EQ(anzahl(flaechen, 1, j, Flaechenart::radial), 1);
        EXPECT_EQ(anzahl(flaechen, 1, j, Flaechenart::tangential), 1);
    }
}

TEST(GrundrissFlaechen, FacesComeSortedByRingSegmentAndKind) {
    for (const Eingabefall& fall : alleFaelle()) {
        SCOPED_TRACE(fall.name);
        const std::vector<Flaeche> flaechen = grundrissFlaechen(fall.werte);
        EXPECT_TRUE(
            std::is_sorted(flaechen.begin(), flaechen.end(),
                           [](const Flaeche& a, const Flaeche& b) { return a.ort() < b.ort(); }));
    }
}

TEST(GrundrissFlaechen, LookupFindsTheFaceInsideEachOfItsParts) {
    for (const Eingabefall& fall : alleFaelle()) {
        SCOPED_TRACE(fall.name);
        const std::vector<Flaeche> flaechen = grundrissFlaechen(fall.werte);
        for (const Flaeche& f : flaechen) {
            for (const Vieleck& teil : f.teile) {
                const Planpunkt p = innererPunkt(teil);
                ASSERT_TRUE(enthaelt(teil, p));
                EXPECT_EQ(flaecheBei(flaechen, fall.werte, p), &f)
                    << "Ring " << f.ring << ", Segment " << f.segment;
            }
        }
    }
}

TEST(GrundrissFlaechen, LookupFindsNothingOutsideThePlan) {
    const GrundrissWerte w = werteFuer(60, 3, 5, 15, 35, 35);
    const std::vector<Flaeche> flaechen = grundrissFlaechen(w);
    const double jenseits = w.ring[3].planradius * 1.01;
    for (const Planpunkt p :
         {Planpunkt{jenseits, 0}, Planpunkt{0, -jenseits}, Planpunkt{jenseits, jenseits}}) {
        EXPECT_EQ(flaecheBei(flaechen, w, p), nullptr);
    }
}

TEST(GrundrissFlaechen, HiddenRingsHaveNoFaces) {
    const GrundrissWerte w = werteFuer(15, 3, 20, 3, 45, 45);
    ASSERT_LT(w.ring[2].planradius, w.ring[1].planradius);
    ASSERT_LT(w.ring[3].planradius, w.ring[1].planradius);
    for (const Flaeche& f : grundrissFlaechen(w)) {
        EXPECT_EQ(f.ring, 1);
    }
}

} // namespace
} // namespace rosette
