#include "stoffbedarf/bedarf.h"
#include "stoffbedarf/bedarfstabelle.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

// Fabric is bought by the 10 cm: a layout just over a step costs the next, one on it does not;
// the shrinkage allowance goes on before the rounding.
TEST(Bedarf, TheLengthToBuyIsRoundedUpToTheNext10CmAfterShrinkage) {
    // With 5 % allowance 95.2 becomes 99.96 and costs 100, while 95.3 becomes 100.065 and costs
    // 110.
    const struct {
        double laenge;
        double einlauf;
        double kaufen;
    } faelle[] = {
        {130.0412, 0, 140}, {130, 0, 130},  {130.0001, 0, 140}, {0.5, 0, 10},
        {100, 5, 110},      {95.2, 5, 100}, {95.3, 5, 110},     {1732.78, 0, 1740},
        {1732.78, 3, 1790}, {200, 20, 240}, {10, 0, 10},        {9.9999, 0, 10},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.laenge) + " cm, " + std::to_string(f.einlauf) + " %");
        EXPECT_EQ(kauflaenge(f.laenge, f.einlauf), f.kaufen);
    }
}

// Two hand-made layouts: four 10 × 10 pieces on 20 cm of a 22 cm fabric, 30 cm long, leave a
// third of the layout empty; one 5 × 8 piece on a 32 cm fabric, 8 cm long, three quarters.
Stofflagen handgelegt() {
    // The layout widths are the fabric's less 1 cm of selvedge on each side: 22 gives 20, 32 gives
    // 30. No placements are filled in, so the piece counts can come only from the 4 and the 1
    // given with the outlines.
    const Umriss quadrat{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Umriss rechteck{{0, 0}, {5, 0}, {5, 8}, {0, 8}};
    Stofflage a{0, "Batik, rot", 22, {}, {{"Ring 1", quadrat, 4}}, {}, true};
    a.anordnung.breite = 20;
    a.anordnung.laenge = 30;
    Stofflage b{std::nullopt, "ohne Farbe", 32, {}, {{"Ring 2 Teil a", rechteck, 1}}, {}, true};
    b.anordnung.breite = 30;
    b.anordnung.laenge = 8;
    return {a, b};
}

TEST(Bedarf, FiguresPerFabricAndTheirTotal) {
    const Stoffbedarf b = stoffbedarf(handgelegt(), 5);
    ASSERT_EQ(b.stoffe.size(), 2u);
    // Four pieces of 100 cm² lie on 20 × 30 = 600 cm²; 30 cm plus 5 % is 31.5, bought as 40.
    EXPECT_EQ(b.stoffe[0], (Stoffzeile{"Batik, rot", 22, 4, 30, 40, 100 * (1 - 400.0 / 600)}));
    EXPECT_EQ(b.stoffe[1], (Stoffzeile{"ohne Farbe", 32, 1, 8, 10, 100 * (1 - 40.0 / 240)}));
    // The total's waste comes from the summed areas, 440 of 840 cm², not from the mean of the two
    // percentages. Its length to buy adds the rounded 40 and 10; rounding 38 cm plus 5 % afresh
    // would give only 40.
    EXPECT_EQ(b.summe, (Stoffzeile{"Summe", std::nullopt, 5, 38, 50, 100 * (1 - 440.0 / 840)}));
}

TEST(Bedarf, TheTextTableHasDecimalCommasAndColumns) {
    const Stoffbedarf b = stoffbedarf(handgelegt(), 5);
    // Columns line up by characters, not bytes: the ä in "Länge" takes two bytes in UTF-8 but one
    // place.
    EXPECT_EQ(bedarfAlsText(b, "Titel", "Annahmen"),
              "Titel\n"
              "Annahmen\n"
              "\n"
              "Stoff       Breite  Teile  Länge des Plans  Zu kaufen  Verschnitt\n"
              "Batik, rot   22 cm      4           0,30 m     0,40 m        33 %\n"
              "ohne Farbe   32 cm      1           0,08 m     0,10 m        83 %\n"
              "Summe                   5           0,38 m     0,50 m        48 %\n");
}

// A layout its work bound cut short may be longer than needed: its line says so, the others
// and the total do not.
TEST(Bedarf, ALayoutCutShortIsSaidToBeLaidSimplified) {
    Stofflagen lagen = handgelegt();
    lagen[1].anordnung.vereinfacht = true;
    const Stoffbedarf b = stoffbedarf(lagen, 5);
    EXPECT_FALSE(b.stoffe[0].vereinfacht);
    EXPECT_TRUE(b.stoffe[1].vereinfacht);
    EXPECT_EQ(
        bedarfAlsText(b, "Titel", "Annahmen"),
        "Titel\n"
        "Annahmen\n"
        "\n"
        "Stoff                            Breite  Teile  Länge des Plans  Zu kaufen  Verschnitt\n"
        "Batik, rot                        22 cm      4           0,30 m     0,40 m        33 %\n"
        "ohne Farbe (vereinfacht gelegt)   32 cm      1           0,08 m     0,10 m        83 %\n"
        "Summe                                        5           0,38 m     0,50 m        48 %\n");
    EXPECT_EQ(bedarfAlsCsv(b),
              "Stoff,Breite (cm),Teile,Länge des Plans (cm),Zu kaufen (cm),Verschnitt (%)\n"
              "\"Batik, rot\",22,4,30.0,40,33.3\n"
              "ohne Farbe (vereinfacht gelegt),32,1,8.0,10,83.3\n"
              "Summe,,5,38.0,50,47.6\n");
    // The name is still checked for a formula with the note behind it.
    lagen[1].name = "=1+1";
    EXPECT_NE(bedarfAlsCsv(stoffbedarf(lagen, 5)).find("\n\"'=1+1 (vereinfacht gelegt)\","),
              std::string::npos);
}

TEST(Bedarf, TheCsvHasDecimalPointsAndQuotesWhereNeeded) {
    // The comma in "Batik, rot" forces the quotes, and the total keeps an empty width field so
    // that its later figures stay in their columns.
    EXPECT_EQ(bedarfAlsCsv(stoffbedarf(handgelegt(), 0)),
              "Stoff,Breite (cm),Teile,Länge des Plans (cm),Zu kaufen (cm),Verschnitt (%)\n"
              "\"Batik, rot\",22,4,30.0,30,33.3\n"
              "ohne Farbe,32,1,8.0,10,83.3\n"
              "Summe,,5,38.0,40,47.6\n");
}

// A name a spreadsheet would take for a formula is written as text (OWASP's rule for CSV
// injection): an apostrophe before it and the cell quoted. Inside a name these are harmless.
TEST(Bedarf, TheCsvNeverHandsASpreadsheetAFormula) {
    struct Fall {
        std::string name;
        std::string zelle;
    };
    const Fall faelle[] = {
        {"=HYPERLINK(\"http://x\",\"rot\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"rot\"\")\""},
        {"+49 Batik", "\"'+49 Batik\""},
        {"-rot", "\"'-rot\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\trot", "\"'\trot\""},
        {"\rrot", "\"'\rrot\""},
        {"Rot=Blau-Grün+@", "Rot=Blau-Grün+@"},
        {"'schon zitiert", "'schon zitiert"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Stofflagen lagen = handgelegt();
        lagen[0].name = fall.name;
        const std::string csv = bedarfAlsCsv(stoffbedarf(lagen, 0));
        const auto zeile = csv.find('\n') + 1;
        EXPECT_EQ(csv.substr(zeile, fall.zelle.size() + 1), fall.zelle + ",");
    }
}

TEST(Bedarf, TitleAndAssumptionsSayWhatTheLayoutsRestOn) {
    EXPECT_EQ(bedarfstitel(Eingabedaten{200, 8, 10, 40, 30, 40.5}),
              "Stoffbedarf der Rosette 200 8 10 40 30 40,5");
    Bogenwahl bogen;
    bogen.nahtzugabe = 1;
    EXPECT_EQ(bedarfsannahmen(bogen, {std::nullopt, 3.5, false, std::nullopt}),
              "Nahtzugabe 1 cm, 0,3 cm zwischen den Teilen, 1 cm Webkante je Seite, frei gedreht, "
              "Einlaufzugabe 3,5 %");
    EXPECT_EQ(bedarfsannahmen({}, {}), "Nahtzugabe 0,75 cm, 0,3 cm zwischen den Teilen, 1 cm "
                                       "Webkante je Seite, im Fadenlauf, Einlaufzugabe 0 %");
}

} // namespace
} // namespace rosette

