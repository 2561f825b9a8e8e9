#include "schablonen/passmarken.h"

#include "rosette/rosette.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace rosette {
namespace {

// The seam table of the default inputs is quoted to four decimals.
constexpr double vierStellen = 0.5e-4 + 1e-12;

Markenplan planVon(const Rosette& r, int ring) {
    return markenplan(ring, r.teilung.segmente[static_cast<std::size_t>(ring)],
                      zeilenDesPaares(r.nahtzeilen, ring));
}

struct Stelle {
    char buchstabe;
    double unten, oben;
};

void erwarteMarken(const Markenplan& plan, const std::vector<Stelle>& soll) {
    ASSERT_EQ(plan.marken.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(soll[i].buchstabe);
        EXPECT_EQ(plan.marken[i].buchstabe, soll[i].buchstabe);
        EXPECT_NEAR(plan.marken[i].unten, soll[i].unten, vierStellen);
        EXPECT_NEAR(plan.marken[i].oben, soll[i].oben, vierStellen);
    }
}

// Pair (6, 12): every inner segment takes two seams, a quarter and three quarters along.
TEST(Passmarken, RingOneOfTheDefaultsHasTwoMarksOnEveryCopy) {
    const Markenplan plan = planVon(berechneRosette(Eingabedaten{}), 1);
    erwarteMarken(plan, {{'A', 2.6180, 3.6830}, {'B', 7.8540, 11.0490}});
    ASSERT_EQ(plan.typen.size(), 1u);
    EXPECT_EQ(plan.typen[0].segmente, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(zuschnittliste(plan), (std::vector<std::string>{"Typ 1: 6× – Marken A, B"}));
}

// Pair (12, 18): the positions repeat in threes over two inner segments, so the odd segments
// take the first and third mark and the even ones the middle mark.
TEST(Passmarken, RingTwoOfTheDefaultsHasTwoTypesInTurn) {
    const Markenplan plan = planVon(berechneRosette(Eingabedaten{}), 2);
    erwarteMarken(plan, {{'A', 1.7453, 2.2488}, {'B', 5.2360, 6.7463}, {'C', 8.7266, 11.2438}});
    ASSERT_EQ(plan.typen.size(), 2u);
    EXPECT_EQ(plan.typen[0].segmente, (std::vector<int>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(plan.typen[1].segmente, (std::vector<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(zuschnittliste(plan),
              (std::vector<std::string>{"Typ 1: 6× – Marken A, C", "Typ 2: 6× – Marke B",
                                        "Reihenfolge ab Segment 1: Typ 1, 2, dann von vorn"}));
}

TEST(Passmarken, TheOutermostRingHasNone) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Markenplan plan = planVon(r, 3);
    EXPECT_TRUE(plan.marken.empty());
    EXPECT_TRUE(plan.typen.empty());
    EXPECT_TRUE(zuschnittliste(plan).empty());
}

// Pair (54, 60) has the longest cycle: ten positions, nine copies in a row that differ, one of
// them with two marks, each six times around the ring.
TEST(Passmarken, RingNineOfTenRings) {
    const Markenplan plan = planVon(berechneRosette(Eingabedaten{60, 10, 5, 15, 35, 35}), 9);
    ASSERT_EQ(plan.marken.size(), 10u);
    ASSERT_EQ(plan.typen.size(), 9u);
    int zweiMarken = 0;
    for (const Markentyp& t : plan.typen) {
        EXPECT_EQ(t.segmente.size(), 6u);
        zweiMarken += t.marken.size() == 2 ? 1 : 0;
    }
    EXPECT_EQ(zweiMarken, 1);
    EXPECT_EQ(zuschnittliste(plan).back(),
              "Reihenfolge ab Segment 1: Typ 1, 2, 3, 4, 5, 6, 7, 8, 9, dann von vorn");
}

struct Fall {
    const char* name;
    Eingabedaten daten;
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

class Nachbau : public testing::TestWithParam<Fall> {};

// Read in the order of the segments, each copy's marks in order along its edge, the types give
// back the seam table row by row: the inner segment, the outer one counted on, and both
// positions of every row.
TEST_P(Nachbau, TheTypesRebuildTheSeamTable) {
    const Rosette r = berechneRosette(GetParam().daten);
    for (int ring = 1; ring < r.teilung.ringe; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const std::vector<Nahtzeile> zeilen = zeilenDesPaares(r.nahtzeilen, ring);
        ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(6 * (ring + 1)));
        const Markenplan plan = planVon(r, ring);
        ASSERT_EQ(plan.typDesSegments.size(), static_cast<std::size_t>(6 * ring));
        std::size_t zeile = 0;
        for (int segment = 1; segment <= 6 * ring; ++segment) {
            const int typ = plan.typDesSegments[static_cast<std::size_t>(segment - 1)];
            for (const std::size_t m : plan.typen.at(static_cast<std::size_t>(typ - 1)).marken) {
                ASSERT_LT(zeile, zeilen.size());
                const Nahtzeile& z = zeilen[zeile++];
                EXPECT_EQ(z.segmentInnen, segment);
                EXPECT_EQ(z.segmentAussen, static_cast<int>(zeile));
                EXPECT_NEAR(plan.marken[m].oben, z.nahtOben, 1e-9);
                EXPECT_NEAR(plan.marken[m].unten, z.nahtUnten, 1e-6);
            }
        }
        EXPECT_EQ(zeile, zeilen.size()) << "rows the types do not give";
        const int kopien =
            std::accumulate(plan.typen.begin(), plan.typen.end(), 0, [](int n, const Markentyp& t) {
                return n + static_cast<int>(t.segmente.size());
            });
        EXPECT_EQ(kopien, 6 * ring) << "the copies of all types are the ring's segments";
    }
}

// Letters follow the positions from corners 2 and 3, along both edges alike.
TEST_P(Nachbau, LettersInOrderAlongBothEdges) {
    const Rosette r = berechneRosette(GetParam().daten);
    for (int ring = 1; ring < r.teilung.ringe; ++ring) {
        const Markenplan plan = planVon(r, ring);
        for (std::size_t i = 1; i < plan.marken.size(); ++i) {
            EXPECT_EQ(plan.marken[i].buchstabe, plan.marken[i - 1].buchstabe + 1);
            EXPECT_GT(plan.marken[i].oben, plan.marken[i - 1].oben);
            EXPECT_GT(plan.marken[i].unten, plan.marken[i - 1].unten);
        }
        EXPECT_EQ(plan.marken.size(), static_cast<std::size_t>(ring + 1))
            << "the outer ring's seams fall at ring + 1 places of an inner segment";
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Nachbau,
                         testing::Values(Fall{"Standard", Eingabedaten{}},
                                         Fall{"N10", Eingabedaten{60, 10, 5, 15, 35, 35}},
                                         Fall{"D500N10", Eingabedaten{500, 10, 20, 75, 45, 45}},
                                         Fall{"D15N10", Eingabedaten{15, 10, 1, 3, 15, 15}},
                                         Fall{"D200N8", Eingabedaten{200, 8, 10, 40, 30, 40}},
                                         Fall{"N3Komma5", Eingabedaten{60, 3.5, 5, 15, 35, 35}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Passmarken, RowsOfAPairAreTheBlockOfThatPair) {
    const Rosette r = berechneRosette(Eingabedaten{});
    EXPECT_EQ(zeilenDesPaares(r.nahtzeilen, 1).size(), 12u);
    EXPECT_EQ(zeilenDesPaares(r.nahtzeilen, 2).size(), 18u);
    EXPECT_EQ(zeilenDesPaares(r.nahtzeilen, 2).front().anzahlInnen, 12);
    EXPECT_TRUE(zeilenDesPaares(r.nahtzeilen, 3).empty());
    EXPECT_TRUE(zeilenDesPaares(r.nahtzeilen, 0).empty());
}

} // namespace
} // namespace rosette
