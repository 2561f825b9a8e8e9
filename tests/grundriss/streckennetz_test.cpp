/*
 * Draws small nets of segments, passes them to flaechenDesNetzes and judges the closed regions
 * that come back, mostly by their signed areas. Each test begins with the sides of a square from
 * quadrat and adds lines that cross, touch, miss or repeat them. erwarteFlaechen sorts both lists
 * of areas, so the order of the regions is free, but a region running clockwise has a negative
 * area and fails.
 */
#include "grundriss/streckennetz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace rosette {
namespace {

// The same distance goes into each call. Tests place ends a third or a quarter of it away, which
// must still join, or 0.01 away, 10,000 times as far, which must not.
constexpr double toleranz = 1e-6;
// Areas of unit-sized figures, summed from a handful of products.
constexpr double flaechenToleranz = 1e-12;

// Corners run counter-clockwise from the lower left. Neighbouring sides copy the same Planpunkt,
// so they meet exactly, without help from the tolerance.
std::vector<Strecke> quadrat(double x0, double y0, double seite) {
    const Planpunkt a{x0, y0}, b{x0 + seite, y0}, c{x0 + seite, y0 + seite}, d{x0, y0 + seite};
    return {{a, b}, {b, c}, {c, d}, {d, a}};
}

std::vector<double> flaechen(const std::vector<Vieleck>& regionen) {
    std::vector<double> f;
    for (const Vieleck& v : regionen) {
        f.push_back(vorzeichenflaeche(v));
    }
    std::sort(f.begin(), f.end());
    return f;
}

void erwarteFlaechen(const std::vector<Vieleck>& regionen, std::vector<double> erwartet) {
    std::sort(erwartet.begin(), erwartet.end());
    const std::vector<double> ist = flaechen(regionen);
    // The size check leaves this helper before the loop could index past the shorter list.
    ASSERT_EQ(ist.size(), erwartet.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_NEAR(ist[i], erwartet[i], flaechenToleranz);
    }
}

TEST(Streckennetz, ASquareIsOneRegion) {
    erwarteFlaechen(flaechenDesNetzes(quadrat(0, 0, 1), toleranz), {1});
}

// The diagonals cross at (0.5, 0.5), where neither has an end, so both must be split there. Each
// triangle has base 1 and height 0.5, hence 0.25.
TEST(Streckennetz, CrossingDiagonalsCutFourTriangles) {
    std::vector<Strecke> netz = quadrat(0, 0, 1);
    netz.push_back({{0, 0}, {1, 1}});
    netz.push_back({{1, 0}, {0, 1}});
    erwarteFlaechen(flaechenDesNetzes(netz, toleranz), {0.25, 0.25, 0.25, 0.25});
}

TEST(Streckennetz, ALineEndingOnAnotherSplitsIt) {
    std::vector<Strecke> netz = quadrat(0, 0, 1);
    netz.push_back({{0.5, 0}, {0.5, 1}});
    erwarteFlaechen(flaechenDesNetzes(netz, toleranz), {0.5, 0.5});
}

TEST(Streckennetz, ALineThatMissesByLessThanTheToleranceStillCloses) {
    std::vector<Strecke> netz = quadrat(0, 0, 1);
    netz.push_back({{0.5, toleranz / 3}, {0.5, 1 - toleranz / 3}});
    const std::vector<Vieleck> regionen = flaechenDesNetzes(netz, toleranz);
    ASSERT_EQ(regionen.size(), 2u);
    // Joining the short ends may move corners by about the tolerance, so the area is held to
    // toleranz, not to flaechenToleranz.
    EXPECT_NEAR(flaechen(regionen)[0], 0.5, toleranz);
}

TEST(Streckennetz, ALineThatMissesByMoreDividesNothing) {
    std::vector<Strecke> netz = quadrat(0, 0, 1);
    netz.push_back({{0.5, 0.01}, {0.5, 1}});
    erwarteFlaechen(flaechenDesNetzes(netz, toleranz), {1});
}

TEST(Streckennetz, FreeEndsAndLinesOutsideArePruned) {
    std::vector<Strecke> netz = quadrat(0, 0, 1);
    netz.push_back({{0.2, 0.2}, {0.4, 0.3}});
    netz.push_back({{-1, 0.5}, {0.5, 0.5}}); // crosses the left side, ends inside
    netz.push_back({{3, 3}, {4, 4}});
    erwarteFlaechen(flaechenDesNetzes(netz, toleranz), {1});
}

TEST(Streckennetz, ASideDrawnTwiceAndInPiecesCountsOnce) {
    std::vector<Strecke> netz = quadrat(0, 0, 1);
    // The second square draws the shared side x = 1 downwards, the first upwards. The two pieces
    // added below overlap it again, one reaching past its upper end by a quarter of the tolerance.
    for (const Strecke& s : quadrat(1, 0, 1)) {
        netz.push_back(s);
    }
    netz.push_back({{1, 0.25}, {1, 0.75}});
    netz.push_back({{1, 1 + toleranz / 4}, {1, 0.5}});
    erwarteFlaechen(flaechenDesNetzes(netz, toleranz), {1, 1});
}

TEST(Streckennetz, ARingBetweenTwoSquaresLeavesTheHoleAsARegionOfItsOwn) {
    std::vector<Strecke> netz = quadrat(0, 0, 3);
    for (const Strecke& s : quadrat(1, 1, 1)) {
        netz.push_back(s);
    }
    // The two bridges tie the inner square to the outer one and halve the ring: (9 - 1) / 2 = 4 on
    // either side, plus the hole with 1.
    netz.push_back({{0, 1.5}, {1, 1.5}});
    netz.push_back({{2, 1.5}, {3, 1.5}});
    erwarteFlaechen(flaechenDesNetzes(netz, toleranz), {1, 4, 4});
}

TEST(Streckennetz, OppositeRaysFromOnePointDoNotSplitEachOther) {
    // Two radial edges of a plan's ring 1 (60 and 240 degrees, to the centre) with a square
    // around them: nearly collinear, their crossing was a quotient of roundings, which split
    // each ray at a point on the other's side.
    const Planpunkt p60{0x1.9d20387334b79p+1, 0x1.65c709a4b87d7p+2};
    // Not exactly the negative of p60: both coordinates differ in their last bits.
    const Planpunkt p240{-0x1.9d20387334b7dp+1, -0x1.65c709a4b87d5p+2};
    std::vector<Strecke> netz = quadrat(-6, -6, 12);
    netz.push_back({p60, {0, 0}});
    netz.push_back({p240, {-0.0, -0.0}});
    netz.push_back({p60, {p60.x, 6}});
    netz.push_back({p240, {p240.x, -6}});
    const std::vector<Vieleck> regionen = flaechenDesNetzes(netz, toleranz);
    ASSERT_EQ(regionen.size(), 2u);
    for (const Vieleck& v : regionen) {
        // Half of the square's 144 is 72. Each outline has two square corners, two ends on the
        // square's sides, p60, p240 and the centre, seven in all; a stray split of a ray would add
        // a corner.
        EXPECT_EQ(v.size(), 7u);
        EXPECT_NEAR(vorzeichenflaeche(v), 72, 1e-9);
    }
}

TEST(Streckennetz, LinesOfNoLengthOrWithoutNumbersAreIgnored) {
    std::vector<Strecke> netz = quadrat(0, 0, 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    netz.push_back({{0.5, 0.5}, {0.5, 0.5}});
    netz.push_back({{nan, 0}, {1, 1}});
    netz.push_back({{0, 0}, {std::numeric_limits<double>::infinity(), 1}});
    erwarteFlaechen(flaechenDesNetzes(netz, toleranz), {1});
}

TEST(Streckennetz, RegionsRunCounterClockwise) {
    std::vector<Strecke> netz = quadrat(0, 0, 1);
    netz.push_back({{0, 0}, {1, 1}});
    for (const Vieleck& v : flaechenDesNetzes(netz, toleranz)) {
        EXPECT_GT(vorzeichenflaeche(v), 0);
    }
}

} // namespace
} // namespace rosette
