/*
 * Checks number formatting through tables of value, mask and expected text, which pruefe runs one
 * row at a time. One table covers the masks, the other rounding, negative zero and large values;
 * further tests compare two masks over a range and try non-finite input.
 */
#include "schablonen/formatiere_zahl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

// The value is held as a double, so a row tests the nearest binary number and not the decimal as
// written.
struct Fall {
    double wert;
    const char* maske;
    const char* erwartet;
};

// The mask table's columns 60, 3, 7.26, 12.347 and -4.567, mask by mask.
constexpr Fall maskentabelle[] = {
    {60, "000.0", "060.0"},
    {3, "000.0", "003.0"},
    {7.26, "000.0", "007.3"},
    {12.347, "000.0", "012.3"},
    {-4.567, "000.0", "-004.6"},

    {60, "#0", "60"},
    {3, "#0", "3"},
    {7.26, "#0", "7"},
    {12.347, "#0", "12"},
    {-4.567, "#0", "-5"},

    {60, "00", "60"},
    {3, "00", "03"},
    {7.26, "00", "07"},
    {12.347, "00", "12"},
    {-4.567, "00", "-05"},

    {60, "#0.0", "60.0"},
    {3, "#0.0", "3.0"},
    {7.26, "#0.0", "7.3"},
    {12.347, "#0.0", "12.3"},
    {-4.567, "#0.0", "-4.6"},

    {60, "###0.00", "60.00"},
    {3, "###0.00", "3.00"},
    {7.26, "###0.00", "7.26"},
    {12.347, "###0.00", "12.35"},
    {-4.567, "###0.00", "-4.57"},

    {60, "##0.00", "60.00"},
    {3, "##0.00", "3.00"},
    {7.26, "##0.00", "7.26"},
    {12.347, "##0.00", "12.35"},
    {-4.567, "##0.00", "-4.57"},

    {60, "###0.0", "60.0"},
    {3, "###0.0", "3.0"},
    {7.26, "###0.0", "7.3"},
    {12.347, "###0.0", "12.3"},
    {-4.567, "###0.0", "-4.6"},

    {60, "####0.0", "60.0"},
    {3, "####0.0", "3.0"},
    {7.26, "####0.0", "7.3"},
    {12.347, "####0.0", "12.3"},
    {-4.567, "####0.0", "-4.6"},

    {7.26, "###0.#", "7.3"},
    {12.347, "###0.#", "12.3"},
    {-4.567, "###0.#", "-4.6"},
};

// Our choices where the masks leave the rendering open, and the integer part never cut.
constexpr Fall grenzfaelle[] = {
    {500, "000.0", "500.0"},
    {1234.5, "000.0", "1234.5"},
    {6, "00", "06"},
    {0, "#0", "0"},
    {60, "###0.#", "60"},
    {2.04, "###0.#", "2"},
    {2, "###0.#", "2"},
    {2.618, "###0.#", "2.6"},
    {0.25, "#0.0", "0.3"},
    {-0.25, "#0.0", "-0.3"},
    {2.5, "#0", "3"},
    {3.5, "#0", "4"},
    {-2.5, "#0", "-3"},
    {0.125, "###0.00", "0.13"},
    {2.675, "###0.00", "2.67"},
    {1.005, "###0.00", "1.00"},
    {-0.04, "#0.0", "0.0"},
    {-0.4, "#0", "0"},
    {-0.0, "#0.0", "0.0"},
    {3.6, "#0", "4"},
    {9.95, "#0.0", "9.9"},
    {0.05, "###0.#", "0.1"},
    {0.04, "###0.#", "0"},
    {123456789, "#0", "123456789"},
};

void pruefe(const Fall& fall) {
    // All rows fail at the same source line, so the trace names the mask and value.
    SCOPED_TRACE(std::string(fall.maske) + " on " + std::to_string(fall.wert));
    EXPECT_EQ(formatiereZahl(fall.wert, fall.maske), fall.erwartet);
}

TEST(FormatiereZahl, RendersTheMaskTable) {
    for (const Fall& fall : maskentabelle) {
        pruefe(fall);
    }
}

// 0.125 is exact in binary, a true half, and gives 0.13. 2.675 is stored slightly below the half
// and gives 2.67, so scaling by 100 before rounding could break that row. -0.04 rounds to zero and
// loses its sign.
TEST(FormatiereZahl, RoundsHalvesAwayFromZeroOnTheExactBinaryValueAndDropsMinusOfZero) {
    for (const Fall& fall : grenzfaelle) {
        pruefe(fall);
    }
}

TEST(FormatiereZahl, TheTwoCoordinateMasksRenderEveryValueAlike) {
    // The masks differ only in the number of optional leading places, which must not pad or cut.
    // The uneven step varies the decimals, and the range crosses zero.
    for (double wert = -123.456; wert < 130; wert += 0.7315) {
        EXPECT_EQ(formatiereZahl(wert, "###0.00"), formatiereZahl(wert, "##0.00")) << wert;
    }
}

TEST(FormatiereZahl, NeverCrashesOnNonFiniteValues) {
    EXPECT_EQ(formatiereZahl(std::nan(""), "#0.0"), "NaN");
    EXPECT_EQ(formatiereZahl(HUGE_VAL, "#0.0"), "Inf");
    // 1e300 has 301 digits before the point, and none may be cut.
    EXPECT_EQ(formatiereZahl(1e300, "#0").size(), 301u);
}

} // namespace
} // namespace rosette
