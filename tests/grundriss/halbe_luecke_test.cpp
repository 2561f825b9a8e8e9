/*
 * Pins two tables of half-gaps, one chosen by the length of an upper edge and the other by the
 * ring count, with lengths at and near each limit.
 */
#include "grundriss/halbe_luecke.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rosette {
namespace {

struct Laengenfall {
    double laenge;
    double halbeLuecke;
};

TEST(HalbeLuecke, UpperEdgeTakesTheFirstMatchingRow) {
    // A length of 10 already belongs to the second row, whereas 15, 20, 30 and 50 still belong to
    // the row they close.
    const std::vector<Laengenfall> faelle{
        {0, 0.15},     {9.99, 0.15},  {10, 0.08},   {12, 0.08}, {15, 0.08},
        {15.01, 0.05}, {20, 0.05},    {20.5, 0.03}, {30, 0.03}, {30.5, 0.02},
        {50, 0.02},    {50.01, 0.01}, {500, 0.01},
    };
    for (const Laengenfall& f : faelle) {
        SCOPED_TRACE("L = " + std::to_string(f.laenge));
        EXPECT_EQ(halbeLueckeOberkante(f.laenge), f.halbeLuecke);
    }
}

struct Ringfall {
    double anzahlRinge;
    std::optional<double> halbeLuecke;
};

TEST(HalbeLuecke, RadialEdgeByRingCountAndNoneForAFraction) {
    // A fraction such as 9.99 is not rounded to 10 but yields an empty optional.
    const std::vector<Ringfall> faelle{
        {3, 0.015},           {4, 0.015}, {5, 0.023}, {6, 0.023},          {7, 0.032},
        {8, 0.032},           {9, 0.04},  {10, 0.04}, {3.5, std::nullopt}, {4.5, std::nullopt},
        {9.99, std::nullopt},
    };
    for (const Ringfall& f : faelle) {
        SCOPED_TRACE("N = " + std::to_string(f.anzahlRinge));
        EXPECT_EQ(halbeLueckeRadial(f.anzahlRinge), f.halbeLuecke);
    }
}

} // namespace
} // namespace rosette
