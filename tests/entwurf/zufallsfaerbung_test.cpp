#include "entwurf/zufallsfaerbung.h"

#include <gtest/gtest.h>

#include <set>

namespace rosette {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;
constexpr auto grund = Flaechenart::grund;

// Fabric 9 on every face of rings 1 to 4, base included: what the random colouring must leave
// outside its scope.
Faerbung ueberall9() {
    Faerbung f;
    for (int ring = 1; ring <= 4; ++ring) {
        for (const Flaechenart art : {tang, rad, grund}) {
            f[ring][art] = {9};
        }
    }
    return f;
}

bool imBereich(const Zufallswahl& wahl, int ring, Flaechenart art) {
    return (wahl.ring == 0 || wahl.ring == ring) && art != grund;
}

TEST(Zufallsfaerbung, FaerbtNurImBereichUndNurMitDenGewaehltenStoffen) {
    const struct {
        const char* name;
        Zufallswahl wahl;
    } faelle[] = {
        {"ein Ring, jedes Segment", {{1, 3}, 2, 0}},
        {"alle Ringe, jedes Segment", {{0, 1, 2}, 0, 0}},
        {"alle Ringe, alle drei gleich", {{4, 5}, 0, 3}},
        {"ein Ring, alle gleich", {{0, 1, 2, 3}, 3, 1}},
        {"Wiederholung länger als der Ring", {{2, 6}, 1, 50}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Faerbung f = zufaelligGefaerbt(ueberall9(), fall.wahl, 4, 12345);
        const std::set<int> gewaehlt(fall.wahl.stoffe.begin(), fall.wahl.stoffe.end());
        std::set<int> gezogen;
        for (int ring = 1; ring <= 4; ++ring) {
            const int n = 6 * ring;
            for (const Flaechenart art : {tang, rad, grund}) {
                for (int j = 1; j <= n; ++j) {
                    const Stoffwahl s = stoffBei(f, {ring, j, art});
                    ASSERT_TRUE(s.has_value()) << ring << " " << j;
                    if (!imBereich(fall.wahl, ring, art)) {
                        EXPECT_EQ(*s, 9) << ring << " " << j;
                        continue;
                    }
                    EXPECT_EQ(gewaehlt.count(*s), 1u) << ring << " " << j << ": " << *s;
                    gezogen.insert(*s);
                    const int k = fall.wahl.wiederholung;
                    if (k >= 1 && j + k <= n) {
                        EXPECT_EQ(stoffBei(f, {ring, j + k, art}), s) << ring << " " << j;
                    }
                }
            }
        }
        // Over dozens of faces drawn on their own every chosen fabric comes up.
        if (fall.wahl.wiederholung == 0) {
            EXPECT_EQ(gezogen, gewaehlt);
        }
    }
}

// Every segment drawn on its own is not a repeat in disguise: the faces of a ring differ.
TEST(Zufallsfaerbung, OhneWiederholungZiehtJedesSegmentFuerSich) {
    const Faerbung f = zufaelligGefaerbt({}, {{0, 1}, 3, 0}, 3, 7);
    for (const Flaechenart art : {tang, rad}) {
        std::set<Stoffwahl> stoffe;
        for (int j = 1; j <= 18; ++j) {
            stoffe.insert(stoffBei(f, {3, j, art}));
        }
        EXPECT_EQ(stoffe, (std::set<Stoffwahl>{0, 1})) << flaechenartname(art);
    }
}

TEST(Zufallsfaerbung, DieSaatBestimmtDieFaerbung) {
    const Zufallswahl wahl{{0, 1, 2, 3, 4}, 0, 0};
    EXPECT_EQ(zufaelligGefaerbt({}, wahl, 3, 1), zufaelligGefaerbt({}, wahl, 3, 1));
    EXPECT_NE(zufaelligGefaerbt({}, wahl, 3, 1), zufaelligGefaerbt({}, wahl, 3, 2));
}

TEST(Zufallsfaerbung, OhneStoffeOderAusserhalbDerRosetteBleibtAllesWieEsWar) {
    EXPECT_EQ(zufaelligGefaerbt(ueberall9(), {{}, 0, 0}, 4, 1), normalisiert(ueberall9()));
    // Ring 5 is not one of the rosette's four.
    EXPECT_EQ(zufaelligGefaerbt(ueberall9(), {{0}, 5, 0}, 4, 1), normalisiert(ueberall9()));
    // Rings beyond the rosette's are not coloured.
    EXPECT_EQ(zufaelligGefaerbt({}, {{0}, 0, 1}, 2, 1).count(3), 0u);
}

} // namespace
} // namespace rosette
