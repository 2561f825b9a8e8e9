/*
 * Checks the six-cornered templates that berechneSchablonen derives from the input values and
 * their ring division. One test compares the default inputs with a table of rounded corners; the
 * others check relations between corners, edge lengths and ring counts, partly on quite different
 * inputs. Most tests go through schablonenVon, while the edge test keeps the ring division because
 * it needs the widths in it as reference values.
 */
#include "schablonen/schablone.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

// The reference table is rounded to four decimals.
constexpr double vierStellen = 0.5e-4 + 1e-12;

// One row per ring, in ring order: c, e and s are compared with unterkante, oberkante and hoehe.
// Corner 1 has no column because it is the origin in all rings.
struct Ringzeile {
    double c, e, s;
    Punkt ecke2, ecke3, ecke4, ecke5, ecke6;
};

// Default inputs (D 60, N 3, hM 5, hA 15, alpha_t 35, alpha_r 35).
constexpr Ringzeile standardtabelle[] = {
    {10.4720,
     14.7320,
     7.0923,
     {8.5781, -6.0065},
     {12.7569, -0.2760},
     {0, 7.0923},
     {-11.0594, -1.6400},
     {-8.1915, -5.7358}},
    {10.4720,
     13.4925,
     10.0577,
     {8.5781, -6.0065},
     {11.8030, 3.5202},
     {0, 10.0577},
     {-8.1915, 1.3566},
     {-8.1915, -5.7358}},
    {10.4720,
     13.4752,
     15.0000,
     {8.5781, -6.0065},
     {11.8730, 8.6272},
     {0, 15.0000},
     {-8.1915, 4.3219},
     {-8.1915, -5.7358}},
};

void erwartePunkt(const Punkt& ist, const Punkt& soll, double toleranz) {
    EXPECT_NEAR(ist.x, soll.x, toleranz);
    EXPECT_NEAR(ist.y, soll.y, toleranz);
}

double abstand(const Punkt& a, const Punkt& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The ring division must come from the same inputs as the templates, so both are derived from d
// here.
std::vector<Schablone> schablonenVon(const Eingabedaten& d) {
    return berechneSchablonen(d, ringteilung(d));
}

TEST(Schablone, CornerTableOfTheDefaultInputs) {
    const std::vector<Schablone> s = schablonenVon(Eingabedaten{});
    // Stops the test on a wrong count, since the loop would otherwise index past the three rows of
    // the table.
    ASSERT_EQ(s.size(), 3u);
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE("ring " + std::to_string(i + 1));
        const Ringzeile& z = standardtabelle[i];
        EXPECT_EQ(s[i].ring, static_cast<int>(i + 1));
        EXPECT_NEAR(s[i].unterkante, z.c, vierStellen);
        EXPECT_NEAR(s[i].oberkante, z.e, vierStellen);
        EXPECT_NEAR(s[i].hoehe, z.s, vierStellen);
        // Corner 1 is the origin of the template's coordinates, so it is compared exactly.
        EXPECT_EQ(s[i].ecke(1), (Punkt{0, 0}));
        erwartePunkt(s[i].ecke(2), z.ecke2, vierStellen);
        erwartePunkt(s[i].ecke(3), z.ecke3, vierStellen);
        erwartePunkt(s[i].ecke(4), z.ecke4, vierStellen);
        erwartePunkt(s[i].ecke(5), z.ecke5, vierStellen);
        erwartePunkt(s[i].ecke(6), z.ecke6, vierStellen);
    }
}

// The single-precision roundings of d, q and u shift corner 3 by a few 1e-7 cm; an edge that
// comes out of them is exact only to that.
constexpr double einfacheGenauigkeit = 1e-5;

TEST(Schablone, EdgesHaveTheirConstructedLengths) {
    const Eingabedaten faelle[] = {{},
                                   {500, 10, 20, 75, 45, 15},
                                   {15, 10, 1, 75, 15, 45},
                                   {60, 3, 20, 3, 45, 45},
                                   {70, 3.5, 5, 15, 35, 35}};
    for (const Eingabedaten& d : faelle) {
        // Kept for the last check below: breite is indexed by the ring number itself, not by ring
        // minus one.
        const Ringteilung t = ringteilung(d);
        for (const Schablone& s : berechneSchablonen(d, t)) {
            SCOPED_TRACE("D " + std::to_string(d.durchmesser) + " ring " + std::to_string(s.ring));
            // The tolerance is relative to the face height: 15 cm allows 1.5e-4 cm.
            const double s2 = einfacheGenauigkeit * s.hoehe;
            EXPECT_NEAR(abstand(s.ecke(2), s.ecke(3)), s.hoehe, s2);
            EXPECT_NEAR(abstand(s.ecke(3), s.ecke(4)), s.oberkante,
                        einfacheGenauigkeit * (s.hoehe + s.oberkante));
            // Edges 1-2 and 1-6 do not touch corner 3, so they are held to a much tighter bound.
            EXPECT_NEAR(abstand(s.ecke(1), s.ecke(2)), s.unterkante, 1e-9 * s.unterkante);
            EXPECT_NEAR(abstand(s.ecke(1), s.ecke(6)), t.breite[s.ring], 1e-9 * t.breite[s.ring]);
        }
    }
}

TEST(Schablone, InnerFaceHeightCarriesOverAndTheRimReachesHA) {
    const std::vector<Schablone> s = schablonenVon(Eingabedaten{});
    // Ring 2's corner 5 sits ring 1's face height above corner 6.
    EXPECT_DOUBLE_EQ(s[1].ecke(5).y - s[1].ecke(6).y, s[0].hoehe);
    // Equal x makes edge 5-6 vertical, so the difference in y above is its whole length.
    EXPECT_EQ(s[1].ecke(5).x, s[1].ecke(6).x);
    // Ring 1's corner 5 stands perpendicular on edge 1-6, hM away from corner 6.
    EXPECT_NEAR(abstand(s[0].ecke(5), s[0].ecke(6)), 5, 1e-12);
    EXPECT_NEAR(s[2].ecke(4).y, 15, 1e-12);
    EXPECT_EQ(s[0].ecke(6), s[2].ecke(6));
}

TEST(Schablone, TenRingsAndAFractionalCount) {
    // The count is cut down, not rounded: 3.6 gives 3 rings and 9.99 gives 9.
    EXPECT_EQ(schablonenVon(Eingabedaten{500, 10, 20, 75, 45, 45}).size(), 10u);
    EXPECT_EQ(schablonenVon(Eingabedaten{60, 3.6, 5, 15, 35, 35}).size(), 3u);
    EXPECT_EQ(schablonenVon(Eingabedaten{60, 9.99, 5, 15, 35, 35}).size(), 9u);
}

} // namespace
} // namespace rosette
