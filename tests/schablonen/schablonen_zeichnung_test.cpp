/*
 * Paints the templates into a recorder and checks the lines and labels it receives. The recording
 * is split by kind with its order kept, and edges, corners and labels are then found by their
 * position in it, so the tests rely on the rings being painted one after another from ring 1.
 * Window y grows downwards; corner 1 stands at x 420 and corner 4 of the outermost ring at y 80,
 * and the scale is recovered from the painted corners.
 */
#include "schablonen/schablonen_zeichnung.h"

#include "zeichnung/aufzeichnung.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

constexpr float zeilenhoehe = 13;
// Window positions are quoted to two decimals, scales to four.
constexpr double zweiStellen = 0.005 + 1e-9;
constexpr double vierStellen = 0.00005 + 1e-9;

// The recorded operations, each kind in painting order; the methods find a ring's lines by index
// alone.
struct Zeichnung {
    std::vector<LinienOperation> linien;
    std::vector<TextOperation> texte;

    // Each outline is seven lines: corners 1-2-3-4-5-6-1, then 1-4.
    LinienOperation kante(int ring, int nummer) const {
        return linien.at(static_cast<std::size_t>(7 * (ring - 1) + nummer));
    }
    std::pair<double, double> ecke(int ring, int k) const {
        if (k == 1) {
            return {kante(ring, 0).x1, kante(ring, 0).y1};
        }
        return {kante(ring, k - 2).x2, kante(ring, k - 2).y2};
    }
    // Pixels per centimetre, taken from ring 1, so s must be ring 1's template. With the defaults,
    // (606.68 - 420) / 8.5781 is about 21.762.
    double massstab(const Schablone& s) const { return (ecke(1, 2).first - 420) / s.ecke(2).x; }
};

Zeichnung zeichne(const std::vector<Schablone>& s) {
    Aufzeichnung a(zeilenhoehe);
    zeichneSchablonen(a, s);
    Zeichnung z;
    for (const Zeichenoperation& op : a.operationen()) {
        if (const auto* l = std::get_if<LinienOperation>(&op)) {
            z.linien.push_back(*l);
        } else {
            // Whatever is not a line must be a text; std::get throws otherwise.
            z.texte.push_back(std::get<TextOperation>(op));
        }
    }
    return z;
}

std::vector<Schablone> schablonenVon(const Eingabedaten& d) {
    return berechneSchablonen(d, ringteilung(d));
}

TEST(SchablonenZeichnung, DefaultInputsEndTheSearchAt480) {
    const std::vector<Schablone> s = schablonenVon(Eingabedaten{});
    const Zeichnung z = zeichne(s);
    // Three rings with seven lines and six labels each.
    ASSERT_EQ(z.linien.size(), 21u);
    ASSERT_EQ(z.texte.size(), 18u);
    EXPECT_NEAR(z.massstab(s[0]), 21.7620, vierStellen);
    // The outermost template reaches from corner 4 at 15 cm down to corner 2 at -6.0065 cm, and 5
    // percent is added to that height.
    EXPECT_NEAR(z.massstab(s[0]), 480 / (1.05 * (15 + 6.0065)), 1e-4);
    // A negative template y lies below corner 1 in the window: corner 2 is at 406.43 + 21.762 ·
    // 6.0065 = 537.14.
    const std::pair<double, double> ring1[] = {{420.00, 406.43}, {606.68, 537.14},
                                               {697.62, 412.44}, {420.00, 252.09},
                                               {179.33, 442.12}, {241.74, 531.25}};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("corner " + std::to_string(k));
        EXPECT_NEAR(z.ecke(1, k).first, ring1[k - 1].first, zweiStellen);
        EXPECT_NEAR(z.ecke(1, k).second, ring1[k - 1].second, zweiStellen);
    }
    EXPECT_EQ(z.ecke(3, 4), (std::pair<double, double>{420, 80}));
}

