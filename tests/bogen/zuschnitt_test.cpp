/*
 * Checks the cutting piece computed for each ring of a rosette: its sewing line, cutting line,
 * fold line, labels and corner numbers. One helper turns input data into a rosette and then into
 * one piece per ring; the tests read such a piece through its polygons or through the lines and
 * texts of its drawing. Lengths are in centimetres and y points down the page. Corners are
 * compared within the rounding of a four-decimal table, the offset cutting line within the
 * rounding of Clipper's grid.
 */
#include "schnittteil/zuschnitt.h"

#include "stuetze/testgeometrie.h"
#include "stuetze/textkollision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace rosette {
namespace {

using namespace testgeometrie;

// The corner table of the default inputs is rounded to four decimals.
constexpr double vierStellen = 0.5e-4 + 1e-12;
// Clipper's grid is 10^-6 cm; input and output points are each rounded to it once.
constexpr double clipperRaster = 5e-6;

// Rings count from 1 but the vector from 0, so .at(0) is ring 1 and .at(1) is ring 2.
std::vector<Zuschnitt> zuschnitteVon(const Eingabedaten& d, double nahtzugabe) {
    const Rosette r = berechneRosette(d);
    std::vector<Zuschnitt> alle;
    for (int ring = 1; ring <= r.teilung.ringe; ++ring) {
        alle.push_back(zuschnitt(r, ring, {nahtzugabe}));
    }
    return alle;
}

// Searches one layer for the line of the given kind. A second match is recorded as a failure and
// the search goes on, so the last match is returned. No match throws, since a reference cannot
// stand for "nothing", and GoogleTest reports the exception as a failed test. Callers keep the
// piece in a variable for as long as they use the reference.
const Linienzug& einzige(const Zuschnitt& z, Blattebene g, Linienart art) {
    const Linienzug* gefunden = nullptr;
    for (const Linienzug* kandidat : linien(z.zeichnung, g)) {
        const Linienzug& l = *kandidat;
        if (l.strich->art == art) {
            EXPECT_EQ(gefunden, nullptr) << "more than one line of this kind";
            gefunden = &l;
        }
    }
    if (gefunden == nullptr) {
        throw std::logic_error("no line of this kind");
    }
    return *gefunden;
}

TEST(Zuschnitt, SewingLineIsTheOutlineAtTrueSizeWithYTurnedDown) {
    // Ring 1 of the default inputs: corners 2 to 6 as the corner table gives them.
    const Zuschnitt z = zuschnitteVon(Eingabedaten{}, nahtzugabeStandard).at(0);
    const Linienzug& naht = einzige(z, Blattebene::nahtlinie, Linienart::gestrichelt);
    ASSERT_TRUE(naht.geschlossen);
    ASSERT_EQ(naht.punkte.size(), 6u);
    // Corner 4 has y = -7.0923 and so lies above corner 1 on the page; with y left pointing up,
    // the signs in the second column would be reversed.
    const Blattpunkt soll[] = {{0, 0},       {8.5781, 6.0065},   {12.7569, 0.2760},
                               {0, -7.0923}, {-11.0594, 1.6400}, {-8.1915, 5.7358}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("corner " + std::to_string(k + 1));
        EXPECT_NEAR(naht.punkte[k].x, soll[k].x, vierStellen);
        EXPECT_NEAR(naht.punkte[k].y, soll[k].y, vierStellen);
    }
    // Edge 1 to 6 is the ring width w = 10 cm; edge 1 to 2 is c, 2 to 3 is s, 3 to 4 is e.
    EXPECT_NEAR(abstand(naht.punkte[0], naht.punkte[5]), 10.0, 1e-12);
    // The width of 10 is exact and held to 1e-12. The three lengths from here on are themselves
    // rounded, for instance sqrt(8.5781² + 6.0065²) = 10.4720, so they get the table's tolerance.
    EXPECT_NEAR(abstand(naht.punkte[0], naht.punkte[1]), 10.4720, vierStellen);
    EXPECT_NEAR(abstand(naht.punkte[1], naht.punkte[2]), 7.0923, vierStellen);
    EXPECT_NEAR(abstand(naht.punkte[2], naht.punkte[3]), 14.7320, vierStellen);
}

// The fold line runs from corner 1 to corner 4 in pieces, in order along it, and gives way only
// where a text stands on it: no text's box meets a piece, and every gap lies under a text.
void pruefeKnickkante(const Zuschnitt& z) {
    // A failed ASSERT below leaves only this function; the caller still goes on to the next ring.
    std::vector<const Linienzug*> stuecke;
    for (const Linienzug* l : linien(z.zeichnung, Blattebene::nahtlinie)) {
        if (l->strich->art == Linienart::strichpunktiert) {
            stuecke.push_back(l);
        }
    }
    ASSERT_FALSE(stuecke.empty());
    const Blattpunkt eins = z.naht[0];
    const Blattpunkt vier = z.naht[3];
    const double laenge = abstand(eins, vier);
    // Turns a point of the fold line into its share of the way from corner 1 (0) to corner 4 (1);
    // halfway along a line of 7.0923 cm gives 0.5. The distance has no sign, so a point behind
    // corner 1 would look like one ahead of it; the check against the segment is what catches
    // that.
    const auto entlang = [&](Blattpunkt p) {
        EXPECT_LT(testgeometrie::abstandZurStrecke(p, eins, vier), 1e-9) << "off the line 1–4";
        return abstand(eins, p) / laenge;
    };
    const std::vector<Text> texte = alleTexte(z.zeichnung);
    // End of the previous piece as a share of the line. Starting at 0 means that a gap before the
    // first piece is examined like the others.
    double bis = 0;
    for (const Linienzug* l : stuecke) {
        EXPECT_FALSE(l->geschlossen);
        ASSERT_EQ(l->punkte.size(), 2u);
        const double a = entlang(l->punkte[0]);
        if (a > bis + 1e-9) {
            // The middle of the gap stands for the whole of it: with one piece ending at 0.4 and
            // the next starting at 0.5, the point at 0.45 has to lie under a text.
            const Blattpunkt luecke{eins.x + (a + bis) / 2 * (vier.x - eins.x),
                                    eins.y + (a + bis) / 2 * (vier.y - eins.y)};
            EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [&](const Text& t) {
                return liegtIm(luecke, geschaetzterTextkasten(t), 0.1);
            })) << "a gap with no text";
        }
        EXPECT_GE(a, bis - 1e-9) << "pieces in order";
        bis = entlang(l->punkte[1]);
        for (const Text& t : texte) {
            EXPECT_FALSE(
                kollision::schneidet(kollision::pruefkasten(t), l->punkte[0], l->punkte[1]))
                << t.text;
        }
    }
    EXPECT_EQ(stuecke.front()->punkte[0], eins); // the numbers stand off the corners
    // The loop looks only at gaps in front of a piece, so a line that stopped short of corner 4
    // would be noticed here alone.
    EXPECT_EQ(stuecke.back()->punkte[1], vier);
}

