/*
 * Checks the ring values that grundrissRingwerte derives from the inputs, before anything is
 * drawn. Rings are read from index 1, while the tables of expected values start at 0. Reference
 * figures are compared within their stated digits; where single precision rounding is itself under
 * test, most comparisons are exact, so a value summed in another order or precision can fail.
 */
#include "grundriss/grundriss_ringwerte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rosette {
namespace {

// The reference figures are given to four decimals: half a unit of the last digit.
constexpr double vierStellen = 0.5e-4;

const Eingabedaten standard{60, 3, 5, 15, 35, 35};

TEST(GrundrissRingwerte, DefaultInputsGiveTheOuterRadiusAndScale) {
    const GrundrissWerte w = grundrissRingwerte(standard);
    EXPECT_EQ(w.ringe, 3);
    EXPECT_NEAR(w.planradiusGesamt, 38.6036, vierStellen);
    EXPECT_NEAR(w.massstab, 5.8285, vierStellen);
    EXPECT_NEAR(w.massstab * w.planradiusGesamt, 225, 1e-12);
}

// The members stand in the order of the columns in the table below; f is given to five decimals,
// so it is compared with the tighter tolerance of 0.5e-5.
struct Ringerwartung {
    double r, h, rho, delta, sigma, phi, f;
};

TEST(GrundrissRingwerte, DefaultInputsGiveTheReferenceRingTable) {
    const std::vector<Ringerwartung> erwartet{
        {10, 6.1111, 13.5052, 18.1539, 60, 0, 0.98},
        {20, 9.4444, 25.4171, 14.9073, 30, 15, 0.99},
        {30, 15, 38.6036, 15.5888, 20, 5, 0.99333},
    };
    const GrundrissWerte w = grundrissRingwerte(standard);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("Ring " + std::to_string(i));
        const Ringerwartung& e = erwartet[i - 1];
        const GrundrissRing& ring = w.ring[i];
        EXPECT_FLOAT_EQ(ring.breite, 10.0f);
        EXPECT_NEAR(ring.radius, e.r, vierStellen);
        EXPECT_NEAR(ring.hoehe, e.h, vierStellen);
        EXPECT_NEAR(ring.planradius, e.rho, vierStellen);
        EXPECT_NEAR(ring.drehung, e.delta, vierStellen);
        EXPECT_NEAR(ring.segmentwinkel, e.sigma, vierStellen);
        EXPECT_NEAR(ring.startwinkel, e.phi, vierStellen);
        EXPECT_NEAR(ring.schrumpfung, e.f, 0.5e-5);
        EXPECT_EQ(ring.segmente, 6 * i);
        EXPECT_EQ(ring.fall, Fall::D);
    }
}

TEST(GrundrissRingwerte, SinglePrecisionValuesAreRoundedWhereTheyAreHeld) {
    // D / 2 / N = 500 / 2 / 7 is no float; the radii are sums of the rounded widths.
    const GrundrissWerte w = grundrissRingwerte({500, 7, 20, 75, 45, 45});
    const float breite = static_cast<float>(250.0 / 7);
    // The sum stays in float and is rounded after each addition, because i * breite or a sum in
    // double could differ in the last bit, and the comparisons allow no tolerance.
    float summe = 0;
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE("Ring " + std::to_string(i));
        summe += breite;
        EXPECT_EQ(w.ring[i].breite, breite);
        EXPECT_EQ(w.ring[i].radius, summe);
        EXPECT_EQ(w.ring[i].segmentwinkel, static_cast<float>(360.0 / (6 * i)));
    }
}

TEST(GrundrissRingwerte, StartAnglesDependOnlyOnTheRing) {
    // Each angle differs from the one before by half the ring's own segment angle: ring 4 has 360
    // / 24 = 15 degrees, so 5 + 7.5 = 12.5; ring 5 has 12, so 12.5 - 6 = 6.5.
    const std::vector<double> erwartet{0, 15, 5, 12.5, 6.5, 1.5, 5.7857, 2.0357, 5.3690, 2.3690};
    for (const Eingabedaten& daten :
         {Eingabedaten{500, 10, 20, 75, 45, 45}, Eingabedaten{15, 10, 1, 3, 15, 15}}) {
        const GrundrissWerte w = grundrissRingwerte(daten);
        for (int i = 1; i <= 10; ++i) {
            SCOPED_TRACE("Ring " + std::to_string(i));
            EXPECT_NEAR(w.ring[i].startwinkel, erwartet[i - 1], vierStellen);
        }
    }
}

std::string faelle(const GrundrissWerte& w) {
    std::string text;
    for (int i = 1; i <= w.ringe; ++i) {
        // The letter comes from the enumerator's number, which works only while Fall counts from 0
        // in the order A, B, C, D.
        text += static_cast<char>('A' + static_cast<int>(w.ring[i].fall));
    }
    return text;
}

struct Fallbeispiel {
    const char* name;
    Eingabedaten daten;
    const char* faelle; // the case of rings 1 … N
};

TEST(GrundrissRingwerte, TheFirstMatchingCaseDecidesEveryRing) {
    const std::vector<Fallbeispiel> beispiele{
        {"Standard", standard, "DDD"},
        {"B und A", {100, 10, 20, 75, 45, 15}, "DBBBBAAAAA"},
        {"C und A", {15, 10, 1, 75, 15, 45}, "CCAAAAAAAA"},
    };
    for (const Fallbeispiel& b : beispiele) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(faelle(grundrissRingwerte(b.daten)), b.faelle);
    }
}

TEST(GrundrissRingwerte, FractionalRingCountKeepsTheWholeRingsAndTheFractionalWidth) {
    const GrundrissWerte w = grundrissRingwerte({60, 3.5, 5, 15, 35, 35});
    EXPECT_EQ(w.ringe, 3);
    // Doubling a float is exact, so adding the third width rounds once, just as this product does.
    // The radius is about 25.71, short of the full 30.
    EXPECT_EQ(w.ring[3].radius, 3 * static_cast<float>(30 / 3.5));
    EXPECT_FLOAT_EQ(w.ring[1].schrumpfung, static_cast<float>(1 - 3.5 / 150));
}

} // namespace
} // namespace rosette