TEST(SchablonenZeichnung, OutlinesAreClosedAndShareCornerOne) {
    const Zeichnung z = zeichne(schablonenVon(Eingabedaten{}));
    for (int ring = 1; ring <= 3; ++ring) {
        SCOPED_TRACE(ring);
        // Each line starts where the one before ended; for n = 6 this makes the line to corner 4
        // start at corner 1.
        for (int n = 1; n < 7; ++n) {
            EXPECT_EQ(z.kante(ring, n).x1, z.kante(ring, n - 1).x2);
            EXPECT_EQ(z.kante(ring, n).y1, z.kante(ring, n - 1).y2);
        }
        EXPECT_EQ(z.ecke(ring, 1), z.ecke(1, 1));
        EXPECT_EQ(z.kante(ring, 5).x2, z.kante(ring, 0).x1); // closed at corner 1
        EXPECT_EQ(z.kante(ring, 6).x2, z.ecke(ring, 4).first);
        EXPECT_EQ(z.kante(ring, 6).y2, z.ecke(ring, 4).second);
        EXPECT_EQ(z.kante(ring, 0).breite, 1);
        EXPECT_EQ(z.kante(ring, 0).farbe, Farbe{});
    }
}

TEST(SchablonenZeichnung, LabelsStandBesideTheirCornersInRegularType) {
    const Zeichnung z = zeichne(schablonenVon(Eingabedaten{}));
    const char* const ring1[] = {"(0.0; 0.0)", "(8.6; -6.0)",   "(12.8; -0.3)",
                                 "(0.0; 7.1)", "(-11.1; -1.6)", "(-8.2; -5.7)"};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("corner " + std::to_string(k));
        // The labels come ring by ring, so the first six belong to ring 1.
        const TextOperation& t = z.texte[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(t.text, ring1[k - 1]);
        EXPECT_FALSE(t.fett);
        const auto [x, y] = z.ecke(1, k);
        // Corners 5 and 6 lie on the left and have their labels 58 pixels further left; the others
        // have theirs 3 pixels to the right.
        EXPECT_EQ(t.x, static_cast<float>(x + (k >= 5 ? -58 : 3)));
        EXPECT_EQ(t.y, static_cast<float>(y - 4));
    }
}

TEST(SchablonenZeichnung, AFallingFaceHeightPutsInnerTemplatesAboveTheWindow) {
    const std::vector<Schablone> s = schablonenVon(Eingabedaten{60, 3, 20, 3, 45, 45});
    const Zeichnung z = zeichne(s);
    // The lower of corners 2 and 6 is the bottom of the outermost template, which alone sets the
    // scale.
    const double hoehe = s[2].ecke(4).y - std::min(s[2].ecke(2).y, s[2].ecke(6).y);
    EXPECT_NEAR(z.massstab(s[0]), 120 / (1.05 * hoehe), 1e-4);
    EXPECT_NEAR(z.massstab(s[0]), 10.9839, vierStellen);
    EXPECT_NEAR(z.ecke(3, 5).second, 3.4, 0.05);
    EXPECT_EQ(z.ecke(3, 4).second, 80);
    // The window's top edge is y 0, so ring 1's tip lies outside it, while ring 3 still starts at
    // 80.
    EXPECT_NEAR(z.ecke(1, 4).second, -166.9, 0.05);
}

TEST(SchablonenZeichnung, NarrowTemplatesFitAtTheFirstSize) {
    const std::vector<Schablone> s = schablonenVon(Eingabedaten{15, 3, 20, 75, 15, 15});
    const Zeichnung z = zeichne(s);
    // The larger y is the lower corner, because y grows downwards.
    const double unten = std::max(z.ecke(3, 2).second, z.ecke(3, 6).second);
    // At size 500 the template itself takes 500 / 1.05, about 476.19 pixels.
    EXPECT_NEAR(unten - 80, 500 / 1.05, 0.01);
}

// A fractional ring count that rounds up (3.5, 3.6) has no ring 4: the outermost template that
// exists, ring 3, places the drawing.
TEST(SchablonenZeichnung, AFractionalRingCountDrawsTheRingsThatExist) {
    for (double n : {3.5, 3.6, 9.99}) {
        SCOPED_TRACE(n);
        const std::vector<Schablone> s = schablonenVon(Eingabedaten{60, n, 5, 15, 35, 35});
        const Zeichnung z = zeichne(s);
        EXPECT_EQ(z.linien.size(), 7 * s.size());
        // The number of templates is also the outermost ring's number.
        EXPECT_EQ(z.ecke(static_cast<int>(s.size()), 4), (std::pair<double, double>{420, 80}));
    }
}

} // namespace
} // namespace rosette
