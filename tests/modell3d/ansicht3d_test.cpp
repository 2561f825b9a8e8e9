/*
 * Checks the drawing of the rosette's 3D model as flat polygons: szene3d turns faces into pieces
 * with colours, ansicht3d projects these for a camera and returns them in painting order, later
 * ones covering earlier ones. The tests read that list, whose entries point back to their piece in
 * the scene through stueck. Small hand-made scenes give exact expectations for order and shading,
 * while scenes built from input data are checked for fit, zoom, symmetry, depth order and
 * preserved area. The helpers for clipping and depth work out independently which piece is nearer,
 * so the painting order is not measured against itself.
 */
#include "modell3d/ansicht3d.h"
#include "modell3d/kamerafuehrung.h"

#include "messen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace rosette {
namespace {

using namespace messen;

constexpr int breite = 800;
constexpr int hoehe = 600;

// Two by two, its corners running anticlockwise seen from above. The last value holds one bit per
// edge, bit k for the edge from corner k to the next, so 0b1111 marks all four as outline.
Facette waagrechtesQuadrat(double z) {
    return {
        {Punkt3d{-1, -1, z}, Punkt3d{1, -1, z}, Punkt3d{1, 1, z}, Punkt3d{-1, 1, z}}, 4, 0b1111};
}

// The upper, red square is handed over first. Seen from above it has to come out last, so merely
// keeping the input order would fail.
Szene3d zweiQuadrate() {
    return szene3d({waagrechtesQuadrat(1), waagrechtesQuadrat(0)}, {{200, 0, 0}, {0, 0, 200}});
}

TEST(Ansicht3d, TheNearerPieceIsPaintedLater) {
    const Szene3d szene = zweiQuadrate();
    const auto oben = ansicht3d(szene, Kamera{0, 90, 1, {}}, breite, hoehe);
    ASSERT_EQ(oben.size(), 2u);
    // Only the channels are compared, not exact colours: shading scales red and blue by some
    // factor, but a channel that is 0 stays 0.
    EXPECT_GT(oben.back().fuellung.rot, 0);
    EXPECT_EQ(oben.back().fuellung.blau, 0);
    const auto unten = ansicht3d(szene, Kamera{0, -90, 1, {}}, breite, hoehe);
    EXPECT_GT(unten.back().fuellung.blau, 0);
    EXPECT_EQ(unten.back().fuellung.rot, 0);
}

// Lambert: the light straight from the eye lights a piece facing the eye fully, one seen
// edge-on not at all, one turned by 60 degrees half.
TEST(Ansicht3d, FlatShadingFollowsTheAngleToTheLight) {
    // c = 0.5 and s = 0.866 tilt the third square: its normal is (0, -s, c), whose product with
    // the upright light is c, the cosine of 60 degrees. The second stands in the plane x = 0, with
    // a normal at right angles to the light.
    const double c = std::cos(pi() / 3);
    const double s = std::sin(pi() / 3);
    const Szene3d szene = szene3d(
        {waagrechtesQuadrat(0),
         {{Punkt3d{0, -1, 0}, Punkt3d{0, 1, 0}, Punkt3d{0, 1, 1}, Punkt3d{0, -1, 1}}, 4, 0},
         {{Punkt3d{-1, -1, 0}, Punkt3d{1, -1, 0}, Punkt3d{1, -1 + c, s}, Punkt3d{-1, -1 + c, s}},
          4,
          0}},
        std::vector<Farbe>(3, Farbe{200, 100, 50}));
    // A share of 0.2 is there at any angle and 0.8 goes with the cosine: factors 1, 0.2 + 0.8 *
    // 0.5 = 0.6 and 0.2 turn red 200 into 200, 120 and 40.
    const Beleuchtung vomAuge{{0, 0, 1}, 0.2, 0.8};
    std::vector<Farbe> farben;
    for (const Bildpolygon& p : ansicht3d(szene, Kamera{0, 90, 1, {}}, breite, hoehe, vomAuge)) {
        farben.push_back(p.fuellung);
    }
    // The standing square's plane crosses the tilted one, so a square may arrive as several pieces
    // of one colour. Sorting brings equal colours together, which std::unique needs since it drops
    // only neighbouring repeats; red alone tells the three shades apart.
    std::sort(farben.begin(), farben.end(),
              [](const Farbe& a, const Farbe& b) { return a.rot < b.rot; });
    farben.erase(std::unique(farben.begin(), farben.end()), farben.end());
    EXPECT_EQ(farben, (std::vector<Farbe>{{40, 20, 10}, {120, 60, 30}, {200, 100, 50}}));
}

// Keeps the uncut model beside the scene made from it, so that tests can compare the two. Within
// this unnamed namespace the name hides the Rosette that berechneRosette returns.
struct Rosette {
    Modell3d modell;
    Flaechenstoffe faerbung;
    Szene3d szene;
};

// Gives the one red material, index 0, to the radial faces only. The other faces get no entry in
// the map and so come out grey, which lets a test tell both cases apart. The map has to be filled
// before szene3d reads it.
Rosette rosette(const Eingabedaten& daten) {
    Rosette r;
    r.modell = baueModell(berechneRosette(daten));
    r.faerbung.materialien = {{"Rot", {220, 40, 40}}};
    for (const Flaeche3d& f : r.modell.flaechen) {
        if (f.art == Flaechenart::radial) {
            r.faerbung.zuordnung[{f.ring, f.segment, f.art}] = 0;
        }
    }
    r.szene = szene3d(r.modell, r.faerbung);
    return r;
}

// The defaults and two sets with N = 10, one with a first value of 500 and one with 15, so that
// the checks run over very different sizes.
const Eingabedaten beispiele[] = {{}, {500, 10, 20, 75, 45, 45}, {15, 10, 1, 75, 15, 45}};

// Three inputs, three turns and four tilts, from below the horizon to straight above, make 36
// views at zoom 1 with the picture not moved. A corner exactly on the picture's border still
// counts as inside.
TEST(Ansicht3d, TheWholeRosetteFitsWhicheverWayItIsTurned) {
    for (const Eingabedaten& daten : beispiele) {
        const Szene3d szene = rosette(daten).szene;
        for (double drehung : {0.0, 45.0, 137.0}) {
            for (double neigung : {-30.0, 0.0, 30.0, 90.0}) {
                SCOPED_TRACE(std::to_string(drehung) + " " + std::to_string(neigung));
                for (const Bildpolygon& p :
                     ansicht3d(szene, Kamera{drehung, neigung, 1, {}}, breite, hoehe)) {
                    // Only the first anzahl entries of ecken are corners of this piece.
                    for (int k = 0; k < p.anzahl; ++k) {
                        const Bildpunkt& q = p.ecken[static_cast<std::size_t>(k)];
                        ASSERT_TRUE(q.x >= 0 && q.x <= breite && q.y >= 0 && q.y <= hoehe)
                            << q.x << " " << q.y;
                    }
                }
            }
        }
    }
}

TEST(Ansicht3d, ZoomScalesAboutThePicturesCentre) {
    const Szene3d szene = rosette(Eingabedaten{}).szene;
    const auto einfach = ansicht3d(szene, Kamera{20, 30, 1, {}}, breite, hoehe);
    const auto doppelt = ansicht3d(szene, Kamera{20, 30, 2, {}}, breite, hoehe);
    // The corners are compared index by index, which relies on zoom changing neither the number of
    // pieces nor their painting order. A corner at x = 500, 100 right of the centre at 400, must
    // move to 600.
    ASSERT_EQ(einfach.size(), doppelt.size());
    for (std::size_t i = 0; i < einfach.size(); ++i) {
        for (int k = 0; k < einfach[i].anzahl; ++k) {
            const auto& a = einfach[i].ecken[static_cast<std::size_t>(k)];
            const auto& b = doppelt[i].ecken[static_cast<std::size_t>(k)];
            EXPECT_NEAR(b.x - breite / 2.0, 2 * (a.x - breite / 2.0), 1e-9);
            EXPECT_NEAR(b.y - hoehe / 2.0, 2 * (a.y - hoehe / 2.0), 1e-9);
        }
    }
}

// The hand's zoom keeps the rosette's point under the pointer where it is, and moving the
// picture moves every corner by the same pixels, zoomed or not.
TEST(Ansicht3d, TheWheelZoomsAboutThePointerAndADragMovesThePicture) {
    const Szene3d szene = rosette(Eingabedaten{}).szene;
    const Kamera vorher{20, 30, 1.5, {-40, 25}};
    const Zeichenpunkt um{610, 130};
    // The factor multiplies the zoom already there, 1.5 * 2 = 3. Distances from the pointer
    // double: a corner at x = 600, 10 left of it, goes to 590, although the picture was already
    // moved by (-40, 25).
    const Kamera nachher = gezoomt(vorher, 2, um, breite, hoehe);
    EXPECT_DOUBLE_EQ(nachher.zoom, 3);
    const Kamera bewegt = verschoben(nachher, 17, -9);
    const auto a = ansicht3d(szene, vorher, breite, hoehe);
    const auto b = ansicht3d(szene, nachher, breite, hoehe);
    const auto c = ansicht3d(szene, bewegt, breite, hoehe);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.size(), c.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t k = 0; k < static_cast<std::size_t>(a[i].anzahl); ++k) {
            EXPECT_NEAR(b[i].ecken[k].x - um.x, 2 * (a[i].ecken[k].x - um.x), 1e-9);
            EXPECT_NEAR(b[i].ecken[k].y - um.y, 2 * (a[i].ecken[k].y - um.y), 1e-9);
            EXPECT_NEAR(c[i].ecken[k].x, b[i].ecken[k].x + 17, 1e-9);
            EXPECT_NEAR(c[i].ecken[k].y, b[i].ecken[k].y - 9, 1e-9);
        }
    }
    // Asked for 1500 and 0.0015, the zoom stops exactly at its upper and lower limits.
    EXPECT_EQ(gezoomt(vorher, 1000, um, breite, hoehe).zoom, groessterBlickzoom);
    EXPECT_EQ(gezoomt(vorher, 0.001, um, breite, hoehe).zoom, kleinsterBlickzoom);
}

