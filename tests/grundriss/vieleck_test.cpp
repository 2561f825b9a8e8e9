#include "grundriss/vieleck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rosette {
namespace {

// Sums of a few products of small numbers.
constexpr double flaechenToleranz = 1e-12;

TEST(Vieleck, AreaIsPositiveCounterClockwiseAndNegativeClockwise) {
    Vieleck v{{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    EXPECT_NEAR(vorzeichenflaeche(v), 2, flaechenToleranz);
    std::reverse(v.begin(), v.end());
    EXPECT_NEAR(vorzeichenflaeche(v), -2, flaechenToleranz);
}

TEST(Vieleck, ContainsPointsOfAConcaveOutlineOnlyInside) {
    // An L: the notch at the upper right is outside.
    const Vieleck l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_TRUE(enthaelt(l, {0.5, 1.5}));
    EXPECT_TRUE(enthaelt(l, {1.5, 0.5}));
    EXPECT_FALSE(enthaelt(l, {1.5, 1.5}));
    EXPECT_FALSE(enthaelt(l, {-0.1, 0.5}));
}

TEST(Vieleck, InnerPointLiesInsideThinAndConcaveOutlines) {
    const std::vector<Vieleck> umrisse{
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
        {{0, 0}, {10, 0}, {10, 0.001}},                                   // a sliver
        {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, // a U
        {{0, 0}, {1, 0}, {1, 1}, {0.9, 0.1}, {0.1, 0.1}, {0, 1}},         // a flat V
    };
    for (const Vieleck& v : umrisse) {
        EXPECT_TRUE(enthaelt(v, innererPunkt(v)));
    }
}

} // namespace
} // namespace rosette
