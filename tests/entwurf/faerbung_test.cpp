/*
 * Pins down how a colouring is read and tidied. A Faerbung maps a ring to its face kinds and each
 * kind to a list of fabrics that repeats round the ring from segment 1; an entry without a value
 * means no colour. stoffBei reads one face by that rule, gekuerzt and ausgeschrieben go between
 * short and written-out lists, and the remaining functions work on the whole map.
 */
#include "entwurf/faerbung.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

// The fabric of every segment of ring 1 (6 segments), read face by face.
Stoffliste ringEins(const Faerbung& f, Flaechenart art) {
    Stoffliste gelesen;
    for (int j = 1; j <= 6; ++j) {
        gelesen.push_back(stoffBei(f, {1, j, art}));
    }
    return gelesen;
}

TEST(Faerbung, ListenWiederholenSichVonSegmentEinsAn) {
    const Faerbung f{{1, {{tang, {0}}, {rad, {2, 3}}}}, {2, {{tang, {4, std::nullopt, 5}}}}};
    EXPECT_EQ(ringEins(f, tang), (Stoffliste{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ringEins(f, rad), (Stoffliste{2, 3, 2, 3, 2, 3}));
    EXPECT_EQ(stoffBei(f, {2, 1, tang}), 4);
    EXPECT_EQ(stoffBei(f, {2, 2, tang}), std::nullopt);
    // Segment 12 reads entry (12 - 1) % 3 = 2, counted from 0, which is 5.
    EXPECT_EQ(stoffBei(f, {2, 12, tang}), 5);
    // A list that does not divide the ring is cut off where the ring ends.
    const Faerbung vier{{1, {{tang, {1, 2, 3, 4}}}}};
    EXPECT_EQ(ringEins(vier, tang), (Stoffliste{1, 2, 3, 4, 1, 2}));
    // Left out: uncoloured.
    EXPECT_EQ(stoffBei(f, {3, 1, tang}), std::nullopt);
    EXPECT_EQ(stoffBei(f, {2, 1, rad}), std::nullopt);
    EXPECT_EQ(stoffBei(f, {1, 1, Flaechenart::grund}), std::nullopt);
}

TEST(Faerbung, GekuerztIstDieKuerzesteListeMitDenselbenSegmenten) {
    const struct {
        const char* name;
        Stoffliste liste;
        int segmente;
        Stoffliste kurz;
    } faelle[] = {
        {"einer", {0, 0, 0, 0, 0, 0}, 6, {0}},
        {"abwechselnd", {1, 2, 1, 2, 1, 2}, 6, {1, 2}},
        {"dreier", {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}, 12, {1, 2, 3}},
        {"ohne Wiederholung", {1, 2, 3, 4, 5, 6}, 6, {1, 2, 3, 4, 5, 6}},
        {"vier auf sechs", {1, 2, 3, 4}, 6, {1, 2, 3, 4}},
        {"schon kurz", {7}, 18, {7}},
        {"alle leer", {std::nullopt, std::nullopt}, 6, {}},
        {"leer", {}, 6, {}},
        {"Lücke", {std::nullopt, 3}, 6, {std::nullopt, 3}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(gekuerzt(fall.liste, fall.segmente), fall.kurz);
        // Shortening may change the spelling but not a single segment. Four entries on six
        // segments read 1, 2, 3, 4, 1, 2, which no shorter list gives, so they stay; two blank
        // entries become an empty list, which reads the same.
        EXPECT_EQ(ausgeschrieben(gekuerzt(fall.liste, fall.segmente), fall.segmente),
                  ausgeschrieben(fall.liste, fall.segmente));
    }
}

TEST(Faerbung, NormalisiertLaesstUngefaerbtesUndFremdeRingeWeg) {
    // Ring 1 keeps only its tangential list, cut to one entry. Ring 2 goes because its list is
    // empty, rings 11 and 0 because no rosette has them.
    const Faerbung f{{1, {{tang, {0, 0}}, {rad, {std::nullopt}}}},
                     {2, {{tang, {}}}},
                     {11, {{tang, {1}}}},
                     {0, {{tang, {1}}}}};
    EXPECT_EQ(normalisiert(f), (Faerbung{{1, {{tang, {0}}}}}));
    EXPECT_FALSE(ungefaerbt(f));
    EXPECT_TRUE(ungefaerbt(Faerbung{{2, {{rad, {std::nullopt, std::nullopt}}}}}));
    EXPECT_TRUE(ungefaerbt(Faerbung{}));
}

TEST(Faerbung, BisRingBehaeltNurDieRingeDerRosette) {
    const Faerbung f{{1, {{tang, {0}}}}, {3, {{tang, {1}}}}, {4, {{rad, {2}}}}};
    EXPECT_EQ(hoechsterRing(f), 4);
    // The limit itself is kept, and the gap at ring 2 stays a gap.
    EXPECT_EQ(bisRing(f, 3), (Faerbung{{1, {{tang, {0}}}}, {3, {{tang, {1}}}}}));
    EXPECT_EQ(hoechsterRing(Faerbung{}), 0);
}

} // namespace
} // namespace rosette
