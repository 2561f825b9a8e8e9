/*
 * Checks how six input texts become Eingabedaten or an Eingabefehler that carries the refused
 * field's index and message. Most tests start from the accepted start texts and spoil one field
 * through mit, so a refusal can be traced to that field; meldung and abgelehntesFeld then unpack
 * the result for comparison. The number reader leseZahl is also tested by itself, with a table of
 * texts and the values they must give.
 */
#include "eingabe/eingabepruefung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

// Compared character for character with the result, down to the space at the start of meldungRand.
const char* const meldungDurchmesser = "unzulässiger Wert für Durchmesser";
const char* const meldungRinge = "unzulässige Anzahl Ringe";
const char* const meldungMitte = "unzulässiger Wert für Höhe im Mittelpunkt";
const char* const meldungRand = " Unzulässiger Wert für Höhe am Aussenrand";
const char* const meldungTang = "unzulässiger Wert für tangentialen Neigingswinkel";
const char* const meldungRad = "unzulässiger Wert für radialen Neigungswinkel";

// The other five texts stay acceptable, so only the changed field can cause a refusal.
Feldtexte mit(std::size_t feld, std::string text) {
    Feldtexte t = standardFeldtexte();
    t[feld] = std::move(text);
    return t;
}

// An accepted input gives the empty string, which the bounds test expects where a table row has
// nullptr.
std::string meldung(const Pruefergebnis& e) {
    const auto* fehler = std::get_if<Eingabefehler>(&e);
    return fehler ? fehler->meldung : "";
}

// The refused field's index; none when the texts are accepted.
std::optional<std::size_t> abgelehntesFeld(const Pruefergebnis& e) {
    const auto* fehler = std::get_if<Eingabefehler>(&e);
    return fehler ? std::optional(fehler->feld) : std::nullopt;
}

TEST(Eingabepruefung, AcceptsTheStartTextsWithTheirLeadingZeros) {
    const Pruefergebnis e = eingabepruefung(standardFeldtexte());
    ASSERT_TRUE(std::holds_alternative<Eingabedaten>(e));
    EXPECT_EQ(std::get<Eingabedaten>(e), (Eingabedaten{60, 3, 5, 15, 35, 35}));
}

struct Grenzfall {
    // Counted from 0, while the trace output counts fields from 1.
    std::size_t feld;
    const char* text;
    const char* meldung; // nullptr: accepted
};

// Both bounds of every field are accepted; just outside them the field's own message.
constexpr Grenzfall grenzen[] = {
    {0, "15", nullptr},
    {0, "500", nullptr},
    {0, "14.9", meldungDurchmesser},
    {0, "500.1", meldungDurchmesser},
    {1, "3", nullptr},
    {1, "10", nullptr},
    {1, "3.5", nullptr},
    {1, "2.999", meldungRinge},
    {1, "10.01", meldungRinge},
    {2, "1", nullptr},
    {2, "20", nullptr},
    {2, "0.99", meldungMitte},
    {2, "20.5", meldungMitte},
    {3, "3", nullptr},
    {3, "75", nullptr},
    {3, "2.9", meldungRand},
    {3, "76", meldungRand},
    {4, "15", nullptr},
    {4, "45", nullptr},
    {4, "14", meldungTang},
    {4, "45.0001", meldungTang},
    {5, "15", nullptr},
    {5, "45", nullptr},
    {5, "50", meldungRad},
    {5, "-35", meldungRad},
};

TEST(Eingabepruefung, ChecksEveryFieldAgainstBothBounds) {
    for (const Grenzfall& g : grenzen) {
        SCOPED_TRACE(std::string("field ") + std::to_string(g.feld + 1) + " text " + g.text);
        const Pruefergebnis e = eingabepruefung(mit(g.feld, g.text));
        EXPECT_EQ(meldung(e), g.meldung ? g.meldung : "");
        // The index is checked besides the message, and an accepted text must give no index at
        // all.
        EXPECT_EQ(abgelehntesFeld(e), g.meldung ? std::optional(g.feld) : std::nullopt);
    }
}

