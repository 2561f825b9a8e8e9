#include "rosette/segmentnummern.h"

#include "rosette/rosette.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace rosette {
namespace {

static_assert(!std::is_convertible_v<Planort, Flaechenort>);
static_assert(!std::is_convertible_v<Flaechenort, Planort>);

// Worked by hand from the plan's start angles (0, 15, 5 degrees) and the table's first rows:
// ring 2's first seam lies 0.25 of ring 1's segment after the start of segment 1, at
// 0 - 60 + 15 = -45 degrees, where ring 2 draws segment 11 (15 + 10 * 30 = 315). Ring 3's first
// seam lies 1/6 of ring 2's segment after the start of ring 2's seam segment 1, at
// 315 - 30 + 5 = 290 degrees, nearest to ring 3's drawn segment 15 (5 + 14 * 20 = 285).
TEST(Segmentnummern, TheDefaultsRingsBeginWhereTheFirstRowsPutThem) {
    const Rosette r = berechneRosette(Eingabedaten{});
    EXPECT_EQ(ersteSegmente(r.grundriss), (std::vector<int>{1, 1, 11, 15}));
    const Segmentnummern nummern(r.grundriss);
    EXPECT_EQ(nummern.gezeichnet(3, 1), 15);
    EXPECT_EQ(nummern.gezeichnet(3, 4), 18);
    EXPECT_EQ(nummern.gezeichnet(3, 5), 1);
    EXPECT_EQ(nummern.genaeht(2, 10), 12);
    EXPECT_EQ(nahtort(r.grundriss, Planort{3, 15, Flaechenart::grund}),
              (Flaechenort{3, 1, Flaechenart::grund}));
    EXPECT_EQ(planort(r.grundriss, Flaechenort{1, 4, Flaechenart::radial}),
              (Planort{1, 4, Flaechenart::radial}));
}

// The start angles of the plan depend on the ring's number only, and so does where each ring
// begins: a design keeps its numbering when D, the heights or the angles change.
TEST(Segmentnummern, DependOnTheRingsOnly) {
    const std::vector<int> zehn = ersteSegmente(berechneRosette({60, 10, 5, 15, 35, 35}).grundriss);
    for (const Eingabedaten& d :
         {Eingabedaten{100, 10, 20, 75, 45, 15}, Eingabedaten{15, 10, 1, 75, 15, 45},
          Eingabedaten{500, 10.5, 20, 20, 0, 0}}) {
        EXPECT_EQ(ersteSegmente(berechneRosette(d).grundriss), zehn);
    }
    const std::vector<int> vier = ersteSegmente(berechneRosette({60, 4, 5, 15, 35, 35}).grundriss);
    EXPECT_EQ(std::vector<int>(zehn.begin(), zehn.begin() + 5), vier);
}

// Every face of every ring converts to a face of the same ring and kind and back, and the
// drawn segments of a ring are its seam segments once each.
TEST(Segmentnummern, ConvertBothWaysOneToOne) {
    const Rosette r = berechneRosette({60, 10, 5, 15, 35, 35});
    const Segmentnummern nummern(r.grundriss);
    for (int ring = 1; ring <= 10; ++ring) {
        const int n = 6 * ring;
        std::vector<int> gesehen(static_cast<std::size_t>(n) + 1, 0);
        for (int j = 1; j <= n; ++j) {
            for (const Flaechenart art :
                 {Flaechenart::tangential, Flaechenart::radial, Flaechenart::grund}) {
                const Flaechenort naht = nummern.nahtort({ring, j, art});
                ASSERT_EQ(naht.ring, ring);
                ASSERT_EQ(naht.art, art);
                ASSERT_GE(naht.segment, 1);
                ASSERT_LE(naht.segment, n);
                EXPECT_EQ(nummern.planort(naht), (Planort{ring, j, art}));
                gesehen[static_cast<std::size_t>(naht.segment)] += art == Flaechenart::radial;
            }
        }
        EXPECT_EQ(std::count(gesehen.begin() + 1, gesehen.end(), 1), n) << "ring " << ring;
    }
}

} // namespace
} // namespace rosette
