#include "flaechen_pruefung.h"
#include "planview/grundriss_flaechen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rosette {
namespace {

// As in the table of cases: the regions tile the drawn circles' annulus up to the rounding
// of the summed corner products.
constexpr double vieleckringToleranz = 1e-9;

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
            for (const double hM : {1.0, 20.0}) {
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

// The sum of the parts' areas less the area of their union is at least the area any two of
// them share; with the sum equal to the annulus, a union as large says no two overlap.
TEST(GrundrissFlaechenSweep, EveryValidInputGivesFiniteRegionsThatTileEachRing) {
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
            ASSERT_NEAR(flaechensumme(teile) / ringflaeche, 1, vieleckringToleranz);
            std::vector<const Vieleck*> umrisse;
            for (const Teil& t : teile) {
                ASSERT_GT(t.flaeche, 0);
                umrisse.push_back(t.umriss);
            }
            ASSERT_NEAR(vereinigungsflaeche(umrisse), ringflaeche, clipperRundung(g));
        }
    }
}

} // namespace
} // namespace rosette
