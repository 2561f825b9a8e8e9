#include "grundriss/planpunkt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

constexpr double rundung = 1e-12; // a few units in the last place of values near 1

TEST(SchnittMitStrahl, MeetsTheRayFromTheCentre) {
    // The line y = 1 meets the ray at 45 degrees in (1, 1).
    const Planpunkt q = schnittMitStrahl({3, 1}, {-2, 1}, std::atan(1.0));
    EXPECT_NEAR(q.x, 1, rundung);
    EXPECT_NEAR(q.y, 1, rundung);
}

TEST(SchnittMitStrahl, AVerticalLineKeepsTheXOfP1) {
    const Planpunkt q = schnittMitStrahl({2, 5}, {2.00005, -1}, std::atan(0.5));
    EXPECT_EQ(q.x, 2);
    EXPECT_NEAR(q.y, 1, rundung);
}

TEST(SchnittMitStrahl, ParallelLinesEndAtP3) {
    const double winkel = 0.5;
    const double tau = std::tan(winkel);
    // Through the centre itself: the slope is tau exactly, the two lines coincide.
    const Planpunkt p3{1, tau};
    EXPECT_EQ(schnittMitStrahl({0, 0}, p3, winkel), p3);
    // Beside the centre, y = tau * (x - 1): the slope is again exactly tau.
    const Planpunkt q3{2, tau};
    EXPECT_EQ(schnittMitStrahl({1, 0}, q3, winkel), q3);
}

} // namespace
} // namespace rosette
