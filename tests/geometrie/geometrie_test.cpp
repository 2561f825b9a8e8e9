/*
 * Checks the plane geometry helpers for polygons, points and segments against values worked out by
 * hand. Most polygon tests share one L-shaped outline, whose notch tells its own area and inside
 * from those of its hull. Small whole and half coordinates are exact in a double, so most results
 * are compared exactly; only results of rotation and distance get a tolerance.
 */
#include "geometrie/kreiszahl.h"
#include "geometrie/polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace rosette {
namespace {

// cos and sin of a whole quarter turn are off zero by one rounding of pi.
constexpr double trigToleranz = 1e-15;

// An L of three unit squares, counter-clockwise with y up; its notch is the square (1,1)–(2,2).
const Polygon winkel{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// Same corners, opposite way round: the signed area changes its sign, while area and containment
// must not change.
Polygon umgekehrt(Polygon p) {
    return {p.rbegin(), p.rend()};
}

TEST(Polygon, AreaIsSignedByTheWayRoundAndUnsignedAsArea) {
    const struct {
        std::string name;
        Polygon polygon;
        double vorzeichen;
    } faelle[] = {
        {"L counter-clockwise", winkel, 3},
        {"L clockwise", umgekehrt(winkel), -3},
        {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 6},
        {"two corners", {{0, 0}, {4, 0}}, 0},
        {"empty", {}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(vorzeichenflaeche(f.polygon), f.vorzeichen);
        EXPECT_EQ(flaeche(f.polygon), std::abs(f.vorzeichen));
    }
}

// No point lies on the outline, so the test leaves open how the edge itself counts.
TEST(Polygon, ContainmentFollowsTheOutlineIntoANotch) {
    const struct {
        std::string name;
        Punkt p;
        bool innen;
    } faelle[] = {
        {"lower arm", {1.5, 0.5}, true}, {"upper arm", {0.5, 1.5}, true},
        {"notch", {1.5, 1.5}, false},    {"left of it", {-0.5, 0.5}, false},
        {"above it", {0.5, 2.5}, false}, {"right of the notch", {2.5, 1.5}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(enthaelt(winkel, f.p), f.innen);
        EXPECT_EQ(enthaelt(umgekehrt(winkel), f.p), f.innen);
    }
    // An outline without corners holds no point.
    EXPECT_FALSE(enthaelt({}, {0, 0}));
}

TEST(Polygon, HullDropsInnerAndCollinearPointsAndRunsCounterClockwise) {
    // (1,1) and (0.5,1.5) lie inside the square, (1,0) and (1,2) on its edges; only the four
    // corners may remain.
    const std::vector<Punkt> punkte{{1, 1}, {0, 0}, {2, 0}, {1, 0},
                                    {2, 2}, {0, 2}, {1, 2}, {0.5, 1.5}};
    const Polygon huelle = konvexeHuelle(punkte);
    // The comparison fixes the order as well: the hull starts at (0,0), the leftmost of the lowest
    // points.
    EXPECT_EQ(huelle, (Polygon{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    EXPECT_EQ(vorzeichenflaeche(huelle), 4);
    EXPECT_EQ(konvexeHuelle(winkel).size(), 5u); // the L's hull cuts its notch off
    // The edge from (2,1) to (1,2) adds half a unit square to the L's area of 3.
    EXPECT_EQ(flaeche(konvexeHuelle(winkel)), 3.5);
    EXPECT_TRUE(konvexeHuelle({}).empty());
    EXPECT_EQ(konvexeHuelle({{3, 4}}), (Polygon{{3, 4}}));
}

// The points beyond the ends are 3 and 4 away from the nearer end along the axes, hence 5. The
// segment of no length has no direction to project on, so the distance is the one to its single
// point.
TEST(Punkt, DistanceToASegmentIsToItsFootOrItsNearerEnd) {
    const struct {
        std::string name;
        Punkt p, a, b;
        double abstand;
    } faelle[] = {
        {"above the middle", {2, 3}, {0, 0}, {4, 0}, 3},
        {"beyond the end", {7, 4}, {0, 0}, {4, 0}, 5},
        {"before the start", {-3, -4}, {0, 0}, {4, 0}, 5},
        {"on the segment", {1, 0}, {0, 0}, {4, 0}, 0},
        {"a segment of no length", {3, 4}, {0, 0}, {0, 0}, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_DOUBLE_EQ(abstandZurStrecke(f.p, f.a, f.b), f.abstand);
    }
}

TEST(Punkt, TurningGoesFromXTowardsYAndTheTurnsSignSaysWhichWay) {
    const Punkt viertel = gedreht({1, 0}, 90);
    EXPECT_NEAR(viertel.x, 0, trigToleranz);
    EXPECT_NEAR(viertel.y, 1, trigToleranz);
    const Punkt zurueck = gedreht(gedreht({3, -2}, 37), -37);
    // Two turns of larger coordinates gather more rounding than one turn of a unit vector, hence
    // the wider tolerance.
    EXPECT_NEAR(zurueck.x, 3, 4 * trigToleranz);
    EXPECT_NEAR(zurueck.y, -2, 4 * trigToleranz);
    // No tolerance here: a turn by 0 must give back exactly the same point.
    EXPECT_EQ(gedreht({3, -2}, 0), (Punkt{3, -2}));
    EXPECT_GT(kreuz({0, 0}, {1, 0}, {1, 1}), 0); // a left turn with y up
    EXPECT_LT(kreuz({0, 0}, {1, 0}, {1, -1}), 0);
    // Three points on one line make no turn.
    EXPECT_EQ(kreuz({0, 0}, {1, 1}, {3, 3}), 0);
    EXPECT_EQ(gradZuBogen(), pi() / 180);
}

TEST(Polygon, BoxAndShiftKeepTheCorners) {
    const Polygon p = verschoben(winkel, {10, -5});
    EXPECT_EQ(p.front(), (Punkt{10, -5}));
    // The L spans 0 to 2 both ways, so shifted by (10,-5) it spans 10 to 12 in x and -5 to -3 in
    // y; the box lists both minima first, then the maxima.
    EXPECT_EQ(umgebenderKasten(p), (Kasten{10, -5, 12, -3}));
    EXPECT_EQ(umgebenderKasten(p).breite(), 2);
    EXPECT_EQ(flaeche(p), flaeche(winkel));
}

} // namespace
} // namespace rosette
