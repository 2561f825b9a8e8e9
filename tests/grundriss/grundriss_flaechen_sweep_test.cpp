#include "flaechen_pruefung.h"
#include "grundriss/grundriss_flaechen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rosette {
namespace {

std::string beschreibe(const Eingabedaten& d) {
    std::ostringstream text;
    text << "D " << d.durchmesser << ", N " << d.anzahlRinge << ", hM " << d.hoeheMitte << ", hA "
         << d.hoeheRand << ", at " << d.winkelTang << ", ar " << d.winkelRad;
    return text.str();
}

// Every field at both bounds and between, whole and fractional ring counts.
std::vector<Eingabedaten> eingaberaum() {
    std::vector<Eingabedaten> alle{{15, 4.5, 2, 50, 35, 45},
                                   {60, 3, 5, 15, 35, 41.934864066716955}};
    for (const double d : {15.0, 100.0, 500.0}) {
        for (const double n : {3.0, 3.5, 4.5, 6.0, 9.99, 10.0}) {
            for (const double hM : {1.0, 7.0, 20.0}) {
                for (const double hA : {3.0, 75.0}) {
                    for (const double at : {15.0, 45.0}) {
                        for (const double ar : {15.0, 30.0, 45.0}) {
                            alle.push_back({d, n, hM, hA, at, ar});
                        }
                    }
                }
            }
        }
    }
    return alle;
}

// Every ring's circle beyond the one inside it, and no face leaning by half a turn or more
// (ring 1 of the smallest rosettes with the highest centre, steepest radial tilt and
// flattest tangential tilt leans by up to 194 degrees: its upper edges run along the radial
// edges and leave no region to the radial faces).
bool jedesSegmentHatBeideFlaechen(const GrundrissWerte& w) {
    for (int i = 1; i <= w.ringe; ++i) {
        if (!(w.ring[i].planradius > w.ring[i - 1].planradius) || w.ring[i].drehung >= 180) {
            return false;
        }
    }
    return true;
}

// How many tangential and radial faces every segment of the ring has.
std::vector<int> flaechenJeSegment(const std::vector<Flaeche>& flaechen, const GrundrissWerte& w,
                                   int ring) {
    std::vector<int> anzahl(static_cast<std::size_t>(w.ring[ring].segmente), 0);
    for (const Flaeche& f : flaechen) {
        if (f.ring == ring && f.art != Flaechenart::grund) {
            ++anzahl[static_cast<std::size_t>(f.segment - 1)];
        }
    }
    return anzahl;
}

// The sum of the parts' areas less the area of their union is at least the area any two of
// them share; with the sum equal to the annulus, a union as large says no two overlap.
TEST(GrundrissFlaechenSweep, EveryValidInputGivesFiniteRegionsThatTileEachRingSegmentBySegment) {
    for (const Eingabedaten& daten : eingaberaum()) {
        SCOPED_TRACE(beschreibe(daten));
        const GrundrissWerte w = grundrissRingwerte(daten);
        const std::vector<Flaeche> flaechen = grundrissFlaechen(w);
        ASSERT_TRUE(allesEndlich(flaechen));
        for (int ring = 1; ring <= w.ringe; ++ring) {
            SCOPED_TRACE("Ring " + std::to_string(ring));
            const Ringgrenzen g = ringgrenzen(w, ring);
            const std::vector<Teil> teile = teileDesRings(flaechen, ring);
            if (!g.sichtbar()) {
                ASSERT_TRUE(teile.empty());
                continue;
            }
            const double ringflaeche = vieleckringflaeche(g);
            ASSERT_NEAR(flaechensumme(teile), ringflaeche, einrastRundung(w, g));
            std::vector<const Vieleck*> umrisse;
            for (const Teil& t : teile) {
                ASSERT_GT(t.flaeche, 0);
                umrisse.push_back(t.umriss);
            }
            ASSERT_NEAR(vereinigungsflaeche(umrisse), ringflaeche, clipperRundung(g));
            if (jedesSegmentHatBeideFlaechen(w)) {
                ASSERT_EQ(flaechenJeSegment(flaechen, w, ring),
                          std::vector<int>(static_cast<std::size_t>(w.ring[ring].segmente), 2));
            }
        }
    }
}

} // namespace
} // namespace rosette
