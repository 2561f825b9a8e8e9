// The maker's unit on the sheets and in the options: fractions of inches, the allowance as the
// unit changes, the steps of the fields and the seam table's lengths.

#include "bogenwahl/masseinheit.h"
#include "schnittteil/zuschnitt.h"

#include <gtest/gtest.h>

#include <string>

namespace rosette {
namespace {

TEST(Bruchtext, WholeUnitsAndReducedFractionsOnlyWhereTheNumberIsOne) {
    const struct {
        double wert;
        int nenner;
        const char* text;
    } faelle[] = {{0.25, 16, "1/4"},   {1.375, 8, "1 3/8"}, {3, 8, "3"},   {0, 2, "0"},
                  {22.5, 2, "22 1/2"}, {0.625, 8, "5/8"},   {0.3, 8, ""},  {-0.5, 2, ""},
                  {2.0 / 3, 8, ""},    {49.5, 2, "49 1/2"}, {1e300, 8, ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.wert) + " in " + std::to_string(f.nenner) + "ths");
        EXPECT_EQ(bruchtext(f.wert, f.nenner), f.text);
    }
}

// The allowance a maker had in one unit becomes the one a maker of the other unit expects:
// the defaults swap, anything else goes to the nearest step of the new unit.
TEST(Nahtzugabe, GoesWithTheUnitToTheDefaultOrTheNearestStep) {
    const double zoll = 2.54;
    const struct {
        double zentimeter;
        Masseinheit nach;
        double erwartet; // centimetres
    } faelle[] = {
        {0.75, Masseinheit::zoll, 0.25 * zoll},       // 0.75 cm is the default: 1/4 in
        {0.25 * zoll, Masseinheit::zentimeter, 0.75}, // and back
        {1.0, Masseinheit::zoll, 0.375 * zoll},       // 0.394 in: 3/8 in is nearest
        {0.5, Masseinheit::zoll, 0.25 * zoll},        // 0.197 in: 1/4 in
        {2.0, Masseinheit::zoll, 0.75 * zoll},        // 0.787 in, held to the most, 3/4 in
        {0, Masseinheit::zoll, 0},                    // none stays none
        {0.375 * zoll, Masseinheit::zentimeter, 1.0}, // 0.9525 cm: 1 cm is nearest
        {0.8, Masseinheit::zentimeter, 0.75},         // cm to cm: onto the quarter centimetre
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.zentimeter) + " cm to " + einheitsname(f.nach));
        EXPECT_NEAR(nahtzugabeFuerEinheit(f.zentimeter, f.nach), f.erwartet, 1e-12);
    }
}

// The arrows of a field land on whole steps: from 0.295 in (0.75 cm converted) up by an eighth
// gives 3/8, not 0.420; on the grid they go on by whole steps.
TEST(Schrittweiter, ArrowsLandOnTheGridOfSteps) {
    const struct {
        double wert;
        double schritt;
        int schritte;
        double erwartet;
    } faelle[] = {{0.295, 0.125, 1, 0.375}, {0.295, 0.125, -1, 0.25}, {0.25, 0.125, 1, 0.375},
                  {0.25, 0.125, -1, 0.125}, {0.375, 0.125, 2, 0.625}, {0.75, 0.25, 1, 1.0},
                  {0.8, 0.25, -1, 0.75},    {110, 5, 1, 115},         {112, 5, 1, 115},
                  {112, 5, -1, 110},        {0.1 + 0.2, 0.1, 1, 0.4}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.wert) + " by " + std::to_string(f.schritte));
        EXPECT_NEAR(schrittweiter(f.wert, f.schritt, f.schritte), f.erwartet, 1e-12);
    }
}

// The seam table's lengths: in inches one more place, as a tenth of a centimetre is about a
// twenty-fifth of an inch; a comma either way. The default's first row (14.7320 cm wide at the
// top, seam at 3.6830 cm, 2.6180 cm below) as a ruler in inches reads it.
TEST(Tabellenlaenge, TheReportsMaskInTheSheetsUnit) {
    EXPECT_EQ(tabellenlaenge(14.732, "####0.0", Masseinheit::zentimeter), "14,7");
    EXPECT_EQ(tabellenlaenge(14.732, "####0.0", Masseinheit::zoll), "5,80");
    EXPECT_EQ(tabellenlaenge(3.683, "###0.0", Masseinheit::zoll), "1,45");
    EXPECT_EQ(tabellenlaenge(2.618, "###0.#", Masseinheit::zentimeter), "2,6");
    EXPECT_EQ(tabellenlaenge(2.618, "###0.#", Masseinheit::zoll), "1,03");
    EXPECT_EQ(tabellenlaenge(2.54, "###0.#", Masseinheit::zoll), "1,0");
    // the widest a seam table has (D 500, N 3: 87.3 cm) still leaves a blank before the next
    // column, eight characters on
    EXPECT_LE(tabellenlaenge(87.3, "####0.0", Masseinheit::zoll).size(), 7u);
}

} // namespace
} // namespace rosette
