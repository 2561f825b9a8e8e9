#include "rosette/wie_genaeht.h"

#include "grundriss/grundriss.h"
#include "rosette/segmentnummern.h"
#include "schablonen/passmarken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rosette {
namespace {

double umlauf(double grad) {
    return grad - 360 * std::floor((grad + 180) / 360);
}

struct Fall {
    const char* name;
    Eingabedaten daten;
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

class WieGenaeht : public testing::TestWithParam<Fall> {};

// In the plan turned as sewn, the fold of every outer segment of every row of the seam table
// stands where the row puts its seam on the inner segment's lower edge, measured from the fold
// before that segment: a thousandth of a degree, the plan's single precision.
TEST_P(WieGenaeht, EveryRowOfTheTableLandsOnItsFold) {
    const Rosette r = berechneRosette(GetParam().daten);
    const GrundrissWerte w = wieGenaeht(r.grundriss);
    const Segmentnummern nummern(w);
    const auto fuss = [&](int ring, int segment) {
        const GrundrissRing& g = w.ring[static_cast<std::size_t>(ring)];
        return radialwinkel(g, nummern.gezeichnet(ring, segment)) - g.drehung;
    };
    for (int innen = 1; innen < r.teilung.ringe; ++innen) {
        const double sigma = w.ring[static_cast<std::size_t>(innen)].segmentwinkel;
        for (const Nahtzeile& z : zeilenDesPaares(r.nahtzeilen, innen)) {
            const double soll = fuss(innen, z.segmentInnen) - sigma +
                                static_cast<double>(z.nahtUnten) / z.breiteUnten * sigma;
            EXPECT_NEAR(umlauf(fuss(innen + 1, z.segmentAussen) - soll), 0, 1e-3)
                << "ring " << innen + 1 << " row " << z.segmentAussen;
        }
    }
}

// Only the start angles turn; the plan as specified is the default and stays exact.
TEST_P(WieGenaeht, OnlyTheStartAnglesTurn) {
    const Rosette r = berechneRosette(GetParam().daten);
    const Rosette gleich = inAnsicht(r, {});
    EXPECT_FALSE(gleich.grundriss.wieGenaeht);
    const GrundrissWerte gedreht = inAnsicht(r, {true}).grundriss;
    EXPECT_TRUE(gedreht.wieGenaeht);
    for (int i = 0; i <= r.grundriss.ringe; ++i) {
        const GrundrissRing& a = r.grundriss.ring[static_cast<std::size_t>(i)];
        const GrundrissRing& b = gedreht.ring[static_cast<std::size_t>(i)];
        EXPECT_EQ(gleich.grundriss.ring[static_cast<std::size_t>(i)].startwinkel, a.startwinkel);
        EXPECT_EQ(a.segmente, b.segmente);
        EXPECT_EQ(a.planradius, b.planradius);
        EXPECT_EQ(a.drehung, b.drehung);
        EXPECT_EQ(a.fall, b.fall);
        EXPECT_GE(b.startwinkel, 0);
        EXPECT_LT(b.startwinkel, b.segmentwinkel + 1e-4);
    }
    EXPECT_EQ(r.grundriss.ring[1].startwinkel, gedreht.ring[1].startwinkel);
    // As many lines, every one of the same length: the rings only turn.
    EXPECT_EQ(grundrissZeichnung(gedreht).inhalt.elemente.size(),
              grundrissZeichnung(r.grundriss).inhalt.elemente.size());
}

INSTANTIATE_TEST_SUITE_P(Eingaben, WieGenaeht,
                         testing::Values(Fall{"Standard", Eingabedaten{}},
                                         Fall{"N10", Eingabedaten{60, 10, 5, 15, 35, 35}},
                                         Fall{"D100N10", Eingabedaten{100, 10, 20, 75, 45, 15}},
                                         Fall{"D15N10", Eingabedaten{15, 10, 1, 75, 15, 45}},
                                         Fall{"Fallend", Eingabedaten{60, 3, 20, 3, 45, 45}},
                                         Fall{"N3Komma5", Eingabedaten{60, 3.5, 5, 15, 35, 35}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rosette