TEST(Zuschnitt, TheFoldLineGivesWayToTheTextsOnIt) {
    for (const Eingabedaten& d : {Eingabedaten{}, Eingabedaten{200, 8, 10, 40, 30, 40},
                                  Eingabedaten{500, 10, 1, 3, 15, 15}}) {
        for (const Zuschnitt& z : zuschnitteVon(d, nahtzugabeStandard)) {
            SCOPED_TRACE("ring " + std::to_string(z.ring));
            pruefeKnickkante(z);
        }
    }
}

TEST(Zuschnitt, LineStylesAndGroups) {
    const Zuschnitt z = zuschnitteVon(Eingabedaten{}, nahtzugabeStandard).at(1);
    const Linienzug& schnitt = einzige(z, Blattebene::schnittlinie, Linienart::durchgezogen);
    EXPECT_TRUE(schnitt.geschlossen);
    EXPECT_EQ(ebenenname(Blattebene::schnittlinie), "Schnittlinie");
    EXPECT_EQ(ebenenname(Blattebene::nahtlinie), "Nahtlinie");
    // An empty pattern is a solid line. The others list their lengths in pairs, one pair for
    // dashes or dots and two for dash-dot.
    EXPECT_TRUE(strichmuster(Linienart::durchgezogen, Einheit::zentimeter).empty());
    EXPECT_EQ(strichmuster(Linienart::gestrichelt, Einheit::zentimeter).size(), 2u);
    EXPECT_EQ(strichmuster(Linienart::strichpunktiert, Einheit::zentimeter).size(), 4u);
    EXPECT_EQ(strichmuster(Linienart::gepunktet, Einheit::zentimeter).size(), 2u);
    // Both patterns have two entries, so the count cannot tell dotted from dashed; the lengths
    // have to differ.
    EXPECT_NE(strichmuster(Linienart::gepunktet, Einheit::zentimeter),
              strichmuster(Linienart::gestrichelt, Einheit::zentimeter));
}

struct Versatzfall {
    const char* name;
    Eingabedaten daten;
    double nahtzugabe;
    // GoogleTest finds this function by argument-dependent lookup and prints the case's name;
    // without it, a failure would show the struct as raw bytes.
    friend void PrintTo(const Versatzfall& f, std::ostream* os) { *os << f.name; }
};

class Versatz : public testing::TestWithParam<Versatzfall> {};

