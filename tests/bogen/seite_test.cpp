/*
 * Checks page size and printable area by exact comparison, in centimetres, for three paper formats
 * upright and turned, and ties the default page to one of them.
 */
#include "bogenwahl/seite.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

TEST(Seite, PaperSizesPortraitAndLandscape) {
    struct Fall {
        const char* name;
        Papierformat format;
        double breite, hoehe; // portrait, cm
    };
    const Fall faelle[] = {{"A4", Papierformat::a4, 21.0, 29.7},
                           {"A3", Papierformat::a3, 29.7, 42.0},
                           {"US Letter", Papierformat::usLetter, 21.59, 27.94}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Seite hoch = seite(f.format);
        EXPECT_EQ(hoch.breite, f.breite);
        EXPECT_EQ(hoch.hoehe, f.hoehe);
        // With no margin passed, 1 cm comes off every edge: A4 leaves 19 by 27.7.
        EXPECT_EQ(hoch.druckbereich, (Rechteck{1, 1, f.breite - 2, f.hoehe - 2}));
        const Seite quer = seite(f.format, Ausrichtung::querformat, 0.5);
        EXPECT_EQ(quer.breite, f.hoehe);
        EXPECT_EQ(quer.hoehe, f.breite);
        // The margin counts twice per dimension, so 0.5 leaves A4 28.7 by 20.
        EXPECT_EQ(quer.druckbereich, (Rechteck{0.5, 0.5, f.hoehe - 1, f.breite - 1}));
    }
}

TEST(Seite, DefaultIsA4Portrait) {
    // Changing standardRand alone, without the member defaults, would break this equality.
    EXPECT_EQ(Seite{}, seite(Papierformat::a4, Ausrichtung::hochformat, standardRand));
}

} // namespace
} // namespace rosette
