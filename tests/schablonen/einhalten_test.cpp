#include "schablonen/einhalten.h"

#include "rosette/rosette.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

// The figures an independent check of the templates found: edge 5–6 of ring 2 is 3.7 % longer
// than the line between its marks on ring 1 for the defaults, and up to 5.75 % (500 10 20 75
// 45 45); ring g's edge 6–5 is as long as ring g - 1's face height s, and longer than the
// line between the marks on every seam of these inputs.
TEST(Einhalten, FiguresOfAnIndependentCheck) {
    struct Fall {
        Eingabedaten daten;
        double ring2;
        double hoechstens;
    };
    const Fall faelle[] = {
        {Eingabedaten{}, 0.0367, 0.0367},
        {Eingabedaten{500, 10, 20, 75, 45, 45}, 0.0575, 0.0575},
        {Eingabedaten{15, 10, 1, 75, 15, 45}, 0.0089, 0.0089},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.daten.durchmesser);
        const Rosette r = berechneRosette(f.daten);
        const std::vector<Einhaltung> e = einhaltungen(r.schablonen, r.nahtzeilen);
        ASSERT_EQ(e.size(), r.nahtzeilen.size());
        double groesste = 0;
        for (const Einhaltung& x : e) {
            EXPECT_TRUE(x.aussenLaenger);
            groesste = std::max(groesste, x.anteil);
            // the ring's templates' own lengths: 6-5 is s of the ring inside
            const Schablone& innen = r.schablonen[static_cast<std::size_t>(x.ring - 2)];
            const Schablone& aussen = r.schablonen[static_cast<std::size_t>(x.ring - 1)];
            EXPECT_NEAR(std::hypot(aussen.ecke(5).x - aussen.ecke(6).x,
                                   aussen.ecke(5).y - aussen.ecke(6).y),
                        innen.hoehe, 1e-9);
        }
        EXPECT_NEAR(groessteEinhaltung(e, 2), f.ring2, 5e-5);
        EXPECT_NEAR(groesste, f.hoechstens, 5e-5);
        EXPECT_EQ(groessteEinhaltung(e, 1), 0);
    }
}

// Pair (6, 12) of the defaults puts every seam of ring 2 at the same share of a ring-1
// segment (a quarter, three quarters, mirrored), so all its seams ease alike; ring 3's differ.
TEST(Einhalten, SeamsOfOneRingAndTheNote) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const std::vector<Einhaltung> e = einhaltungen(r.schablonen, r.nahtzeilen);
    double kleinste3 = 1;
    double groesste3 = 0;
    for (const Einhaltung& x : e) {
        if (x.ring == 2) {
            // the lower mark is held in single precision
            EXPECT_NEAR(x.anteil, e.front().anteil, 1e-7) << x.segment;
        } else {
            kleinste3 = std::min(kleinste3, x.anteil);
            groesste3 = std::max(groesste3, x.anteil);
        }
    }
    EXPECT_NEAR(kleinste3, 0.0074, 5e-5);
    EXPECT_NEAR(groesste3, 0.0133, 5e-5);
    EXPECT_EQ(einhaltetext(groessteEinhaltung(e, 2)), "3,7 % einhalten");
    EXPECT_EQ(einhaltetext(groessteEinhaltung(e, 3)), "1,3 % einhalten");
    EXPECT_TRUE(einzuhalten(0.005));
    EXPECT_FALSE(einzuhalten(0.0049));
}

} // namespace
} // namespace rosette