// No point of the cutting line comes closer to the sewing line than the allowance or reaches
// further than the mitre limit allows, and every sewing edge long enough not to be swallowed
// by the offset of a concave corner has a parallel cutting edge exactly the allowance outside.
TEST_P(Versatz, CuttingLineLiesTheAllowanceOutsideTheSewingLine) {
    const double a = GetParam().nahtzugabe;
    for (const Zuschnitt& z : zuschnitteVon(GetParam().daten, a)) {
        SCOPED_TRACE("ring " + std::to_string(z.ring));
        // The offset has to stay in one piece, without splitting or leaving a second outline.
        // Fatal, because the next line reads element 0.
        ASSERT_EQ(z.schnitt.size(), 1u);
        const Polygon& schnitt = z.schnitt[0];
        // Points along the edges are tested as well as the corners, since an edge can come too
        // close to the sewing line between two corners that are far enough away.
        for (const Blattpunkt& p : randpunkte(schnitt, 0.1)) {
            EXPECT_GE(abstandZumRand(p, z.naht), a - clipperRaster);
            // A mitred corner lies further out than the allowance: at a right angle and 0.75 cm it
            // is 0.75 · √2 = 1.06 cm from the sewing corner. The upper bound therefore needs the
            // mitre limit as a factor.
            EXPECT_LE(abstandZumRand(p, z.naht), gehrungsgrenze * a + clipperRaster);
            // The distances above have no sign and would also accept an offset to the inside.
            // Without allowance the points lie on the sewing line itself, where inside and outside
            // cannot be told apart.
            EXPECT_TRUE(a == 0 || !liegtImPolygon(p, z.naht));
        }
        for (std::size_t i = 0; i < z.naht.size(); ++i) {
            const Blattpunkt p = z.naht[i];
            const Blattpunkt q = z.naht[(i + 1) % z.naht.size()];
            // At 0.75 cm, edges up to 3 cm are left out. At 2 cm the limit is 8 cm, so ring 1 of
            // the default inputs skips its edge of 7.0923 cm but still checks the one of 10 cm. At
            // 0 no edge of any length is skipped.
            if (abstand(p, q) <= 4 * a) {
                continue;
            }
            bool gefunden = false;
            for (std::size_t j = 0; j < schnitt.size() && !gefunden; ++j) {
                const Blattpunkt s1 = schnitt[j];
                const Blattpunkt s2 = schnitt[(j + 1) % schnitt.size()];
                const double laenge = abstand(p, q);
                // Distances of both ends from the line through the sewing edge, and parallelism.
                const double d1 =
                    ((q.x - p.x) * (s1.y - p.y) - (q.y - p.y) * (s1.x - p.x)) / laenge;
                const double d2 =
                    ((q.x - p.x) * (s2.y - p.y) - (q.y - p.y) * (s2.x - p.x)) / laenge;
                // d1 and d2 are signed, so a cutting edge that crosses the sewing line from +0.75
                // to -0.75 fails on the product although both distances fit. With no allowance
                // both are about 0 and their product says nothing. Edges of 1e-4 cm or less are
                // passed over, because two ends that close together would count as parallel to
                // almost any line.
                gefunden = abstand(s1, s2) > 1e-4 && std::abs(std::abs(d1) - a) < clipperRaster &&
                           std::abs(std::abs(d2) - a) < clipperRaster && (a == 0 || d1 * d2 > 0);
            }
            EXPECT_TRUE(gefunden) << "no cutting edge parallel to sewing edge " << i + 1;
        }
    }
}

