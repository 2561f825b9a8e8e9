#include "entwurf/fuellen.h"

#include <gtest/gtest.h>

#include <set>

namespace rosette {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

// The segments of the ring whose face of kind `art` has fabric `stoff`.
std::set<int> segmenteMit(const Faerbung& f, int ring, Flaechenart art, Stoffwahl stoff) {
    std::set<int> segmente;
    for (int j = 1; j <= 6 * ring; ++j) {
        // A search for std::nullopt finds the uncoloured segments, which the eraser test relies
        // on.
        if (stoffBei(f, {ring, j, art}) == stoff) {
            segmente.insert(j);
        }
    }
    return segmente;
}

std::set<int> alle(int n) {
    std::set<int> s;
    for (int j = 1; j <= n; ++j) {
        s.insert(j);
    }
    return s;
}

// Each scope, clicked on one face of a ring, as a quilter counts the segments it reaches.
TEST(Fuellen, JederBereichErreichtSeineSegmente) {
    // The stepped scopes count from the clicked segment in both directions round the ring. From
    // segment 12 of ring 2, every third gives 12, 3, 6 and 9. The pattern closes without a seam
    // because 6 * ring divides by both 2 and 3.
    const struct {
        const char* name;
        Flaechenort ort;
        Fuellbereich bereich;
        std::set<int> tangential;
        std::set<int> radial;
        std::set<int> grund;
    } faelle[] = {
        {"diese Fläche", {2, 5, tang}, Fuellbereich::flaeche, {5}, {}, {}},
        {"diese Fläche radial", {3, 18, rad}, Fuellbereich::flaeche, {}, {18}, {}},
        {"ringsum", {2, 5, tang}, Fuellbereich::ringsum, alle(12), {}, {}},
        {"jede zweite", {1, 2, tang}, Fuellbereich::jedeZweite, {2, 4, 6}, {}, {}},
        {"jede zweite ab 1", {2, 1, rad}, Fuellbereich::jedeZweite, {}, {1, 3, 5, 7, 9, 11}, {}},
        {"jede dritte", {1, 2, tang}, Fuellbereich::jedeDritte, {2, 5}, {}, {}},
        {"jede dritte ab 12", {2, 12, tang}, Fuellbereich::jedeDritte, {3, 6, 9, 12}, {}, {}},
        {"ganzer Ring", {1, 4, rad}, Fuellbereich::ganzerRing, alle(6), alle(6), alle(6)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Faerbung f = gefuellt({}, fall.ort, fall.bereich, 7);
        EXPECT_EQ(segmenteMit(f, fall.ort.ring, tang, 7), fall.tangential);
        EXPECT_EQ(segmenteMit(f, fall.ort.ring, rad, 7), fall.radial);
        EXPECT_EQ(segmenteMit(f, fall.ort.ring, Flaechenart::grund, 7), fall.grund);
        // No other ring is touched.
        for (int ring = 1; ring <= 10; ++ring) {
            if (ring != fall.ort.ring) {
                EXPECT_EQ(f.count(ring), 0u) << ring;
            }
        }
    }
}

TEST(Fuellen, FuellenUeberschreibtNurDieErreichtenFlaechen) {
    Faerbung f = gefuellt({}, {2, 1, tang}, Fuellbereich::ringsum, 0);
    // Starting at segment 2 this takes the even segments and leaves fabric 0 on the odd ones.
    f = gefuellt(f, {2, 2, tang}, Fuellbereich::jedeZweite, 1);
    EXPECT_EQ(segmenteMit(f, 2, tang, 0), (std::set<int>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(segmenteMit(f, 2, tang, 1), (std::set<int>{2, 4, 6, 8, 10, 12}));
    // ... and keeps its shortest spelling.
    EXPECT_EQ(f.at(2).at(tang), (Stoffliste{0, 1}));
}

TEST(Fuellen, DerRadiererNimmtDieFarbeVonDenselbenFlaechen) {
    const Faerbung voll = gefuellt({}, {3, 1, rad}, Fuellbereich::ganzerRing, 2);
    const Faerbung ohneEine = gefuellt(voll, {3, 4, rad}, Fuellbereich::flaeche, std::nullopt);
    // Exactly one blank among 18: the eraser took segment 4 and nothing beside it.
    EXPECT_EQ(segmenteMit(ohneEine, 3, rad, std::nullopt), (std::set<int>{4}));
    EXPECT_EQ(segmenteMit(ohneEine, 3, tang, 2), alle(18));
    const Faerbung leer = gefuellt(ohneEine, {3, 9, tang}, Fuellbereich::ganzerRing, std::nullopt);
    // Erasing the last colour removes the ring's entry as well; an empty list left behind would
    // make this fail.
    EXPECT_TRUE(leer.empty());
}

TEST(Fuellen, EineFlaecheAusserhalbJederRosetteAendertNichts) {
    const Faerbung f = gefuellt({}, {1, 1, tang}, Fuellbereich::flaeche, 0);
    // Ring 0, ring 11, segment 0, and segment 7 of a ring that has only six: each lies one step
    // outside its range.
    for (const Flaechenort ort : {Flaechenort{0, 1, tang}, Flaechenort{11, 1, tang},
                                  Flaechenort{1, 0, tang}, Flaechenort{1, 7, tang}}) {
        EXPECT_EQ(gefuellt(f, ort, Fuellbereich::ringsum, 3), f);
    }
}

TEST(Fuellen, OhneStoffEntfaerbtSeineFlaechenUndRuecktDieFolgendenNach) {
    const Faerbung f{{1, {{tang, {0, 1, 2}}, {rad, {2}}}}, {2, {{tang, {1}}}}};
    // Fabric 1 becomes blank and fabric 2 moves down to 1, while fabric 0 keeps its number. Ring 2
    // held nothing but fabric 1 and disappears. Below, fabric 5 is not used and no higher number
    // exists, so nothing moves.
    EXPECT_EQ(ohneStoff(f, 1), (Faerbung{{1, {{tang, {0, std::nullopt, 1}}, {rad, {1}}}}}));
    EXPECT_EQ(ohneStoff(f, 5), f);
}

// The faces a fabric colours, counted as ohneStoff would uncolour them, against stoffBei read
// face by face: ring 1 {0, 1, 2} gives fabric 1 two of its six tangential faces, ring 2's
// twelve all have fabric 1; a whole ring filled gives both faces of every segment and the base.
TEST(Fuellen, GefaerbteFlaechenZaehltJedeFlaecheEinesStoffs) {
    const Faerbung f{{1, {{tang, {0, 1, 2}}, {rad, {2}}}}, {2, {{tang, {1}}}}};
    EXPECT_EQ(gefaerbteFlaechen(f, 1), 2 + 12);
    EXPECT_EQ(gefaerbteFlaechen(f, 2), 2 + 6);
    EXPECT_EQ(gefaerbteFlaechen(f, 0), 2);
    EXPECT_EQ(gefaerbteFlaechen(f, 3), 0);
    const Faerbung ring3 = gefuellt({}, {3, 4, tang}, Fuellbereich::ganzerRing, 7);
    int gezaehlt = 0;
    for (int j = 1; j <= 18; ++j) {
        for (const Flaechenart art : {tang, rad, Flaechenart::grund}) {
            gezaehlt += stoffBei(ring3, {3, j, art}) == Stoffwahl{7} ? 1 : 0;
        }
    }
    EXPECT_EQ(gefaerbteFlaechen(ring3, 7), gezaehlt);
    EXPECT_EQ(gezaehlt, 3 * 18);
}

} // namespace
} // namespace rosette
