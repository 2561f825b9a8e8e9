/*
 * Checks the seam rows computed for each pair of neighbouring rings: which inner segment an outer
 * seam meets, and how far along that segment's upper and lower edge. The rows form one list, pair
 * after pair from the inside out, with one row per outer segment, so the tests reach a pair by its
 * offset.
 */
#include "schablonen/nahtzeile.h"

#include "schablonen/schablone.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

// Half a unit of the fourth decimal, the most a quoted value can be off by rounding, plus a little
// for floating-point error.
constexpr double vierStellen = 0.5e-4 + 1e-12;

std::vector<Nahtzeile> zeilenVon(const Eingabedaten& d) {
    return berechneNahtzeilen(d, ringteilung(d));
}

TEST(Nahtzeile, FirstPairOfTheDefaultInputsAlternates) {
    const std::vector<Nahtzeile> z = zeilenVon(Eingabedaten{});
    ASSERT_EQ(z.size(), 30u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(z[i].anzahlInnen, 6);
        EXPECT_EQ(z[i].anzahlAussen, 12);
        EXPECT_EQ(z[i].segmentAussen, i + 1);
        EXPECT_EQ(z[i].segmentInnen, i / 2 + 1);
        EXPECT_NEAR(z[i].breiteOben, 14.7320, vierStellen);
        EXPECT_NEAR(z[i].breiteUnten, 10.4720, vierStellen);
        // Two seams fall on each inner segment, at a quarter and three quarters: 14.7320 / 4 =
        // 3.6830 above and 10.4720 / 4 = 2.6180 below.
        EXPECT_NEAR(z[i].nahtOben, i % 2 == 0 ? 3.6830 : 11.0490, vierStellen);
        EXPECT_NEAR(z[i].nahtUnten, i % 2 == 0 ? 2.6180 : 7.8540, vierStellen);
    }
}

TEST(Nahtzeile, SecondPairOfTheDefaultInputsRepeatsInThrees) {
    const std::vector<Nahtzeile> alle = zeilenVon(Eingabedaten{});
    // Skips the twelve rows of the first pair.
    const std::vector<Nahtzeile> z(alle.begin() + 12, alle.end());
    const int innen[] = {1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 9, 9, 10, 11, 11, 12};
    const double oben[] = {2.2488, 11.2438, 6.7463};
    const double unten[] = {1.7453, 8.7266, 5.2360};
    ASSERT_EQ(z.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(z[i].anzahlInnen, 12);
        EXPECT_EQ(z[i].anzahlAussen, 18);
        EXPECT_EQ(z[i].segmentInnen, innen[i]);
        EXPECT_NEAR(z[i].breiteOben, 13.4925, vierStellen);
        // The seams lie at 1/6, 5/6 and 1/2 of an inner segment: 13.4925 / 6 = 2.2488.
        EXPECT_NEAR(z[i].nahtOben, oben[i % 3], vierStellen);
        EXPECT_NEAR(z[i].nahtUnten, unten[i % 3], vierStellen);
    }
}

TEST(Nahtzeile, LowerPositionIsHeldInSinglePrecision) {
    for (const Nahtzeile& z : zeilenVon(Eingabedaten{})) {
        const double f = z.nahtOben / z.breiteOben;
        // Exact equality is intended: the lower position is the upper one's share of the lower
        // width, rounded to float once at the end.
        EXPECT_EQ(z.nahtUnten, static_cast<float>(z.breiteUnten * f));
    }
}

TEST(Nahtzeile, WidthsMatchTheInnerRingsTemplateEdges) {
    const Eingabedaten d{500, 10, 20, 75, 45, 15};
    const std::vector<Schablone> s = berechneSchablonen(d, ringteilung(d));
    const std::vector<Nahtzeile> z = zeilenVon(d);
    ASSERT_EQ(z.size(), 324u);
    for (const Nahtzeile& zeile : z) {
        // Ring g has 6 * g segments, so 12 inner segments mean ring 2, at index 1.
        const Schablone& innen = s[static_cast<std::size_t>(zeile.anzahlInnen / 6 - 1)];
        EXPECT_NEAR(zeile.breiteOben, innen.oberkante, 1e-12 * innen.oberkante);
        EXPECT_NEAR(zeile.breiteUnten, innen.unterkante, 1e-12 * innen.unterkante);
        EXPECT_GE(zeile.segmentInnen, 1);
        EXPECT_LE(zeile.segmentInnen, zeile.anzahlInnen);
    }
}

TEST(Nahtzeile, RowCountsFollowTheRingCount) {
    // 3.5 gives three rings with 12 + 18 rows; a fourth ring adds 24.
    EXPECT_EQ(zeilenVon(Eingabedaten{60, 3.5, 5, 15, 35, 35}).size(), 30u);
    EXPECT_EQ(zeilenVon(Eingabedaten{60, 4, 5, 15, 35, 35}).size(), 54u);
}

} // namespace
} // namespace rosette
