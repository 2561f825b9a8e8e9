/*
 * Drives a recorder of lines and texts through its pen position, line width and bold setting, then
 * compares the recorded operations, in call order, with exact values.
 */
#include "zeichnung/aufzeichnung.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

constexpr float zeilenhoehe = 13;

TEST(Aufzeichnung, LinieZuChainsFromTheCurrentPositionAndMovesIt) {
    Aufzeichnung a(zeilenhoehe);
    a.setzeLinienbreite(1);
    a.setzePosition(10.5f, 20.25f);
    a.linieZu(30, 40, Farbe{});
    // Starts at 30, 40, where the line before ended; the end at -5, 1000 must be recorded
    // unclipped.
    a.linieZu(-5, 1000, Farbe{});
    ASSERT_EQ(a.operationen().size(), 2u);
    EXPECT_EQ(std::get<LinienOperation>(a.operationen()[0]),
              (LinienOperation{10.5f, 20.25f, 30, 40, 1, Farbe{}}));
    EXPECT_EQ(std::get<LinienOperation>(a.operationen()[1]),
              (LinienOperation{30, 40, -5, 1000, 1, Farbe{}}));
}

TEST(Aufzeichnung, DruckeZeileAdvancesOneLineAndKeepsTheBoldSetting) {
    Aufzeichnung a(zeilenhoehe);
    a.setzeFett(true);
    a.setzePosition(20.0f, 215.0f);
    a.druckeZeile("eins");
    // Without a y the pen keeps the height the first line advanced it to, 215 + 13 = 228, while x
    // returns to 20.
    a.setzePosition(20.0f, std::nullopt);
    a.druckeZeile("zwei");
    ASSERT_EQ(a.operationen().size(), 2u);
    EXPECT_EQ(std::get<TextOperation>(a.operationen()[0]), (TextOperation{20, 215, "eins", true}));
    EXPECT_EQ(std::get<TextOperation>(a.operationen()[1]),
              (TextOperation{20, 215 + zeilenhoehe, "zwei", true}));
}

TEST(Aufzeichnung, LoeschenErasesEverything) {
    Aufzeichnung a(zeilenhoehe);
    // One line and one text, so that erasing has to drop both kinds.
    a.linie(0, 0, 1, 1, Farbe{});
    a.druckeZeile("x");
    a.loeschen();
    EXPECT_TRUE(a.operationen().empty());
}

} // namespace
} // namespace rosette
