/*
 * Checks how diameter and ring count are divided into ring widths, radii, segment counts and
 * angles, and that the two height profiles meet their end values; the arrays are read from index
 * 1, the innermost ring.
 */
#include "eingabe/ringteilung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

// The figures are quoted to four decimals.
constexpr double vierStellen = 0.5e-4;

TEST(Ringteilung, DefaultInputs) {
    const Ringteilung t = ringteilung(Eingabedaten{});
    EXPECT_EQ(t.ringe, 3);
    EXPECT_EQ(t.radiusGesamt, 30);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.segmente[i], 6 * i);
        // The radius 60 / 2 = 30 shared among 3 rings.
        EXPECT_EQ(t.breite[i], 10);
        EXPECT_DOUBLE_EQ(t.radius[i], 10.0 * i);
    }
    EXPECT_EQ(t.segmentwinkel[1], 60);
    EXPECT_EQ(t.segmentwinkel[2], 30);
    EXPECT_EQ(t.segmentwinkel[3], 20);
}

TEST(Ringteilung, TenRingsOfALargeRosette) {
    const Ringteilung t = ringteilung(Eingabedaten{500, 10, 5, 15, 35, 35});
    EXPECT_EQ(t.ringe, 10);
    EXPECT_EQ(t.breite[10], 25);
    EXPECT_EQ(t.segmente[10], 60);
    // 360 degrees over 60 segments.
    EXPECT_EQ(t.segmentwinkel[10], 6);
}

// The width is 70 / (2 · 3.5) = 10, but only three whole rings are made, so they end at 30, short
// of the radius 35.
TEST(Ringteilung, AFractionalRingCountDividesByItsValue) {
    const Ringteilung t = ringteilung(Eingabedaten{70, 3.5, 5, 15, 35, 35});
    EXPECT_EQ(t.ringe, 3);
    EXPECT_EQ(t.breite[1], 10);
    EXPECT_DOUBLE_EQ(t.radius[3], 3 * 70.0 / 7);
    EXPECT_EQ(t.segmente[4], 0);
}

TEST(Ringteilung, TheProfilesRunFromTheirCentreValueToTheRimHeight) {
    const Ringteilung t = ringteilung(Eingabedaten{});
    EXPECT_NEAR(hoeheSchablone(t, 0), 6.1039, vierStellen);
    EXPECT_EQ(hoeheSchablone(t, 30), 15);
    EXPECT_EQ(hoeheGrundriss(t, 0), 5);
    EXPECT_EQ(hoeheGrundriss(t, 30), 15);
    // Agrees with 5 + (15 - 5) · (10 / 30)².
    EXPECT_NEAR(hoeheGrundriss(t, 10), 6.1111, vierStellen);
}

TEST(Ringteilung, PiIsFourTimesArctanOne) {
    EXPECT_EQ(pi(), 4 * std::atan(1.0));
}

} // namespace
} // namespace rosette
