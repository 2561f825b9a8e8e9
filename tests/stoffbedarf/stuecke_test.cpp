#include "stoffbedarf/stuecke.h"

#include <gtest/gtest.h>

#include <numeric>

namespace rosette {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

std::vector<int> von(int erstes, int letztes, int schritt = 1) {
    std::vector<int> s;
    for (int k = erstes; k <= letztes; k += schritt) {
        s.push_back(k);
    }
    return s;
}

// Nothing coloured: the defaults' 6 + 12 + 18 segments are whole templates of "ohne Farbe".
TEST(Stuecke, UncolouredEverySegmentIsOneWholePiece) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const std::vector<Stoffstuecke> s = stueckeJeStoff(r, {});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].stoff, std::nullopt);
    EXPECT_EQ(s[0].anzahl(), 36);
    EXPECT_EQ(s[0].stuecke, (std::vector<Stueck>{{1, Stueckart::ganz, von(1, 6)},
                                                 {2, Stueckart::ganz, von(1, 12)},
                                                 {3, Stueckart::ganz, von(1, 18)}}));
    EXPECT_EQ(stoffname(s[0].stoff, standardstoffe()), "ohne Farbe");
}

// Ring 1 has its faces in fabrics 0 and 1, so all six are split; ring 2 is fabric 2 through;
// ring 3 alternates 0 and 1 on its tangential faces over radial faces of 0, so its odd
// segments are whole pieces of 0 and its even ones split; the base is no piece.
TEST(Stuecke, FacesOfDifferentFabricsSplitTheirSegment) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Faerbung f{{1, {{tang, {0}}, {rad, {1}}, {Flaechenart::grund, {5}}}},
                     {2, {{tang, {2}}, {rad, {2}}}},
                     {3, {{tang, {0, 1}}, {rad, {0}}}}};
    const std::vector<Stoffstuecke> s = stueckeJeStoff(r, f);
    const std::vector<Stoffstuecke> soll{
        {0,
         {{1, Stueckart::teilA, von(1, 6)},
          {3, Stueckart::ganz, von(1, 17, 2)},
          {3, Stueckart::teilB, von(2, 18, 2)}}},
        {1, {{1, Stueckart::teilB, von(1, 6)}, {3, Stueckart::teilA, von(2, 18, 2)}}},
        {2, {{2, Stueckart::ganz, von(1, 12)}}},
        {5, {{1, Stueckart::grund, von(1, 6)}}}, // ring 1's base, under each of its segments
    };
    EXPECT_EQ(s, soll);
    EXPECT_EQ(s[0].anzahl(), 6 + 9 + 9);
    EXPECT_EQ(s[1].anzahl(), 6 + 9);
    EXPECT_EQ(s[2].anzahl(), 12);
}

// The base is cut where it is coloured and the plan shows it: in 100 10 20 75 45 15 only ring 1
// (case D) shows it, rings 2 to 5 (B) and 6 to 10 (A) hide it under their faces. An uncoloured
// base is not cut, not even as "ohne Farbe".
TEST(Stuecke, TheBaseIsCutWhereItIsColouredAndShows) {
    const Rosette r = berechneRosette(Eingabedaten{100, 10, 20, 75, 45, 15});
    EXPECT_TRUE(zeigtGrund(r, 1));
    for (int ring = 2; ring <= 10; ++ring) {
        EXPECT_FALSE(zeigtGrund(r, ring)) << ring;
    }
    const Faerbung f{{1, {{Flaechenart::grund, {0, std::nullopt}}}},
                     {4, {{Flaechenart::grund, {1}}}}};
    const std::vector<Stoffstuecke> s = stueckeJeStoff(r, f);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].stoff, 0);
    EXPECT_EQ(s[0].stuecke, (std::vector<Stueck>{{1, Stueckart::grund, von(1, 5, 2)}}));
    EXPECT_EQ(s[1].stoff, std::nullopt);
    EXPECT_EQ(s[1].anzahl(), 6 * 55);
    EXPECT_EQ(stueckeDesRings(r, f, 1), (std::vector<Stueck>{{1, Stueckart::ganz, von(1, 6)},
                                                             {1, Stueckart::grund, von(1, 5, 2)}}));
    EXPECT_EQ(stueckeDesRings(r, f, 4), (std::vector<Stueck>{{4, Stueckart::ganz, von(1, 24)}}));
}

// A face coloured over an uncoloured one splits the segment too; the uncoloured part comes
// last, as "ohne Farbe".
TEST(Stuecke, AnUncolouredFaceIsCutFromOhneFarbe) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Faerbung f{{2, {{rad, {std::nullopt, 4}}}}};
    const std::vector<Stoffstuecke> s = stueckeJeStoff(r, f);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].stoff, 4);
    EXPECT_EQ(s[0].stuecke, (std::vector<Stueck>{{2, Stueckart::teilB, von(2, 12, 2)}}));
    EXPECT_EQ(s[1].stoff, std::nullopt);
    EXPECT_EQ(s[1].stuecke, (std::vector<Stueck>{{1, Stueckart::ganz, von(1, 6)},
                                                 {2, Stueckart::ganz, von(1, 11, 2)},
                                                 {2, Stueckart::teilA, von(2, 12, 2)},
                                                 {3, Stueckart::ganz, von(1, 18)}}));
}

// What the sheets print of a ring: the whole template and both parts where some segments are
// split, each for its segments; every segment once among the whole and the parts a.
TEST(Stuecke, ARingsPiecesCoverEverySegmentOnce) {
    const Rosette r = berechneRosette(Eingabedaten{200, 8, 10, 40, 30, 40});
    const Faerbung f{{5, {{tang, {0, 1, 1}}, {rad, {1}}}}, {8, {{tang, {3}}}}};
    for (int ring = 1; ring <= r.teilung.ringe; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const int segmente = r.teilung.segmente[static_cast<std::size_t>(ring)];
        std::vector<int> ganzOderA;
        std::vector<int> b;
        for (const Stueck& s : stueckeDesRings(r, f, ring)) {
            EXPECT_EQ(s.ring, ring);
            auto& ziel = s.art == Stueckart::teilB ? b : ganzOderA;
            ziel.insert(ziel.end(), s.segmente.begin(), s.segmente.end());
        }
        std::sort(ganzOderA.begin(), ganzOderA.end());
        EXPECT_EQ(ganzOderA, von(1, segmente));
    }
    // Ring 5's tangential faces repeat 0, 1, 1 over radial faces of 1: segments 1, 4, … 28
    // are split.
    std::vector<int> ganz;
    for (int k = 1; k <= 30; ++k) {
        if ((k - 1) % 3 != 0) {
            ganz.push_back(k);
        }
    }
    EXPECT_EQ(stueckeDesRings(r, f, 5),
              (std::vector<Stueck>{{5, Stueckart::ganz, ganz},
                                   {5, Stueckart::teilA, von(1, 28, 3)},
                                   {5, Stueckart::teilB, von(1, 28, 3)}}));
}

} // namespace
} // namespace rosette
