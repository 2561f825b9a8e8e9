/*
 * Draws plans into a recording and checks the lines that come out: their number, distance from the
 * centre, edge gaps and chords per arc. Reading arcs back with liesGrundriss also takes ring
 * values, which must belong to the plan drawn. Some tests address lines by index and so depend on
 * the drawing order: ring 1's 90 circle chords, then its segments one after another.
 */
#include "grundriss/grundriss.h"
#include "stuetze/grundriss_lesen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rosette {
namespace {

constexpr float zeilenhoehe = 16;
// Radii stated to a tenth of a pixel.
constexpr double zehntelPixel = 0.05;
// Float coordinates near 450: rounding of a few 1e-5 pixels, summed over a few operations.
constexpr double floatPixel = 1e-3;

const Eingabedaten standard{60, 3, 5, 15, 35, 35};

Aufzeichnung zeichne(const Eingabedaten& daten) {
    Aufzeichnung a(zeilenhoehe);
    zeichneGrundriss(a, grundrissRingwerte(daten));
    return a;
}

std::size_t linienAufKreis(const std::vector<LinienOperation>& linien, double radius) {
    return static_cast<std::size_t>(
        std::count_if(linien.begin(), linien.end(), [&](const LinienOperation& l) {
            return std::abs(abstandVonMitte(l.x1, l.y1) - radius) < zehntelPixel &&
                   std::abs(abstandVonMitte(l.x2, l.y2) - radius) < zehntelPixel;
        }));
}

double groessterAbstand(const std::vector<LinienOperation>& linien) {
    double groesster = 0;
    for (const LinienOperation& l : linien) {
        groesster = std::max({groesster, abstandVonMitte(l.x1, l.y1), abstandVonMitte(l.x2, l.y2)});
    }
    return groesster;
}

double laenge(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// The gap between the two pieces of an edge as a fraction of the whole edge.
double lueckenanteil(const LinienOperation& erstes, const LinienOperation& zweites) {
    // Needs both pieces in drawing order, the first ending and the second starting at the gap; an
    // edge of no length would divide by zero.
    const double ganz = laenge(erstes.x1, erstes.y1, zweites.x2, zweites.y2);
    return laenge(erstes.x2, erstes.y2, zweites.x1, zweites.y1) / ganz;
}

TEST(Grundriss, DefaultInputsDrawThreeCirclesAnd36SegmentsIn558BlackLines) {
    const Aufzeichnung a = zeichne(standard);
    const Grundrisslesung lesung = liesGrundriss(a, grundrissRingwerte(standard));
    // Three circles of 90 chords make 270 lines and 36 segments of 8 make 288, together 558. A
    // segment has two pieces each for its radial and upper edge, three arc chords and one more
    // line.
    ASSERT_EQ(a.operationen().size(), 558u);
    ASSERT_EQ(lesung.linien.size(), 558u);
    EXPECT_TRUE(lesung.vollstaendig);
    EXPECT_EQ(lesung.sehnenJeBogen, std::vector<int>(36, 3));
    for (const double radius : {78.7, 148.1, 225.0}) {
        SCOPED_TRACE("Kreis " + std::to_string(radius));
        EXPECT_EQ(linienAufKreis(lesung.linien, radius), 90u);
    }
    for (const LinienOperation& l : lesung.linien) {
        EXPECT_EQ(l.farbe, Farbe{});
        EXPECT_EQ(l.breite, 1.0f);
    }
}

TEST(Grundriss, OutermostCircleOfAWholeRingCountTouchesX225And675) {
    for (int n = 3; n <= 10; ++n) {
        SCOPED_TRACE("N = " + std::to_string(n));
        const std::vector<LinienOperation> linien =
            linienAus(zeichne({60, double(n), 5, 15, 35, 35}));
        EXPECT_NEAR(groessterAbstand(linien), 225, floatPixel);
        // A circle of 90 corners has them in opposite pairs, so both sides can be reached; the
        // middle of a chord would fall short of 225.
        const auto [links, rechts] = std::minmax_element(
            linien.begin(), linien.end(),
            [](const LinienOperation& p, const LinienOperation& q) { return p.x1 < q.x1; });
        EXPECT_NEAR(links->x1, 225, floatPixel);
        EXPECT_NEAR(rechts->x1, 675, floatPixel);
    }
}

TEST(Grundriss, FractionalRingCountDrawsASmallerOutermostCircle) {
    const std::vector<LinienOperation> linien = linienAus(zeichne({60, 3.5, 5, 15, 35, 35}));
    // Three ring widths of 30 / 3.5 reach only 25.71 of the radius 30, so the last whole ring ends
    // short of the 225 pixels that a whole count fills.
    EXPECT_NEAR(groessterAbstand(linien), 191.2, zehntelPixel);
    EXPECT_EQ(linienAufKreis(linien, 191.2), 90u);
}

TEST(Grundriss, RadialEdgeGapComesFromTheRingCount) {
    // Ring 1, segment 1: the radial edge follows the 90 circle chords; for N = 3 its half-gap
    // is 0.015.
    const std::vector<LinienOperation> linien = linienAus(zeichne(standard));
    EXPECT_NEAR(lueckenanteil(linien[90], linien[91]), 0.03, floatPixel);
}

TEST(Grundriss, FractionalRingCountLetsTheRadialEdgeKeepTheLastUpperEdgeGap) {
    const Eingabedaten daten{60, 3.5, 5, 15, 35, 35};
    const GrundrissWerte werte = grundrissRingwerte(daten);
    ASSERT_EQ(werte.ring[1].fall, Fall::D);
    const Grundrisslesung lesung = liesGrundriss(zeichne(daten), werte);
    ASSERT_TRUE(lesung.vollstaendig);
    const std::vector<LinienOperation>& l = lesung.linien;
    // Segment 1 of ring 1: no upper edge yet, so no gap; its upper edge is lines 96, 97.
    EXPECT_EQ(l[90].x2, l[91].x1);
    EXPECT_EQ(l[90].y2, l[91].y1);
    const double obereLuecke = lueckenanteil(l[96], l[97]);
    // Rules out two closed edges comparing equal; even the smallest half-gap of an upper edge,
    // 0.01, opens 0.02 of it.
    EXPECT_GT(obereLuecke, 0.01);
    EXPECT_NEAR(lueckenanteil(l[98], l[99]), obereLuecke, floatPixel);
}

TEST(Grundriss, ArcsJustBelowTheSegmentAngleAreThreeChords) {
    // Delta a little below sigma: a loop ending on the angle, not the count, drew 3 to 55
    // chords, more the larger the start angle.
    const Eingabedaten daten{15, 4.5, 2, 50, 35, 45};
    const Grundrisslesung lesung = liesGrundriss(zeichne(daten), grundrissRingwerte(daten));
    EXPECT_TRUE(lesung.vollstaendig);
    EXPECT_TRUE(alleEndlich(lesung.linien));
    // The expected list takes its length from the reading, so an empty one would compare equal
    // without a single arc having been checked.
    ASSERT_FALSE(lesung.sehnenJeBogen.empty());
    EXPECT_EQ(lesung.sehnenJeBogen, std::vector<int>(lesung.sehnenJeBogen.size(), 3));
}

TEST(Grundriss, ArcsOfNoLengthEndAndDrawNothing) {
    // Delta of ring 3 equals sigma up to the last digit: the single precision step is zero or
    // next to it, and a loop ending on the angle never ended.
    const Eingabedaten daten{60, 3, 5, 15, 35, 41.934864066716955};
    const Grundrisslesung lesung = liesGrundriss(zeichne(daten), grundrissRingwerte(daten));
    EXPECT_TRUE(lesung.vollstaendig);
    EXPECT_TRUE(alleEndlich(lesung.linien));
    const std::vector<int>& sehnen = lesung.sehnenJeBogen;
    ASSERT_EQ(sehnen.size(), 6u + 12u + 18u);
    // Arcs are listed ring by ring, so the first 18 belong to rings 1 and 2. In ring 3 rounding
    // decides which arcs vanish, so at least one zero is asked for, not a fixed number.
    EXPECT_EQ(std::vector<int>(sehnen.begin(), sehnen.begin() + 18), std::vector<int>(18, 3));
    EXPECT_GT(std::count(sehnen.begin() + 18, sehnen.end(), 0), 0);
    for (const int n : sehnen) {
        EXPECT_TRUE(n == 0 || n == 3) << n;
    }
}

TEST(Grundriss, DeltaEqualToSigmaDrawsNoArc) {
    GrundrissWerte werte = grundrissRingwerte(standard);
    // The case is stored apart from the angle, so ring 1 stays in D and still comes to its arcs,
    // now of length zero.
    werte.ring[1].drehung = werte.ring[1].segmentwinkel;
    ASSERT_EQ(werte.ring[1].fall, Fall::D);
    Aufzeichnung a(zeilenhoehe);
    zeichneGrundriss(a, werte);
    const Grundrisslesung lesung = liesGrundriss(a, werte);
    EXPECT_TRUE(lesung.vollstaendig);
    std::vector<int> erwartet(6, 0);
    erwartet.resize(36, 3);
    EXPECT_EQ(lesung.sehnenJeBogen, erwartet);
}

TEST(Grundriss, CasesABAndCDrawRadialAndUpperEdgesOnly) {
    // The first input puts ring 1 in case D, rings 2 to 5 in B and the rest in A; the second puts
    // rings 1 and 2 in C and the rest in A.
    for (const Eingabedaten& daten :
         {Eingabedaten{100, 10, 20, 75, 45, 15}, Eingabedaten{15, 10, 1, 75, 15, 45}}) {
        const Aufzeichnung a = zeichne(daten);
        const GrundrissWerte werte = grundrissRingwerte(daten);
        const Grundrisslesung lesung = liesGrundriss(a, werte);
        EXPECT_TRUE(lesung.vollstaendig);
        EXPECT_TRUE(alleEndlich(lesung.linien));
    }
}

TEST(Grundriss, CentreHigherThanRimDrawsBeyondTheWindowAndKeepsIt) {
    const std::vector<LinienOperation> linien = linienAus(zeichne({15, 3, 20, 3, 45, 45}));
    EXPECT_TRUE(alleEndlich(linien));
    // Here ring 1 is wider in plan than ring 3, so lines pass the usual outermost 225 pixels; they
    // must not be clipped or scaled down to fit.
    EXPECT_GT(groessterAbstand(linien), 300);
}

} // namespace
} // namespace rosette
