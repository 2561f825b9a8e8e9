#include "bogen/tabellenaufteilung.h"

#include <gtest/gtest.h>

#include <string>

namespace rosette {
namespace {

// A table of pairs of the given sizes, as the seam table lays them out: a blank row before each
// pair, its first row with the two segment counts, then rows of segment numbers only.
std::vector<Tabellenzeile> tabelle(const std::vector<int>& paare) {
    std::vector<Tabellenzeile> zeilen;
    int innen = 6;
    for (const int n : paare) {
        zeilen.push_back({});
        zeilen.push_back(
            {{10, std::to_string(innen)}, {14, std::to_string(innen + 6)}, {18, "1"}, {22, "1"}});
        for (int i = 2; i <= n; ++i) {
            zeilen.push_back({{18, "1"}, {22, std::to_string(i)}});
        }
        innen += 6;
    }
    return zeilen;
}

// What each frame shows, counted as printed: rows and its opening line.
std::size_t gedruckt(const Rahmenanteil& a) {
    return a.bis - a.von + (a.fortsetzung ? 1 : 0);
}

void pruefeLueckenlos(const std::vector<Tabellenzeile>& zeilen,
                      const std::vector<Rahmenanteil>& anteile,
                      const std::vector<std::size_t>& platz, std::size_t ab) {
    ASSERT_LE(anteile.size(), platz.size());
    for (std::size_t k = 0; k < anteile.size(); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k + 1));
        const Rahmenanteil& a = anteile[k];
        EXPECT_LE(gedruckt(a), platz[k]);
        EXPECT_LT(a.von, a.bis);
        EXPECT_FALSE(zeilen[a.von].empty()) << "no frame opens with a blank row";
        // Only blank rows lie between one frame's end and the next one's start.
        for (std::size_t i = k == 0 ? ab : anteile[k - 1].bis; i < a.von; ++i) {
            EXPECT_TRUE(zeilen[i].empty()) << "row " << i << " left out";
        }
        const bool mittenImPaar = a.von > 0 && !zeilen[a.von - 1].empty();
        EXPECT_EQ(a.fortsetzung, mittenImPaar);
    }
}

struct Fall {
    const char* name;
    std::vector<int> paare;
    std::vector<std::size_t> platz;
    std::vector<Rahmenanteil> soll;
};

// Rows counted by hand: a blank row, then the pair's rows, for every pair (so 12 + 18 gives
// rows 0 to 31, the second pair's first row 14).
const Fall faelle[] = {
    {"fits the first frame", {12, 18}, {40, 40}, {{1, 32, false}}},
    // 32 rows over 25 + 40: the first frame ends with its pair rather than at 25, the second
    // holds the other pair whole.
    {"each pair a frame of its own", {12, 18}, {25, 40}, {{1, 13, false}, {14, 32, false}}},
    // A pair of 40 over frames of 30 and 30: 21 and 19 rows rather than 30 and 10, the second
    // opened by the line naming the pair.
    {"balanced where it ends", {40}, {30, 30}, {{1, 22, false}, {22, 41, true}}},
    // 60 rows do not end in 20 + 20: both frames full, the second's first line names the pair.
    {"full where it runs on", {60}, {20, 20}, {{1, 21, false}, {21, 40, true}}},
    // Running on to the next sheet, a frame ends at its pair's end where that costs two rows
    // (rows 11 and 12), and full where the end is further back.
    {"ends with its pair", {10, 30}, {12, 12}, {{1, 11, false}, {12, 24, false}}},
};

TEST(Tabellenaufteilung, RowsOverTheFrames) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<Tabellenzeile> zeilen = tabelle(f.paare);
        const std::vector<Rahmenanteil> anteile = teileTabelleAuf(zeilen, 0, f.platz);
        pruefeLueckenlos(zeilen, anteile, f.platz, 0);
        EXPECT_EQ(anteile, f.soll);
    }
}

// Whatever the frames, every row is shown once, in order, no frame overfull, and where the rows
// end in the frames the last frame used is filled at least a third as well as the first.
TEST(Tabellenaufteilung, EveryRowOnceWhateverTheFrames) {
    const std::vector<Tabellenzeile> zeilen = tabelle({12, 18, 24, 30, 36});
    for (std::size_t a = 3; a <= 60; a += 7) {
        for (std::size_t b = 3; b <= 60; b += 5) {
            SCOPED_TRACE(std::to_string(a) + " + " + std::to_string(b));
            std::size_t ab = 0;
            for (int blatt = 0; ab < zeilen.size() && blatt < 100; ++blatt) {
                const std::vector<std::size_t> platz{a, b};
                const std::vector<Rahmenanteil> anteile = teileTabelleAuf(zeilen, ab, platz);
                ASSERT_FALSE(anteile.empty());
                pruefeLueckenlos(zeilen, anteile, platz, ab);
                // (A frame of a few rows ends at its pair and cannot be held to a share.)
                if (anteile.back().bis == zeilen.size() && anteile.size() == 2 && a >= 10) {
                    EXPECT_GE(3 * gedruckt(anteile[1]) * a, gedruckt(anteile[0]) * b);
                }
                ab = anteile.back().bis;
            }
            EXPECT_EQ(ab, zeilen.size());
        }
    }
}

TEST(Tabellenaufteilung, TheOpeningLineNamesThePairByItsCounts) {
    const std::vector<Tabellenzeile> zeilen = tabelle({12, 18});
    EXPECT_EQ(fortsetzungszeile(zeilen, 20),
              (Tabellenzeile{{10, "12"}, {14, "18"}, {18, "(Fortsetzung)"}}));
    EXPECT_EQ(fortsetzungszeile(zeilen, 5),
              (Tabellenzeile{{10, "6"}, {14, "12"}, {18, "(Fortsetzung)"}}));
}

} // namespace
} // namespace rosette
