/*
 * Checks the choice of paper from its name to the finished page. Formats are turned into pages and
 * their names read back, typed sizes are parsed and written out again, and a size of one's own is
 * held to its limits before a page is built from it. The last test brings in a computed rosette,
 * since whether a roll will do depends on its widest template.
 */
#include "bogenwahl/papierwahl.h"

#include "bogen/rolle.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

// Centimetres per inch.
constexpr double zoll = 2.54;

// Every paper's size from its standard: ISO 216 in millimetres, the American and ARCH sizes
// in inches, the rolls by their width in inches.
TEST(Papierwahl, GroessenNachDerNorm) {
    struct Fall {
        Papierformat format;
        double breite, hoehe; // portrait, cm; a roll: its width and the layout's length
    };
    const Fall faelle[] = {
        {Papierformat::a4, 21.0, 29.7},
        {Papierformat::a3, 29.7, 42.0},
        {Papierformat::a2, 42.0, 59.4},
        {Papierformat::a1, 59.4, 84.1},
        {Papierformat::a0, 84.1, 118.9},
        {Papierformat::usLetter, 8.5 * zoll, 11 * zoll},
        {Papierformat::legal, 8.5 * zoll, 14 * zoll},
        {Papierformat::tabloid, 11 * zoll, 17 * zoll},
        {Papierformat::archC, 18 * zoll, 24 * zoll},
        {Papierformat::archD, 24 * zoll, 36 * zoll},
        {Papierformat::archE, 36 * zoll, 48 * zoll},
        {Papierformat::rolle610, 24 * zoll, 500},
        {Papierformat::rolle914, 36 * zoll, 500},
        {Papierformat::rolle1118, 44 * zoll, 500},
        {Papierformat::rolle1524, 60 * zoll, 500},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(papiername(f.format));
        const Seite s = seite(f.format);
        EXPECT_NEAR(s.breite, f.breite, 1e-9);
        EXPECT_NEAR(s.hoehe, f.hoehe, 1e-9);
        // Landscape swaps the sides of a sheet, so A4 becomes 29.7 wide, while the 24 inch roll
        // stays 60.96 wide.
        const Seite quer = seite(f.format, Ausrichtung::querformat);
        // A roll runs down the page whatever the orientation.
        EXPECT_NEAR(quer.breite, istRolle(f.format) ? f.breite : f.hoehe, 1e-9);
        EXPECT_EQ(lesePapier(papiername(f.format)), (Papierangabe{f.format, {}}));
    }
}

// Letter case does not matter, and both point and comma serve as decimal sign. A roll width may be
// rounded: 91 and 91.4 both find the 36 inch roll of 91.44 cm, but 80 is near no roll and is
// refused.
TEST(Papierwahl, LesenWieDieBefehlszeileSchreibt) {
    struct Fall {
        const char* text;
        std::optional<Papierangabe> soll;
    };
    const Fall faelle[] = {
        {"a0", Papierangabe{Papierformat::a0, {}}},
        {"arch-d", Papierangabe{Papierformat::archD, {}}},
        {"ROLLE:91.4", Papierangabe{Papierformat::rolle914, {}}},
        {"rolle:91", Papierangabe{Papierformat::rolle914, {}}},
        {"rolle:36in", Papierangabe{Papierformat::rolle914, {}}},
        {"rolle:61", Papierangabe{Papierformat::rolle610, {}}},
        {"rolle:152,4", Papierangabe{Papierformat::rolle1524, {}}},
        {"50x70", Papierangabe{Papierformat::eigenes, {50, 70}}},
        {"42,5X60", Papierangabe{Papierformat::eigenes, {42.5, 60}}},
        {"rolle:80", std::nullopt},
        {"B5", std::nullopt},
        {"eigenes", std::nullopt},
        {"x70", std::nullopt},
        {"50x", std::nullopt},
        {"50x70x3", std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(lesePapier(f.text), f.soll);
        if (f.soll) {
            EXPECT_EQ(lesePapier(papierText(*f.soll)), f.soll); // written back as read
        }
    }
}

// Both limits are themselves allowed, and one side out of range is enough to refuse the paper.
TEST(Papierwahl, EigenesMassZwischenZehnUndFuenfhundert) {
    EXPECT_FALSE(pruefePapiermass({10, 10}));
    EXPECT_FALSE(pruefePapiermass({500, 500}));
    const auto klein = pruefePapiermass({9.9, 50});
    ASSERT_TRUE(klein);
    EXPECT_EQ(klein->meldung,
              "Das Papier 9,9 \xC3\x97 50 cm ist zu klein (mindestens 10 \xC3\x97 10 cm)");
    const auto gross = pruefePapiermass({50, 501});
    ASSERT_TRUE(gross);
    EXPECT_NE(gross->meldung.find("zu gro\xC3\x9F"), std::string::npos);
    Bogenwahl wahl;
    wahl.papier = Papierformat::eigenes;
    wahl.eigenesPapier = {50, 70};
    wahl.ausrichtung = Ausrichtung::querformat;
    // Landscape turns 50 by 70 into 70 wide and 50 high; a margin of 1 on every side leaves 68 by
    // 48 to print on.
    EXPECT_EQ(seiteDerWahl(wahl), (Seite{70, 50, {1, 1, 68, 48}}));
}

// A template wider than the roll in every turn is refused by name; one that fits turned is not.
TEST(Papierwahl, RolleSchmalerAlsDasBreitesteTeil) {
    const Rosette gross = std::get<Rosette>(rosetteAus({"500", "3", "20", "75", "45", "45"}));
    Bogenwahl wahl;
    wahl.papier = Papierformat::rolle610;
    // The width handed over is that of the printable area, not of the roll itself.
    const auto fehler = pruefeRollenbreite(gross, wahl, seite(wahl.papier).druckbereich.breite);
    ASSERT_TRUE(fehler);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves open which ring is named.
    EXPECT_EQ(fehler->meldung.rfind("Die Rolle 61 cm (24 in) ist zu schmal: \xE2\x80\x9ERing ", 0),
              0u)
        << fehler->meldung;
    // The format is changed before the call because both the selection and the page width are
    // taken from it.
    wahl.papier = Papierformat::rolle1524;
    EXPECT_FALSE(pruefeRollenbreite(gross, wahl, seite(wahl.papier).druckbereich.breite));
}

} // namespace
} // namespace rosette
