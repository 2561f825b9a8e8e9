/*
 * Reads ring selections typed as text into sorted lists, checks them against a rosette's ring
 * count and writes them out again, then formats lengths in centimetres or inches. An empty list
 * stands for all rings throughout, so a text that cannot be read has to come back as an empty
 * optional instead.
 */
#include "bogenwahl/masseinheit.h"
#include "bogenwahl/ringauswahl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rosette {
namespace {

// Rings may come in any order and repeat: 5,1,3,3 is read as 1, 3, 5. Leading zeros do not count
// towards the size of a number, however many there are.
TEST(Ringauswahl, ReadsAllAndListsOfRingsAndRanges) {
    struct Fall {
        std::string text;
        std::vector<int> ringe; // empty: all
    };
    const Fall faelle[] = {{"", {}},
                           {"alle", {}},
                           {" Alle ", {}},
                           {"3", {3}},
                           {"1,3-5", {1, 3, 4, 5}},
                           {" 2 , 4 - 6 ", {2, 4, 5, 6}},
                           {"5,1,3,3", {1, 3, 5}},
                           {"2-2", {2}},
                           {"001", {1}},
                           {"0001", {1}},
                           {"00000000000000000003-0005", {3, 4, 5}},
                           {"010,0999", {10, 999}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE("\"" + f.text + "\"");
        const std::optional<Ringauswahl> a = leseRingauswahl(f.text);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->ringe, f.ringe);
    }
}

// A field holds 131,072 characters: a range repeated to fill it names every ring once, and
// costs no more memory than the rings it names.
TEST(Ringauswahl, AFieldFullOfRepeatedRangesNamesEachRingOnce) {
    // Ends at 5 + 6 × 21,844 = 131,069 characters, as one more repeat would not fit. Written out
    // with their duplicates, the 21,845 ranges would come to some 21.8 million numbers.
    std::string text = "1-999";
    while (text.size() < 131072 - 6) {
        text += ",1-999";
    }
    const std::optional<Ringauswahl> a = leseRingauswahl(text);
    ASSERT_TRUE(a.has_value());
    ASSERT_EQ(a->ringe.size(), 999u);
    EXPECT_EQ(a->ringe.front(), 1);
    EXPECT_EQ(a->ringe.back(), 999);
}

TEST(Ringauswahl, RefusesWhatIsNoListOfRings) {
    // One bad piece refuses the whole text. Zero is refused in each spelling, as are 1000 and a
    // number too long for 64 bits, and the descending range 5-3 is not turned round.
    for (const char* text :
         {"0", "-1", "1,", ",1", "1,,2", "5-3", "1-", "a", "1;2", "1.5", "1 2", "1000",
          "99999999999999999999", "alle,1", "3-x", "000", "0000", "01000"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(leseRingauswahl(text).has_value());
    }
    EXPECT_EQ(ringlistenfehler("x"),
              "Die Ringliste „x“ ist keine Liste von Ringen wie 1,3-5 oder „alle“");
}

TEST(Ringauswahl, RefusesARingTheRosetteHasNot) {
    EXPECT_FALSE(pruefeRingauswahl(*leseRingauswahl("1,3"), 3));
    EXPECT_FALSE(pruefeRingauswahl({}, 3));
    EXPECT_EQ(pruefeRingauswahl(*leseRingauswahl("2-4"), 3),
              (Bogenfehler{"Die Ringliste nennt Ring 4, die Rosette hat aber nur 3 Ringe."}));
    EXPECT_EQ(gewaehlteRinge({}, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(gewaehlteRinge(*leseRingauswahl("2,4"), 4), (std::vector<int>{2, 4}));
}

TEST(Ringauswahl, WrittenAsTheDialogShowsIt) {
    EXPECT_EQ(ringauswahlText({}), "alle");
    // 3 to 5 are joined into a range, while the pair 7 and 8 stays a list.
    EXPECT_EQ(ringauswahlText(*leseRingauswahl("1,3-5,7,8")), "1, 3–5, 7, 8");
    // What it writes it reads back.
    EXPECT_EQ(leseRingauswahl("1,3-5,7,8")->ringe, leseRingauswahl("1, 3-5, 7, 8")->ringe);
}

TEST(Masseinheit, LengthsInCentimetresOrInchesWithFractions) {
    struct Fall {
        double zentimeter;
        Masseinheit einheit;
        std::string text;
    };
    // 3.4925 / 2.54 = 1.375 is written 1 3/8, but 0.75 / 2.54 = 0.2953 meets no such fraction and
    // falls back to three decimals.
    const Fall faelle[] = {
        {0.75, Masseinheit::zentimeter, "0,75 cm"}, {2, Masseinheit::zentimeter, "2,0 cm"},
        {0.635, Masseinheit::zoll, "1/4 in"},       {0.3175, Masseinheit::zoll, "1/8 in"},
        {2.54, Masseinheit::zoll, "1 in"},          {3.4925, Masseinheit::zoll, "1 3/8 in"},
        {0.75, Masseinheit::zoll, "0,295 in"},      {5.08, Masseinheit::zoll, "2 in"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(laengentext(f.zentimeter, f.einheit), f.text);
    }
    EXPECT_EQ(pruefquadratSeite(Masseinheit::zentimeter), 5.0);
    // The side comes back in centimetres for inches too: two inches are 5.08.
    EXPECT_DOUBLE_EQ(pruefquadratSeite(Masseinheit::zoll), 2 * 2.54);
    EXPECT_DOUBLE_EQ(inEinheit(inZentimetern(0.25, Masseinheit::zoll), Masseinheit::zoll), 0.25);
}

} // namespace
} // namespace rosette
