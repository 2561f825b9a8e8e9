/*
 * Checks how the program settles on German or English and what it then shows: the choice from a
 * short code or from locale settings, the decimal separator, the catalogue lookup and the filling
 * of named placeholders. The German text doubles as the lookup key, so German output is the key
 * unchanged and English output is the entry found under it. Placeholders are filled after
 * translation, so a translation has to keep their names. The tests pass every input as an argument
 * and use no fixture.
 */
#include "schablonen/zahltext.h"
#include "sprache/katalog.h"
#include "sprache/sprache.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

TEST(Sprache, KuerzelHinUndZurueck) {
    EXPECT_EQ(spracheAusKuerzel("de"), Sprache::deutsch);
    EXPECT_EQ(spracheAusKuerzel("en"), Sprache::englisch);
    EXPECT_EQ(spracheAusKuerzel("fr"), std::nullopt);
    EXPECT_EQ(spracheAusKuerzel(""), std::nullopt);
    EXPECT_STREQ(kuerzel(Sprache::englisch), "en");
    EXPECT_STREQ(kuerzel(Sprache::deutsch), "de");
}

// LC_ALL before LC_MESSAGES before LANG, as POSIX orders them; an empty one does not count.
TEST(Sprache, DerUmgebung) {
    // A null pointer stands for a variable that is not set, as distinct from one set to an empty
    // string.
    struct Fall {
        const char* name;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Sprache erwartet;
    };
    // German is the fallback for whatever is not English, including "fr_FR.UTF-8". The match needs
    // more than the first two letters: "en" and "en_GB" count as English, "eno" does not.
    const Fall faelle[] = {
        {"nichts gesetzt", nullptr, nullptr, nullptr, Sprache::deutsch},
        {"C", nullptr, nullptr, "C", Sprache::deutsch},
        {"POSIX", nullptr, nullptr, "POSIX", Sprache::deutsch},
        {"deutsch", nullptr, nullptr, "de_DE.UTF-8", Sprache::deutsch},
        {"englisch", nullptr, nullptr, "en_US.UTF-8", Sprache::englisch},
        {"nur en", nullptr, nullptr, "en", Sprache::englisch},
        {"britisch", nullptr, nullptr, "en_GB", Sprache::englisch},
        {"französisch", nullptr, nullptr, "fr_FR.UTF-8", Sprache::deutsch},
        {"LC_MESSAGES vor LANG", nullptr, "en_US.UTF-8", "de_DE.UTF-8", Sprache::englisch},
        {"LC_ALL vor allem", "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Sprache::deutsch},
        {"leeres LC_ALL zählt nicht", "", nullptr, "en_US.UTF-8", Sprache::englisch},
        {"kein Präfix", nullptr, nullptr, "eno", Sprache::deutsch},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(spracheDerUmgebung(fall.lcAll, fall.lcMessages, fall.lang), fall.erwartet);
    }
}

// The pattern is written with a point for both languages; only the result changes its separator.
// The last case also rounds, -4.567 to -4.57, and its extra # signs add no leading zeros.
TEST(Sprache, ZahlenWieDieSpracheSieSchreibt) {
    EXPECT_EQ(zahlText(Sprache::deutsch, 0.75, "#0.00"), "0,75");
    EXPECT_EQ(zahlText(Sprache::englisch, 0.75, "#0.00"), "0.75");
    EXPECT_EQ(zahlText(Sprache::deutsch, 110, "#0.0"), "110,0");
    EXPECT_EQ(zahlText(Sprache::englisch, -4.567, "###0.00"), "-4.57");
}

// The catalogue is sorted and has no gaps, so that the lookup finds every text; German texts
// stay exactly as they are.
TEST(Katalog, SortiertUndVollstaendig) {
    const auto katalog = englischerKatalog();
    // Without this an empty catalogue would skip the loop and pass.
    ASSERT_FALSE(katalog.empty());
    for (std::size_t i = 0; i < katalog.size(); ++i) {
        SCOPED_TRACE(std::string(katalog[i].deutsch));
        EXPECT_FALSE(katalog[i].englisch.empty());
        EXPECT_EQ(uebersetze(Sprache::englisch, katalog[i].deutsch), katalog[i].englisch);
        EXPECT_EQ(uebersetze(Sprache::deutsch, katalog[i].deutsch), katalog[i].deutsch);
        if (i > 0) {
            // Strictly less, so a duplicate German text fails as well as one out of order.
            EXPECT_LT(katalog[i - 1].deutsch, katalog[i].deutsch);
        }
    }
}

TEST(Katalog, DieMeldungenDerFelder) {
    // The leading blank belongs to the text and has to come back with it.
    EXPECT_EQ(uebersetze(Sprache::deutsch, " Unzulässiger Wert für Höhe am Aussenrand"),
              " Unzulässiger Wert für Höhe am Aussenrand");
    EXPECT_EQ(uebersetze(Sprache::englisch, "unzulässiger Wert für Durchmesser"),
              "invalid value for the diameter");
    // A text that is not in the catalogue stays as it is.
    EXPECT_EQ(uebersetze(Sprache::englisch, "kein Eintrag"), "kein Eintrag");
}

} // namespace
} // namespace rosette

namespace rosette {
namespace {

TEST(Katalog, WerteGehenWoDieSpracheSieHinstellt) {
    EXPECT_EQ(eingesetzt("an Ring {ring} nähen", {{"ring", "3"}}), "an Ring 3 nähen");
    EXPECT_EQ(eingesetzt(uebersetze(Sprache::englisch, "an Ring {ring} nähen"), {{"ring", "3"}}),
              "sew to ring 3");
    // Values go in by name, not by position: {b} stands first in the text but takes the second
    // pair.
    EXPECT_EQ(eingesetzt("{b} vor {a}", {{"a", "1"}, {"b", "2"}}), "2 vor 1");
    // A name without a value, and braces that close nothing, stay as written.
    EXPECT_EQ(eingesetzt("{x} und {", {{"a", "1"}}), "{x} und {");
    EXPECT_EQ(eingesetzt("", {}), "");
}

} // namespace
} // namespace rosette
