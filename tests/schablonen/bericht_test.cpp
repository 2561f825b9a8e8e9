/*
 * Builds the report as text from a set of inputs and checks it line by line against printed
 * excerpts, byte for byte against a reference file, and by line counts and line endings for other
 * ring counts. berichtVon runs the chain from ring division to finished text, and zeilen cuts that
 * text at CR LF so that the tests can address lines by a zero-based index. Those indexes rest on
 * the report's layout, so a line added near the top shifts the ones after it.
 */
#include "schablonen/bericht.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace rosette {
namespace {

// The report of one input, from the templates' own parts.
std::string berichtVon(const Eingabedaten& d) {
    // One ring division feeds the templates, the seam rows and the report, so all three describe
    // the same rings.
    const Ringteilung t = ringteilung(d);
    return erstelleBericht(d, t, berechneSchablonen(d, t), berechneNahtzeilen(d, t));
}

// Drops the CR LF pairs; one at the very end adds no empty last line. A lone CR or LF stays inside
// its line, where a comparison shows it.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> ergebnis;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) {
            // The marker keeps an unterminated last line from equalling an expected one and names
            // the cause in the failure.
            ergebnis.push_back(text.substr(anfang) + "<no CR LF>");
            break;
        }
        ergebnis.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    return ergebnis;
}

std::string leseDatei(const std::string& pfad) {
    // Binary mode keeps CR LF as stored. A file that cannot be opened gives an empty string, which
    // the caller sees as a mismatch.
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

// The report of the default inputs as printed in the program's documentation, from line 5.
const char* const auszugKopf[] = {
    "         Berechnung  der  S c h a b l o n e n  einer  Rosette",
    "",
    "         Durchmesser                   060.0 cm",
    "         Anzahl der Ringe              3     Stück",
    "         Höhe im Mittelpunkt           005.0 cm",
    "         Höhe am Aussenrand            015.0 cm",
    "         Neigung der tang. Stege       035.0 Grad",
    "         Neigung der radi. Stege       035.0 Grad",
    "",
    "         Segmente in Ring NR.  1       06 Stück",
    "         Segmente in Ring NR.  2       12 Stück",
    "         Segmente in Ring NR.  3       18 Stück",
    "",
    "         Breite des Ringes NR. 1       10.0 cm",
    "         Breite des Ringes NR. 2       10.0 cm",
    "         Breite des Ringes NR. 3       10.0 cm",
    "",
    "",
    "         Koordinaten der Eckpunkte der Schablonen ohne Nahtzugabe",
    "",
    "         Schablone Nr.  1    X-Werte     Y-Werte",
    "                             0.00        0.00",
    "                             8.58        -6.01",
    "                             12.76       -0.28",
    "                             0.00        7.09",
    "                             -11.06      -1.64",
    "                             -8.19       -5.74",
};

const char* const auszugNaehte[] = {
    "         Lage  der  Nähte  beim  Zusammennähen der  Ringe",
    "         ================================================",
    "         S e g m e n t e   Breite  Naht     Breite  Naht ",
    "         Anzahl  Nr1 Nr2   oben    oben     unten   unten",
    "         ------------------------------------------------",
    "",
    "         06  12  1   1     14.7    3.7      10.5    2.6",
    "                 1   2             11.0             7.9",
    "                 2   3             3.7              2.6",
    "                 2   4             11.0             7.9",
};

const char* const auszugZweitesPaar[] = {
    "",
    "         12  18  1   1     13.5    2.2      10.5    1.7",
    "                 1   2             11.2             8.7",
    "                 2   3             6.7              5.2",
};

// N is deduced from the array, so an excerpt can grow without a count to adjust. ab is zero-based,
// while the line in the message counts from 1.
template <std::size_t N>
void erwarteAb(const std::vector<std::string>& ist, std::size_t ab, const char* const (&soll)[N]) {
    // Returns from this helper before it reads past the end of a short report; the calling test
    // goes on.
    ASSERT_LE(ab + N, ist.size());
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(ist[ab + i], soll[i]) << "line " << ab + i + 1;
    }
}