// Shoelace formula in square pixels: the modulo closes the outline from the last corner back to
// the first, and the absolute value makes the direction of the corners irrelevant.
double bildflaeche(const Bildpolygon& p) {
    double doppelt = 0;
    for (int k = 0; k < p.anzahl; ++k) {
        const Bildpunkt& a = p.ecken[static_cast<std::size_t>(k)];
        const Bildpunkt& b = p.ecken[static_cast<std::size_t>((k + 1) % p.anzahl)];
        doppelt += a.x * b.y - b.x * a.y;
    }
    return std::abs(doppelt) / 2;
}

// The rosette looks the same after a sixth of a turn: its rings have 6, 12, 18 ... segments.
// The partition cuts its pieces unlike a turned copy, so what is compared is how many pixels
// each shade covers, piece over piece.
TEST(Ansicht3d, ASixthOfATurnGivesTheSamePicture) {
    const Szene3d szene = rosette(Eingabedaten{}).szene;
    // Sums the area per shade, with the rounded colour as key, so it does not matter into how many
    // pieces a face was cut.
    const auto flaechen = [&szene](double drehung) {
        std::map<std::tuple<int, int, int>, double> je;
        for (const Bildpolygon& p : ansicht3d(szene, Kamera{drehung, 30, 1, {}}, breite, hoehe)) {
            je[{p.fuellung.rot, p.fuellung.gruen, p.fuellung.blau}] += bildflaeche(p);
        }
        return je;
    };
    const auto gedreht = flaechen(70);
    // A turn by 30 degrees, half the symmetry's step, is the counter-check: the areas must differ
    // there, or the comparison of 10 with 70 degrees would prove nothing.
    const auto anders = flaechen(40);
    double unterschied = 0;
    for (const auto& [farbe, flaeche] : flaechen(10)) {
        // Stops here if the shade is missing, since at() would throw on the next line.
        ASSERT_TRUE(gedreht.count(farbe));
        EXPECT_NEAR(gedreht.at(farbe), flaeche, 1e-6 * flaeche);
        // A shade that does not occur at 40 degrees counts with its whole area.
        unterschied += anders.count(farbe) ? std::abs(anders.at(farbe) - flaeche) : flaeche;
    }
    EXPECT_GT(unterschied, 1);
}

