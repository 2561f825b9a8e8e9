#include "stoffbedarf/bedarf.h"
#include "stoffbedarf/bedarfstabelle.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

// Fabric is bought by the 10 cm: a layout just over a step costs the next, one on it does not;
// the shrinkage allowance goes on before the rounding.
TEST(Bedarf, TheLengthToBuyIsRoundedUpToTheNext10CmAfterShrinkage) {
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
    EXPECT_EQ(b.stoffe[0], (Stoffzeile{"Batik, rot", 22, 4, 30, 40, 100 * (1 - 400.0 / 600)}));
    EXPECT_EQ(b.stoffe[1], (Stoffzeile{"ohne Farbe", 32, 1, 8, 10, 100 * (1 - 40.0 / 240)}));
    EXPECT_EQ(b.summe, (Stoffzeile{"Summe", std::nullopt, 5, 38, 50, 100 * (1 - 440.0 / 840)}));
}

TEST(Bedarf, TheTextTableHasDecimalCommasAndColumns) {
    const Stoffbedarf b = stoffbedarf(handgelegt(), 5);
    EXPECT_EQ(bedarfAlsText(b, "Titel", "Annahmen"),
              "Titel\n"
              "Annahmen\n"
              "\n"
              "Stoff       Breite  Teile  Länge des Plans  Zu kaufen  Verschnitt\n"
              "Batik, rot   22 cm      4           0,30 m     0,40 m        33 %\n"
              "ohne Farbe   32 cm      1           0,08 m     0,10 m        83 %\n"
              "Summe                   5           0,38 m     0,50 m        48 %\n");
}

TEST(Bedarf, TheCsvHasDecimalPointsAndQuotesWhereNeeded) {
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
