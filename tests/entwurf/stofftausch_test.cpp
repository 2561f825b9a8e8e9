/*
 * Trades two fabrics throughout a colouring and compares every face with a plain swap done one
 * face at a time. gemischt supplies the colouring, getauscht does the trade on the lists, and
 * stoffBei reads both results per segment, so the lists themselves may be spelled differently.
 * Trading the same pair again must lead back to the start.
 */
#include "entwurf/stofftausch.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

constexpr Flaechenart arten[] = {Flaechenart::tangential, Flaechenart::radial, Flaechenart::grund};

// Three fabrics and uncoloured faces in every kind of face, in lists of several lengths.
Faerbung gemischt() {
    Faerbung f;
    f[1][Flaechenart::tangential] = {0, 1};
    f[1][Flaechenart::radial] = {2};
    // Four entries on twelve segments repeat three times, so segments 2, 6 and 10 are uncoloured.
    f[2][Flaechenart::tangential] = {1, std::nullopt, 0, 2};
    f[2][Flaechenart::grund] = {0};
    f[3][Flaechenart::radial] = {std::nullopt, 1, 1};
    return f;
}

Stoffwahl vertauscht(Stoffwahl s, int a, int b) {
    if (s == a) {
        return b;
    }
    return s == b ? Stoffwahl(a) : s;
}

TEST(Stofftausch, JedeFlaecheDesEinenZeigtDenAnderen) {
    const struct {
        const char* name;
        int a;
        int b;
    } faelle[] = {
        {"zwei benutzte", 0, 1},
        {"andersherum", 1, 0},
        {"mit einem unbenutzten", 2, 7},
        {"mit sich selbst", 1, 1},
    };
    const Faerbung vorher = gemischt();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Faerbung nachher = getauscht(vorher, fall.a, fall.b);
        // Ring 4 is in no list of the colouring, so it must stay uncoloured by the trade.
        for (int ring = 1; ring <= 4; ++ring) {
            for (int j = 1; j <= 6 * ring; ++j) {
                for (const Flaechenart art : arten) {
                    const Flaechenort ort{ring, j, art};
                    EXPECT_EQ(stoffBei(nachher, ort),
                              vertauscht(stoffBei(vorher, ort), fall.a, fall.b))
                        << ring << " " << j << " " << flaechenartname(art);
                }
            }
        }
        // Trading back restores the colouring.
        EXPECT_EQ(getauscht(nachher, fall.a, fall.b), normalisiert(vorher));
    }
}

TEST(Stofftausch, EinUngefaerbterEntwurfBleibtUngefaerbt) {
    EXPECT_TRUE(getauscht({}, 0, 1).empty());
}

} // namespace
} // namespace rosette