namespace rosette {
namespace {

constexpr double zoll = 2.54;
constexpr double achtelYard = 36 * zoll / 8; // 11.43 cm

// Where one counts in inches fabric is bought by the eighth of a yard (4 1/2 in), rounded up as
// by the 10 cm.
TEST(BedarfInZoll, TheLengthToBuyIsRoundedUpToTheNextEighthOfAYard) {
    const struct {
        double laenge;
        double einlauf;
        int achtel;
    } faelle[] = {{10, 0, 1},    {achtelYard, 0, 1}, {11.44, 0, 2},
                  {91.44, 0, 8}, {91.45, 0, 9},      {100, 5, 10},
                  {0.5, 0, 1},   {30, 20, 4},        {8 * achtelYard * 1.0000000001, 0, 8}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.laenge) + " cm, " + std::to_string(f.einlauf) + " %");
        EXPECT_NEAR(kauflaenge(f.laenge, f.einlauf, Masseinheit::zoll), f.achtel * achtelYard,
                    1e-9);
    }
}

TEST(BedarfInZoll, YardsWithInchesBesideThem) {
    EXPECT_EQ(kauftext(3 * achtelYard, Masseinheit::zoll), "3/8 yd (13 1/2 in)");
    EXPECT_EQ(kauftext(8 * achtelYard, Masseinheit::zoll), "1 yd (36 in)");
    EXPECT_EQ(kauftext(11 * achtelYard, Masseinheit::zoll), "1 3/8 yd (49 1/2 in)");
    EXPECT_EQ(kauftext(60, Masseinheit::zentimeter), "0,60 m");
}