// Where two pieces overlap in the picture, the one nearer the eye there is painted later,
// from every side: the order is what a depth buffer would show. The eye looks from the side
// of negative y raised by neigung, the rosette turned by drehung anticlockwise seen from above.
Punkt3d zumAuge(const Kamera& k) {
    // A unit vector, so a product with it is a length towards the eye. Turning the rosette
    // anticlockwise equals moving the eye clockwise: drehung 0 and neigung 30 give (0, -0.866,
    // 0.5), drehung 90 and neigung 0 give (-1, 0, 0).
    const double d = k.drehung * pi() / 180;
    const double n = k.neigung * pi() / 180;
    return {-std::sin(d) * std::cos(n), -std::cos(d) * std::cos(n), std::sin(n)};
}

using Vieleck2d = std::vector<Bildpunkt>;

// The part of `v` inside the convex polygon `schnitt` (Sutherland and Hodgman).
Vieleck2d geschnitten(Vieleck2d v, const Vieleck2d& schnitt) {
    // Twice the signed area of `schnitt`, summed as triangles from its first corner. Its sign
    // tells which way the corners run, and sinn then makes the inner side of each edge the
    // positive one for either direction.
    double umlauf = 0;
    for (std::size_t k = 0; k < schnitt.size(); ++k) {
        umlauf += kreuz(schnitt[0], schnitt[k], schnitt[(k + 1) % schnitt.size()]);
    }
    const double sinn = umlauf > 0 ? 1 : -1;
    for (std::size_t k = 0; k < schnitt.size() && !v.empty(); ++k) {
        const Bildpunkt& a = schnitt[k];
        const Bildpunkt& b = schnitt[(k + 1) % schnitt.size()];
        Vieleck2d aus;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Bildpunkt& p = v[i];
            const Bildpunkt& q = v[(i + 1) % v.size()];
            const double sp = sinn * kreuz(a, b, p);
            const double sq = sinn * kreuz(a, b, q);
            // Points on the cutting line count as inside, so polygons that only touch can leave a
            // remainder without area; the caller has to sort those out by size.
            if (sp >= 0) {
                aus.push_back(p);
            }
            if ((sp >= 0) != (sq >= 0)) {
                // One of sp and sq is negative and the other is not, so the divisor cannot be 0.
                // With sp = 3 and sq = -1 the cut lies at t = 0.75 of the way from p to q.
                const double t = sp / (sp - sq);
                aus.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        v = std::move(aus);
    }
    return v;
}

// The depth towards the eye of the piece's plane under the picture's point c, from the
// corners of the piece in space and in the picture: over a parallel projection it is affine.
std::optional<double> tiefeBei(const Facette& f, const Bildpolygon& p, const Bildpunkt& c,
                               const Punkt3d& auge) {
    const Bildpunkt& a = p.ecken[0];
    // Takes the first triangle from corner 0 that has an area in the picture. The point c may lie
    // outside it, as the weights u and v hold across the whole plane. A piece seen edge-on has no
    // such triangle and gives no depth.
    for (int k = 1; k + 1 < p.anzahl; ++k) {
        const Bildpunkt& b = p.ecken[static_cast<std::size_t>(k)];
        const Bildpunkt& d = p.ecken[static_cast<std::size_t>(k + 1)];
        const double det = kreuz(a, b, d);
        if (std::abs(det) > 1e-9) {
            const double u = kreuz(a, c, d) / det;
            const double v = kreuz(a, b, c) / det;
            // The weights found in the picture are applied to the corners in space, which requires
            // both corner lists to run in the same order.
            const Punkt3d q = f.ecken[0] + (f.ecken[static_cast<std::size_t>(k)] - f.ecken[0]) * u +
                              (f.ecken[static_cast<std::size_t>(k + 1)] - f.ecken[0]) * v;
            return dot(q, auge);
        }
    }
    return std::nullopt;
}

TEST(Ansicht3d, WhereTwoPiecesOverlapTheNearerIsPaintedLater) {
    // A hundredth of a pixel's area: less is a shared edge or corner, which either may cover.
    constexpr double ueberlappung = 0.01;
    for (const Eingabedaten& daten : {Eingabedaten{}, Eingabedaten{60, 3, 20, 3, 45, 45}}) {
        const Szene3d szene = rosette(daten).szene;
        // Depths rounded apart along different roads, far below a pixel.
        const double tiefengleich = 1e-6 * szene.radius;
        for (const Kamera k : {Kamera{0, 30, 1, {}}, Kamera{37, 65, 1, {}}, Kamera{200, 88, 1, {}},
                               Kamera{100, 5, 1, {}}}) {
            SCOPED_TRACE(testing::Message()
                         << daten.hoeheMitte << " " << k.drehung << " " << k.neigung);
            const std::vector<Bildpolygon> bild = ansicht3d(szene, k, breite, hoehe);
            const Punkt3d auge = zumAuge(k);
            // Bounding boxes, one per polygon at the same index as in `bild`, spare most of the
            // costly clipping when each pair is compared.
            std::vector<std::array<double, 4>> kasten; // left, top, right, bottom
            for (const Bildpolygon& p : bild) {
                std::array<double, 4> r{1e9, 1e9, -1e9, -1e9};
                for (int m = 0; m < p.anzahl; ++m) {
                    const Bildpunkt& q = p.ecken[static_cast<std::size_t>(m)];
                    r = {std::min(r[0], q.x), std::min(r[1], q.y), std::max(r[2], q.x),
                         std::max(r[3], q.y)};
                }
                kasten.push_back(r);
            }
            int verdeckt = 0;
            for (std::size_t i = 0; i < bild.size(); ++i) {
                const Vieleck2d a(bild[i].ecken.begin(), bild[i].ecken.begin() + bild[i].anzahl);
                for (std::size_t j = i + 1; j < bild.size(); ++j) {
                    // Boxes that merely touch are skipped too, as they can share no area.
                    if (kasten[j][0] >= kasten[i][2] || kasten[i][0] >= kasten[j][2] ||
                        kasten[j][1] >= kasten[i][3] || kasten[i][1] >= kasten[j][3]) {
                        continue;
                    }
                    const Vieleck2d b(bild[j].ecken.begin(),
                                      bild[j].ecken.begin() + bild[j].anzahl);
                    const Vieleck2d beide = geschnitten(b, a);
                    if (beide.size() < 3) {
                        continue;
                    }
                    double doppelt = 0;
                    Bildpunkt mitte;
                    // The mean of the overlap's corners serves as the point where both depths are
                    // taken.
                    for (std::size_t m = 0; m < beide.size(); ++m) {
                        doppelt += kreuz(beide[0], beide[m], beide[(m + 1) % beide.size()]);
                        mitte.x += beide[m].x / beide.size();
                        mitte.y += beide[m].y / beide.size();
                    }
                    if (std::abs(doppelt) / 2 < ueberlappung) {
                        continue;
                    }
                    const auto ti = tiefeBei(szene.facetten[bild[i].stueck], bild[i], mitte, auge);
                    const auto tj = tiefeBei(szene.facetten[bild[j].stueck], bild[j], mitte, auge);
                    if (ti && tj) {
                        ++verdeckt;
                        // A greater value is nearer the eye. Piece j is painted after i, so it may
                        // lie behind it by no more than the rounding tolerance.
                        ASSERT_GE(*tj, *ti - tiefengleich) << "piece " << j << " over " << i;
                    }
                }
            }
            // Counted for each view, so that the depth check cannot pass merely because hardly any
            // pair was compared.
            EXPECT_GT(verdeckt, 100) << "the views show pieces in front of others";
        }
    }
}

TEST(Ansicht3d, EachFaceInItsFabricsColourGreyWhereUncolouredWithBlackEdges) {
    const Rosette r = rosette(Eingabedaten{});
    // With the whole light independent of the angle the factor is 1 throughout, so fabric colours
    // arrive unchanged and can be compared exactly.
    const Beleuchtung gleichmaessig{{0, 0, 1}, 1, 0};
    int rot = 0;
    int grau = 0;
    for (const Bildpolygon& p : ansicht3d(r.szene, Kamera{}, breite, hoehe, gleichmaessig)) {
        rot += p.fuellung == Farbe{220, 40, 40};
        grau += p.fuellung == ungefaerbtesGrau;
        EXPECT_EQ(p.kante, (Farbe{0, 0, 0}));
    }
    EXPECT_GT(rot, 0);
    EXPECT_GT(grau, 0);
    // Each piece of the scene is drawn once, and in one of these two colours: a missing piece or a
    // third shade would make the sum too small.
    EXPECT_EQ(static_cast<std::size_t>(rot + grau), r.szene.facetten.size());
}

// The partition cuts pieces where they cross another's plane: the pieces cover the same area
// and the same outline as the model's, and stay flat.
TEST(Ansicht3d, PiecesKeepTheAreaOutlineAndFlatness) {
    for (const Eingabedaten& daten : beispiele) {
        const Rosette r = rosette(daten);
        double flaecheModell = 0;
        double randModell = 0;
        // Adds up only the edges whose bit is set. A cut through a marked edge of length 5 may
        // leave 2 and 3, but the new edge along the cut must stay unmarked, or the scene's sum
        // would exceed the model's.
        const auto randlaenge = [](const Facette& f) {
            double summe = 0;
            for (int k = 0; k < f.anzahl; ++k) {
                if (f.rand & (1u << k)) {
                    summe += laenge(f.ecken[static_cast<std::size_t>((k + 1) % f.anzahl)] -
                                    f.ecken[static_cast<std::size_t>(k)]);
                }
            }
            return summe;
        };
        for (const Flaeche3d& f : r.modell.flaechen) {
            for (const Facette& facette : f.facetten) {
                flaecheModell += vieleckflaeche(ecken(facette));
                randModell += randlaenge(facette);
            }
        }
        double flaecheSzene = 0;
        double randSzene = 0;
        for (const Facette& facette : r.szene.facetten) {
            flaecheSzene += vieleckflaeche(ecken(facette));
            randSzene += randlaenge(facette);
            // Three corners are always flat. With four, the distance of the last from the plane
            // through the first three is measured, relative to the scene's size.
            if (facette.anzahl == 4) {
                const auto& e = facette.ecken;
                const Punkt3d n = cross(e[1] - e[0], e[2] - e[0]);
                EXPECT_LE(std::abs(dot(e[3] - e[0], n)) / laenge(n), 1e-9 * r.szene.radius);
            }
        }
        EXPECT_EQ(r.szene.facetten.size(), r.szene.farben.size());
        EXPECT_NEAR(flaecheSzene, flaecheModell, 1e-9 * flaecheModell);
        EXPECT_NEAR(randSzene, randModell, 1e-9 * randModell);
    }
}

} // namespace
} // namespace rosette