// The last argument makes each case's name part of its test name, so the names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Nahtzugaben, Versatz,
    testing::Values(Versatzfall{"Standard075", Eingabedaten{}, 0.75},
                    Versatzfall{"Standard0", Eingabedaten{}, 0.0},
                    Versatzfall{"Standard2", Eingabedaten{}, 2.0},
                    Versatzfall{"Gross075", Eingabedaten{500, 3, 5, 75, 35, 35}, 0.75},
                    Versatzfall{"Klein2", Eingabedaten{15, 10, 1, 3, 45, 45}, 2.0},
                    Versatzfall{"Flach05", Eingabedaten{100, 10, 20, 3, 15, 15}, 0.5},
                    Versatzfall{"Steil1", Eingabedaten{60, 3, 20, 75, 45, 15}, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Zuschnitt, WithoutAllowanceTheCuttingLineIsTheSewingLine) {
    for (const Zuschnitt& z : zuschnitteVon(Eingabedaten{}, 0)) {
        ASSERT_EQ(z.schnitt.size(), 1u);
        // Stricter than the parameterised test with allowance 0: no tolerance is given, so the
        // corners must come back in the same order and without being rounded to the grid.
        EXPECT_EQ(z.schnitt[0], z.naht);
    }
}

TEST(Zuschnitt, RefusesAnAllowanceOutside0To2Centimetres) {
    const Bogenfehler ausserhalb{"Die Nahtzugabe muss zwischen 0 und 2 cm liegen."};
    // NaN compares false with everything, so a check that only asked for "less than 0 or greater
    // than 2" would let it pass.
    for (double a : {-0.01, 2.01, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(pruefeNahtzugabe(a), ausserhalb);
    }
    // Both limits belong to the permitted range; no value means no fault.
    EXPECT_EQ(pruefeNahtzugabe(0), std::nullopt);
    EXPECT_EQ(pruefeNahtzugabe(2), std::nullopt);
}

// Inside the template, or, where the allowance leaves no room for it (2 cm on the default
// inputs makes every piece narrower than four allowances, which the label then says too),
// beside the cutting line with a line from the piece to it.
TEST(Zuschnitt, LabelInsideTheTemplateOrBesideItWithALine) {
    struct Fall {
        double nahtzugabe;
        const char* zeile3;
        bool innen; // every ring's label inside
    };
    // The label uses a decimal comma and keeps at least one decimal, "2,0" but "0,75", and has its
    // own wording for 0. A false in the last column permits a label outside and does not demand
    // one.
    const Fall faelle[] = {{0.75, "Nahtzugabe 0,75 cm", true},
                           {0, "ohne Nahtzugabe", true},
                           {2, "Nahtzugabe 2,0 cm", false},
                           {0.5, "Nahtzugabe 0,5 cm", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile3);
        const std::vector<Zuschnitt> alle = zuschnitteVon(Eingabedaten{}, f.nahtzugabe);
        // The pieces to cut grow by six per ring, here for the three rings of the default inputs.
        const std::string zeile2[] = {"6× zuschneiden", "12× zuschneiden", "18× zuschneiden"};
        for (std::size_t r = 0; r < alle.size(); ++r) {
            const Zuschnitt& z = alle[r];
            const std::string zeilen[] = {"Ring " + std::to_string(r + 1), zeile2[r], f.zeile3};
            for (const std::string& zeile : zeilen) {
                const std::vector<Text> texte = alleTexte(z.zeichnung);
                const auto t = std::find_if(texte.begin(), texte.end(),
                                            [&](const Text& b) { return b.text == zeile; });
                ASSERT_NE(t, texte.end()) << zeile;
                // A text's place is its anchor plus its line offset; as y points down, a positive
                // offset moves the line down the page.
                const Blattpunkt ort{t->ort.x, t->ort.y + t->zeilenversatz};
                if (liegtImPolygon(ort, z.naht)) {
                    continue;
                }
                EXPECT_FALSE(f.innen) << zeile << " outside the template";
                // Between the sewing line and the cutting line is no place for a label either:
                // once it leaves the template, it has to be clear of the allowance too.
                EXPECT_FALSE(liegtImPolygon(ort, z.schnitt.at(0))) << zeile;
                EXPECT_TRUE(std::any_of(z.aussen.begin(), z.aussen.end(),
                                        [&](const Polygon& k) { return liegtImPolygon(ort, k); }))
                    << zeile << " outside but not among the texts to put on paper";
                bool gefuehrt = false;
                for (const Linienzug* l : linien(z.zeichnung, Blattebene::beschriftung)) {
                    // Direction counts: the line has to start inside the template and end beyond
                    // the cutting line.
                    gefuehrt = gefuehrt || (liegtImPolygon(l->punkte.front(), z.naht) &&
                                            !liegtImPolygon(l->punkte.back(), z.schnitt.at(0)));
                }
                EXPECT_TRUE(gefuehrt) << zeile << " outside without a line to the piece";
            }
        }
    }
}

TEST(Zuschnitt, CornerNumbersSitInsideBesideTheirCorners) {
    for (const Eingabedaten& d : {Eingabedaten{}, Eingabedaten{500, 3, 5, 75, 35, 35}}) {
        for (const Zuschnitt& z : zuschnitteVon(d, nahtzugabeStandard)) {
            for (int k = 1; k <= 6; ++k) {
                SCOPED_TRACE("ring " + std::to_string(z.ring) + " corner " + std::to_string(k));
                const std::vector<Text> texte = alleTexte(z.zeichnung);
                const auto t = std::find_if(texte.begin(), texte.end(), [&](const Text& b) {
                    // The whole text is compared, so "Ring 1" is not taken for corner number 1.
                    return b.text == std::to_string(k);
                });
                ASSERT_NE(t, texte.end());
                EXPECT_EQ(t->anker, Anker::mitte);
                EXPECT_TRUE(liegtImPolygon(t->ort, z.naht));
                // Corner k is stored at index k - 1. Being inside is not enough: the number must
                // be within 1 cm of its own corner, or it could be read as belonging to a
                // neighbour.
                EXPECT_LT(abstand(t->ort, z.naht[static_cast<std::size_t>(k - 1)]), 1.0);
            }
        }
    }
}

} // namespace
} // namespace rosette