// Fields are judged in order: with "10" and "2" both out of range only the diameter is reported,
// and with the last four texts all "0" it is index 2.
TEST(Eingabepruefung, TheFirstFailingFieldWins) {
    Feldtexte t = standardFeldtexte();
    t[0] = "10";
    t[1] = "2";
    EXPECT_EQ(meldung(eingabepruefung(t)), meldungDurchmesser);
    EXPECT_EQ(abgelehntesFeld(eingabepruefung(t)), 0u);
    t = {"60", "03", "0", "0", "0", "0"};
    EXPECT_EQ(meldung(eingabepruefung(t)), meldungMitte);
    EXPECT_EQ(abgelehntesFeld(eingabepruefung(t)), 2u);
}

// 20 is the upper bound of the one height and 3 the lower bound of the other, so this is the
// widest inversion the bounds allow. Each height is held to its own range, not to the other.
TEST(Eingabepruefung, AcceptsACentreHeightAboveTheRimHeight) {
    Feldtexte t = standardFeldtexte();
    t[2] = "20";
    t[3] = "3";
    EXPECT_TRUE(std::holds_alternative<Eingabedaten>(eingabepruefung(t)));
}

struct Lesefall {
    const char* text;
    double wert; // NaN: not a number
};

// Can mark refusal in the table because no accepted text has this value. NaN is unequal even to
// itself, so the loop must ask std::isnan.
const double keineZahl = std::nan("");

const Lesefall lesefaelle[] = {
    {"60", 60},
    {"03", 3},
    {" 12,5 ", 12.5},
    {"12.5", 12.5},
    {".5", 0.5},
    {"7.", 7},
    {"-3", -3},
    {"+4", 4},
    {"\t8\t", 8},
    {"0000000", 0},
    {"", keineZahl},
    {"   ", keineZahl},
    {"abc", keineZahl},
    {"12abc", keineZahl},
    {"1,2,3", keineZahl},
    {"1.2.3", keineZahl},
    {"1e2", keineZahl},
    {"nan", keineZahl},
    {"inf", keineZahl},
    {"-inf", keineZahl},
    {"0x1A", keineZahl},
    {".", keineZahl},
    {",", keineZahl},
    {"-", keineZahl},
    {"+-1", keineZahl},
    {"--1", keineZahl},
    {"1 2", keineZahl},
    {"12,", 12},
    {"1_000", keineZahl},
    {"١٢", keineZahl},
    {"12\xC2\xA0", keineZahl},
};

// Blanks and tabs around the number are dropped, and a comma or a point may separate the decimals.
// Digits may be missing on one side of it, as in ".5" and "7.", but not on both.
TEST(LeseZahl, AcceptsOnlyPlainDecimalNumbers) {
    for (const Lesefall& f : lesefaelle) {
        SCOPED_TRACE(std::string("text '") + f.text + "'");
        const std::optional<double> wert = leseZahl(f.text);
        if (std::isnan(f.wert)) {
            EXPECT_FALSE(wert.has_value());
        } else {
            ASSERT_TRUE(wert.has_value());
            // Exact comparison works because every value in the table, such as 12.5, has an exact
            // binary form.
            EXPECT_EQ(*wert, f.wert);
        }
    }
}

TEST(LeseZahl, EmbeddedNulAndHugeNumbersAreRefused) {
    // The length 3 is given because a plain C string would end at the NUL and read as "6". The
    // literal is split so that the last 0 does not become part of the octal escape.
    EXPECT_FALSE(leseZahl(std::string_view("6\0"
                                           "0",
                                           3))
                     .has_value());
    // A 1 with 400 zeros is beyond the range of double, and must be refused instead of becoming
    // infinity.
    EXPECT_FALSE(leseZahl("1" + std::string(400, '0')).has_value());
    // Length alone is no reason to refuse: 5000 leading zeros still leave 60.
    EXPECT_EQ(leseZahl(std::string(5000, '0') + "60"), 60.0);
}

// An unreadable text gets the same message as a value out of range. "1e2" would be 100, a
// permitted diameter, so there it is the notation that is refused.
TEST(Eingabepruefung, TextsThatAreNoNumberGetTheFieldsMessage) {
    const char* const meldungen[] = {meldungDurchmesser, meldungRinge, meldungMitte,
                                     meldungRand,        meldungTang,  meldungRad};
    for (const char* text : {"", "abc", "1e2", "nan", "inf", "12abc"}) {
        for (std::size_t feld = 0; feld < 6; ++feld) {
            SCOPED_TRACE(std::string("field ") + std::to_string(feld + 1) + " text " + text);
            EXPECT_EQ(meldung(eingabepruefung(mit(feld, text))), meldungen[feld]);
        }
    }
}

} // namespace
} // namespace rosette
