#include "anordnung/clipperlast.h"

#include <gtest/gtest.h>

#include <string>

namespace rosette::ganzzahlig {
namespace {

// A comb of `zaehne` teeth, each 10 wide, their tips at y 20 and the gaps beside them at y 0:
// a lowest point in each of the zaehne + 1 gaps.
Polygon kamm(int zaehne) {
    Polygon p{{0, 100}, {0, 0}};
    for (int i = 0; i < zaehne; ++i) {
        p.push_back({10 * i + 5, 20});
        p.push_back({10 * i + 10, 0});
    }
    p.push_back({10 * zaehne, 100});
    return p;
}

TEST(Clipperlast, CountsEveryCornerAndTheSquareOfTheLowestPoints) {
    const struct {
        std::string name;
        ClipperLib::Paths flaechen;
        std::uint64_t kosten;
    } faelle[] = {
        // corners, and the lowest points squared and halved
        {"Dreieck", {{{0, 0}, {10, 0}, {5, 8}}}, 3 + 1 / 2},
        {"Quadrat mit flachem Boden", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, 4 + 1 / 2},
        {"Kamm mit einem Zahn", {kamm(1)}, 5 + 4 / 2},
        {"Kamm mit acht Zaehnen", {kamm(8)}, 19 + 81 / 2},
        {"zwei Quadrate nebeneinander",
         {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}},
         8 + 4 / 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Clipperlast last;
        last.nimm(f.flaechen);
        EXPECT_EQ(last.kosten(), f.kosten);
    }
}

} // namespace
} // namespace rosette::ganzzahlig