// Two fabrics of 44 in, laid 30 cm and 8 cm long: 3/8 and 1/8 yd to buy.
Stofflagen zollbreit() {
    Stofflagen lagen = handgelegt();
    for (Stofflage& l : lagen) {
        l.breite = 44 * zoll;
    }
    return lagen;
}

TEST(BedarfInZoll, TheTableInInchesAndYards) {
    const Stoffbedarf b = stoffbedarf(zollbreit(), 0, Masseinheit::zoll);
    const std::string text = bedarfAlsText(b, "Titel", "Annahmen");
    EXPECT_NE(text.find("Batik, rot   44 in      4          11,8 in  3/8 yd (13 1/2 in)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ohne Farbe   44 in      1           3,1 in   1/8 yd (4 1/2 in)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Summe        44 in      5          15,0 in      1/2 yd (18 in)"),
              std::string::npos)
        << text;
    const std::string csv = bedarfAlsCsv(b);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "Stoff,Breite (in),Teile,Länge des Plans (in),Zu kaufen (yd),Verschnitt (%)");
    EXPECT_NE(csv.find("\"Batik, rot\",44,4,11.8,0.375,"), std::string::npos) << csv;
}

TEST(BedarfInZoll, TheAssumptionsInInches) {
    Bogenwahl bogen;
    bogen.einheit = Masseinheit::zoll;
    bogen.nahtzugabe = 0.25 * zoll;
    EXPECT_EQ(bedarfsannahmen(bogen, {}),
              "Nahtzugabe 1/4 in, 0,118 in zwischen den Teilen, 0,394 in Webkante je Seite, im "
              "Fadenlauf, Einlaufzugabe 0 %");
}

} // namespace
} // namespace rosette