TEST(Bericht, DefaultInputsMatchThePrintedExcerpt) {
    const std::vector<std::string> z = zeilen(berichtVon(Eingabedaten{}));
    // 48 lines stand before the seam table and 5 in its heading; the two pairs then take a blank
    // line each and 12 and 18 rows.
    ASSERT_EQ(z.size(), 85u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(z[i], "");
    }
    erwarteAb(z, 4, auszugKopf);
    erwarteAb(z, 48, auszugNaehte);
    // The first pair's twelve rows fill indexes 54 to 65, so the blank line of the second pair is
    // at 66.
    erwarteAb(z, 66, auszugZweitesPaar);
}

TEST(Bericht, DefaultInputsMatchTheCheckedReferenceFile) {
    const std::string soll = leseDatei(ROSETTE_REFERENZ_DIR "/rotor_standard.txt");
    const std::string ist = berichtVon(Eingabedaten{});
    if (ist != soll) {
        std::ofstream(ROSETTE_REFERENZ_DIR "/../rotor_standard.ist.txt", std::ios::binary) << ist;
    }
    EXPECT_EQ(ist, soll)
        << "the actual report is written beside the test as rotor_standard.ist.txt";
}

std::size_t zaehle(const std::vector<std::string>& z, std::string_view anfang) {
    std::size_t n = 0;
    for (const std::string& zeile : z) {
        // Starting rfind at 0 leaves position 0 as the only place to match, so this tests the
        // line's beginning without searching the rest.
        n += zeile.rfind(anfang, 0) == 0 ? 1 : 0;
    }
    return n;
}

TEST(Bericht, TenRingsGiveTenTemplateBlocksAndNineSeamBlocks) {
    const std::string text = berichtVon(Eingabedaten{500, 10, 20, 75, 45, 45});
    const std::vector<std::string> z = zeilen(text);
    // Each ring beyond three adds ten lines before the seam table, giving 48 + 70 = 118; then come
    // 5 heading lines, 324 rows and 9 blank lines.
    EXPECT_EQ(z.size(), 456u);
    EXPECT_EQ(zaehle(z, "         Schablone Nr."), 10u);
    EXPECT_EQ(zaehle(z, "         Segmente in Ring NR."), 10u);
    std::size_t bloecke = 0;
    for (int innen = 6; innen <= 54; innen += 6) {
        const std::string kopf =
            "         " + std::to_string(innen) + "  " + std::to_string(innen + 6) + "  1   1";
        // Only the first row of a pair carries both segment counts, so each block matches once.
        // Counts print with two digits: for 6, substr(9) drops the indentation and the new prefix
        // makes it 06.
        bloecke += zaehle(z, innen < 10 ? "         0" + kopf.substr(9) : kopf);
    }
    EXPECT_EQ(bloecke, 9u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

TEST(Bericht, AFractionalRingCountPrintsRoundedButListsTheRingsThatExist) {
    // 3.6 shows as 4 in the inputs, yet only three whole rings exist, so the report is as long as
    // the default one.
    const std::vector<std::string> z = zeilen(berichtVon(Eingabedaten{60, 3.6, 5, 15, 35, 35}));
    EXPECT_EQ(z[7], "         Anzahl der Ringe              4     Stück");
    EXPECT_EQ(zaehle(z, "         Schablone Nr."), 3u);
    EXPECT_EQ(z[13], "         Segmente in Ring NR.  1       06 Stück");
    EXPECT_EQ(z.size(), 85u);
}

TEST(Bericht, IsTheSameEveryTime) {
    const Eingabedaten d{123.4, 7.25, 3.3, 44, 17, 43};
    EXPECT_EQ(berichtVon(d), berichtVon(d));
}

} // namespace
} // namespace rosette
