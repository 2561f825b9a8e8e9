// What a template tells the maker beyond its outline: the notches where the seams of the ring
// outside land, their letters, which edge is sewn to which ring, the fold, the grainline, the
// label with its cut list, and what happens to all of it on a piece too small to hold it.

#include "schnittteil/zuschnitt.h"

#include "schablonen/einhalten.h"
#include "schablonen/passmarken.h"
#include "stuetze/testgeometrie.h"
#include "zeichnung/textschaetzung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace rosette {
namespace {

using namespace testgeometrie;

// Points of the template's drawing are computed from the corners in a few steps of double
// arithmetic.
constexpr double rechengenau = 1e-9;
// The grey of the lines that tie a text to its place.
constexpr Farbe grau{110, 110, 110};

struct Fall {
    const char* name;
    Eingabedaten daten;
    double nahtzugabe;
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

const Fall faelle[] = {
    {"Standard", Eingabedaten{}, 0.75},
    {"StandardOhneZugabe", Eingabedaten{}, 0},
    {"N10", Eingabedaten{60, 10, 5, 15, 35, 35}, 0.75},   // marks 1.6 mm from corner 2
    {"D15N10", Eingabedaten{15, 10, 1, 3, 15, 15}, 0.75}, // marks 0.8 mm apart, tiny pieces
    {"D200N8", Eingabedaten{200, 8, 10, 40, 30, 40}, 1.0},
    {"D500N10", Eingabedaten{500, 10, 20, 75, 45, 45}, 2.0},
};

Markenplan planVon(const Rosette& r, int ring) {
    return markenplan(ring, r.teilung.segmente[static_cast<std::size_t>(ring)],
                      zeilenDesPaares(r.nahtzeilen, ring));
}

Blattpunkt einheitVon(Blattpunkt a, Blattpunkt b) {
    const double l = abstand(a, b);
    return {(b.x - a.x) / l, (b.y - a.y) / l};
}

// Where the line through p and q crosses the line through a and b, as a fraction of a to b.
double schnitt(Blattpunkt p, Blattpunkt q, Blattpunkt a, Blattpunkt b) {
    const double d1x = q.x - p.x, d1y = q.y - p.y, d2x = b.x - a.x, d2y = b.y - a.y;
    const double nenner = d1x * d2y - d1y * d2x;
    return ((p.x - a.x) * d1y - (p.y - a.y) * d1x) / -nenner;
}

// The notches that cross the edge from corner `von` to corner `bis`, by their distance from
// `von` along it.
std::vector<double> kerbenAuf(const Zuschnitt& z, int von, int bis) {
    const Blattpunkt a = z.naht[static_cast<std::size_t>(von - 1)];
    const Blattpunkt b = z.naht[static_cast<std::size_t>(bis - 1)];
    std::vector<double> stellen;
    for (const Linienzug* l : linien(z.zeichnung, Blattebene::passmarken)) {
        const Blattpunkt p = l->punkte.front();
        const Blattpunkt q = l->punkte.back();
        if (testgeometrie::abstandZurStrecke(p, a, b) < 0.5) {
            const double t = schnitt(p, q, a, b);
            if (t >= 0 && t <= 1) {
                stellen.push_back(t * abstand(a, b));
            }
        }
    }
    std::sort(stellen.begin(), stellen.end());
    return stellen;
}

class MarkenUndEtikett : public testing::TestWithParam<Fall> {
protected:
    const Rosette rosette = berechneRosette(GetParam().daten);
    Zuschnitt zuschnittVon(int ring, Fadenlauf f = Fadenlauf::knickkante) const {
        return zuschnitt(rosette, ring, {GetParam().nahtzugabe, f});
    }
};

// Every row's upper and lower position has its notch, measured along the edge from corner 2
// (lower edge) and corner 3 (upper edge) where the notch crosses the sewing line; no mark is
// left out, however close to a corner or to the next.
TEST_P(MarkenUndEtikett, ANotchAtEverySeamPosition) {
    for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const Zuschnitt z = zuschnittVon(ring);
        const Markenplan plan = planVon(rosette, ring);
        EXPECT_EQ(linien(z.zeichnung, Blattebene::passmarken).size(), 2 * plan.marken.size());
        const std::vector<double> unten = kerbenAuf(z, 2, 1);
        const std::vector<double> oben = kerbenAuf(z, 3, 4);
        ASSERT_EQ(unten.size(), plan.marken.size());
        ASSERT_EQ(oben.size(), plan.marken.size());
        for (const Nahtzeile& zeile : zeilenDesPaares(rosette.nahtzeilen, ring)) {
            const auto nahe = [](const std::vector<double>& v, double x) {
                return std::any_of(v.begin(), v.end(),
                                   [&](double s) { return std::abs(s - x) < rechengenau; });
            };
            EXPECT_TRUE(nahe(unten, zeile.nahtUnten)) << "lower " << zeile.segmentAussen;
            EXPECT_TRUE(nahe(oben, zeile.nahtOben)) << "upper " << zeile.segmentAussen;
        }
    }
}

// A notch is cut: it runs square to its edge from inside the sewing line out past the cutting
// line, or, beside a reflex corner, where the next edge's allowance lies straight out, past
// where its own edge's cutting line runs.
TEST_P(MarkenUndEtikett, NotchesCrossTheAllowanceSquareToTheirEdge) {
    for (int ring = 1; ring < rosette.teilung.ringe; ++ring) {
        const Zuschnitt z = zuschnittVon(ring);
        for (const Linienzug* l : linien(z.zeichnung, Blattebene::passmarken)) {
            ASSERT_EQ(l->punkte.size(), 2u);
            const Blattpunkt innen = l->punkte.front();
            const Blattpunkt aussen = l->punkte.back();
            EXPECT_TRUE(liegtImPolygon(innen, z.naht));
            EXPECT_TRUE(!liegtImPolygon(aussen, z.schnitt.at(0)) ||
                        abstand(innen, aussen) > GetParam().nahtzugabe + 0.2);
            const Blattpunkt k = einheitVon(innen, aussen);
            const bool unten = testgeometrie::abstandZurStrecke(innen, z.naht[0], z.naht[1]) <
                               testgeometrie::abstandZurStrecke(innen, z.naht[2], z.naht[3]);
            const Blattpunkt e =
                unten ? einheitVon(z.naht[1], z.naht[0]) : einheitVon(z.naht[2], z.naht[3]);
            EXPECT_NEAR(k.x * e.x + k.y * e.y, 0, rechengenau);
        }
    }
}

// Each mark's letter stands on both edges, inside beside its notch or tied to it by a line.
TEST_P(MarkenUndEtikett, EveryNotchHasItsLetter) {
    for (int ring = 1; ring < rosette.teilung.ringe; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const Zuschnitt z = zuschnittVon(ring);
        const Markenplan plan = planVon(rosette, ring);
        std::vector<const Linienzug*> fuehrungen;
        for (const Linienzug* l : linien(z.zeichnung, Blattebene::beschriftung)) {
            if (l->strich && l->strich->farbe == grau) {
                fuehrungen.push_back(l);
            }
        }
        const std::vector<const Linienzug*> kerben = linien(z.zeichnung, Blattebene::passmarken);
        for (const Passmarke& m : plan.marken) {
            std::vector<const Text*> buchstaben;
            for (const Text* t : textzeiger(z.zeichnung)) {
                if (t->text == std::string(1, m.buchstabe)) {
                    buchstaben.push_back(t);
                }
            }
            ASSERT_EQ(buchstaben.size(), 2u) << m.buchstabe;
            for (const Text* t : buchstaben) {
                double naechste = INFINITY;
                for (const Linienzug* k : kerben) {
                    naechste = std::min(naechste, abstandZumZug(t->ort, k->punkte));
                }
                bool gefuehrt = false;
                for (const Linienzug* f : fuehrungen) {
                    gefuehrt = gefuehrt || abstand(f->punkte.back(), t->ort) < 0.3;
                }
                EXPECT_TRUE(naechste < 0.6 || gefuehrt) << m.buchstabe << " far from its notch";
            }
        }
    }
}

// Texts inside the piece keep clear of its lines: their boxes lie within the sewing line. Texts
// outside keep clear of the cutting line and are among what the tiles must cover.
TEST_P(MarkenUndEtikett, TextsCoverNoLineOfThePiece) {
    for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const Zuschnitt z = zuschnittVon(ring);
        for (const Text& t : alleTexte(z.zeichnung)) {
            const Blattpunkt ort{t.ort.x, t.ort.y + t.zeilenversatz};
            SCOPED_TRACE(t.text);
            const Rechteck kasten = geschaetzterTextkasten(t);
            if (liegtImPolygon(ort, z.naht)) {
                for (const Blattpunkt& p : randpunkte(z.naht, 0.02)) {
                    EXPECT_FALSE(liegtIm(p, kasten)) << "a line through the text";
                }
            } else {
                EXPECT_FALSE(liegtImPolygon(ort, z.schnitt.at(0))) << "in the allowance";
                EXPECT_TRUE(std::any_of(z.aussen.begin(), z.aussen.end(),
                                        [&](const Polygon& k) { return liegtImPolygon(ort, k); }));
            }
        }
    }
}

// The grainline runs along the fold 1–4 or along the lower edge 1–2, wholly inside the sewing
// line, and is long enough to lay a ruler on.
TEST_P(MarkenUndEtikett, GrainlineInsideTheSewingLine) {
    for (const Fadenlauf art : {Fadenlauf::knickkante, Fadenlauf::unterkante}) {
        for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
            SCOPED_TRACE("ring " + std::to_string(ring));
            const Zuschnitt z = zuschnittVon(ring, art);
            const std::vector<const Linienzug*> pfeil = linien(z.zeichnung, Blattebene::fadenlauf);
            ASSERT_EQ(pfeil.size(), 3u) << "a shaft and two heads";
            for (const Linienzug* l : pfeil) {
                for (const Blattpunkt& p : l->punkte) {
                    EXPECT_TRUE(liegtImPolygon(p, z.naht));
                    EXPECT_GT(abstandZumRand(p, z.naht), 0);
                }
            }
            const Blattpunkt schaft = einheitVon(pfeil[0]->punkte[0], pfeil[0]->punkte[1]);
            const Blattpunkt soll = art == Fadenlauf::knickkante ? einheitVon(z.naht[0], z.naht[3])
                                                                 : einheitVon(z.naht[0], z.naht[1]);
            EXPECT_NEAR(std::abs(schaft.x * soll.y - schaft.y * soll.x), 0, rechengenau);
            EXPECT_GE(abstand(pfeil[0]->punkte[0], pfeil[0]->punkte[1]), 0.3);
        }
    }
}

// The edges that are sewn to another ring say which; the fold says what it is.
TEST_P(MarkenUndEtikett, EdgesSayWhichRingIsSewnToThem) {
    const int ringe = rosette.teilung.ringe;
    for (int ring = 1; ring <= ringe; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const Zuschnitt z = zuschnittVon(ring);
        std::map<std::string, int> zahl;
        for (const Text& t : alleTexte(z.zeichnung)) {
            ++zahl[t.text];
        }
        const auto kommt = [&](const std::string& text) {
            int n = zahl[text] + zahl["Kante 1–2: " + text] + zahl["Kante 4–3: " + text] +
                    zahl["Kante 6–5: " + text];
            return n;
        };
        EXPECT_EQ(kommt("an Ring " + std::to_string(ring + 1) + " nähen"), ring < ringe ? 2 : 0);
        EXPECT_EQ(kommt("an Ring " + std::to_string(ring - 1) + " nähen"), ring > 1 ? 1 : 0);
        EXPECT_EQ(zahl["Knickkante 1–4"], 1);
    }
}

// Edge 6–5 tells how much to ease in where it is noticeably longer than the line between its
// marks: the templates' own figure, once, on every ring that needs it and on no other.
TEST_P(MarkenUndEtikett, EdgeSixFiveSaysHowMuchToEaseIn) {
    const std::vector<Einhaltung> e = einhaltungen(rosette.schablonen, rosette.nahtzeilen);
    for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const double anteil = groessteEinhaltung(e, ring);
        int hinweise = 0;
        for (const Text& t : alleTexte(zuschnittVon(ring).zeichnung)) {
            if (t.text.ends_with("% einhalten")) {
                ++hinweise;
                EXPECT_EQ(t.text, einhaltetext(anteil));
            }
        }
        EXPECT_EQ(hinweise, ring > 1 && anteil >= merklicheEinhaltung ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, MarkenUndEtikett, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// On the default templates every text stands inside beside its own line.
TEST(MarkenUndEtikett, OnTheDefaultsEachEdgeLabelStandsBesideItsEdge) {
    const Rosette r = berechneRosette(Eingabedaten{});
    for (int ring = 1; ring <= 3; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const Zuschnitt z = zuschnitt(r, ring, {});
        const auto naechsteKante = [&](Blattpunkt p) {
            std::size_t beste = 0;
            for (std::size_t i = 1; i < 6; ++i) {
                if (testgeometrie::abstandZurStrecke(p, z.naht[i], z.naht[(i + 1) % 6]) <
                    testgeometrie::abstandZurStrecke(p, z.naht[beste], z.naht[(beste + 1) % 6])) {
                    beste = i;
                }
            }
            return beste; // edge from corner beste + 1
        };
        std::vector<std::size_t> kanten;
        for (const Text& t : alleTexte(z.zeichnung)) {
            ASSERT_TRUE(liegtImPolygon({t.ort.x, t.ort.y + t.zeilenversatz}, z.naht)) << t.text;
            if (t.text.rfind("an Ring ", 0) == 0) {
                kanten.push_back(naechsteKante(t.ort));
            }
            if (t.text == "Knickkante 1–4") {
                const double zurKnickkante =
                    testgeometrie::abstandZurStrecke(t.ort, z.naht[0], z.naht[3]);
                for (std::size_t i = 0; i < 6; ++i) {
                    EXPECT_LT(zurKnickkante, testgeometrie::abstandZurStrecke(t.ort, z.naht[i],
                                                                              z.naht[(i + 1) % 6]));
                }
            }
        }
        std::sort(kanten.begin(), kanten.end());
        std::vector<std::size_t> soll; // edges 1–2, 3–4, 5–6 from corners 1, 3 and 5
        if (ring < 3) {
            soll = {0, 2};
        }
        if (ring > 1) {
            soll.push_back(4);
        }
        EXPECT_EQ(kanten, soll);
    }
}

// The label's lines: ring, copies, allowance, the right side up, the warning where the piece is
// narrow, and the cut list.
TEST(MarkenUndEtikett, TheLabelSaysHowToCutAndNotchTheCopies) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Zuschnitt z = zuschnitt(r, 2, {});
    std::vector<std::string> zeilen;
    for (const Text* t : texte(z.zeichnung, Blattebene::beschriftung)) {
        if (t->groesse > 0.29 && t->zeilenversatz != 0) {
            zeilen.push_back(t->text);
        }
    }
    std::string block;
    for (const std::string& zeile : zeilen) {
        block += (block.empty() ? "" : " ") + zeile;
    }
    EXPECT_EQ(block, "Ring 2 12× zuschneiden Nahtzugabe 0,75 cm alle Teile mit der rechten "
                     "Stoffseite nach oben zuschneiden Typ 1: 6× – Marken A, C Typ 2: 6× – "
                     "Marke B Reihenfolge ab Segment 1: Typ 1, 2, dann von vorn");
}

TEST(Schmal, TheNarrowestWidthIsTheLeastDistanceOfTwoEdgesThatDoNotMeet) {
    const Polygon rechteck{{0, 0}, {3, 0}, {3, 8}, {0, 8}};
    EXPECT_DOUBLE_EQ(schmalsteBreite(rechteck), 3);
    // An L of arms 1 and 2 wide: the narrow arm.
    const Polygon l{{0, 0}, {6, 0}, {6, 1}, {2, 1}, {2, 7}, {0, 7}};
    EXPECT_DOUBLE_EQ(schmalsteBreite(l), 1);
    EXPECT_TRUE(istZuSchmal(l, 0.3));
    EXPECT_FALSE(istZuSchmal(l, 0.25));
}

TEST(Schmal, TheLabelAndTheDialogSayWhichRingsAreTooNarrow) {
    const Rosette standard = berechneRosette(Eingabedaten{});
    EXPECT_TRUE(zuSchmaleRinge(standard, 0.75).empty());
    EXPECT_EQ(schmalhinweis(zuSchmaleRinge(standard, 0.75)), "");
    const Rosette klein = berechneRosette(Eingabedaten{15, 10, 1, 3, 15, 15});
    EXPECT_EQ(zuSchmaleRinge(klein, 0.75), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(schmalhinweis({3}),
              "Teil schmaler als 4 × Nahtzugabe – Nahtzugabe verringern? (Ring 3)");
    EXPECT_EQ(schmalhinweis({9, 10}),
              "Teil schmaler als 4 × Nahtzugabe – Nahtzugabe verringern? (Ringe 9, 10)");
    for (const double a : {0.0, 0.75, 1.25, 2.0}) {
        for (int ring = 1; ring <= 3; ++ring) {
            const Zuschnitt z = zuschnitt(standard, ring, {a});
            bool gewarnt = false;
            for (const Text& t : alleTexte(z.zeichnung)) {
                gewarnt = gewarnt || t.text.rfind("Teil schmaler als 4 ×", 0) == 0;
            }
            EXPECT_EQ(gewarnt, istZuSchmal(z.naht, a)) << a << " ring " << ring;
        }
    }
}

// A piece of the 15 cm rosette with ten rings is too small to hold its label: it stands beside
// the cutting line, tied to the piece by a line, and what it covers is on paper.
TEST(Schmal, ThePieceTooSmallGetsItsLabelBesideIt) {
    const Rosette r = berechneRosette(Eingabedaten{15, 10, 1, 3, 15, 15});
    for (int ring : {1, 5, 10}) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const Zuschnitt z = zuschnitt(r, ring, {});
        const std::vector<Text> alle = alleTexte(z.zeichnung);
        const auto etikett = std::find_if(alle.begin(), alle.end(), [&](const Text& t) {
            return t.text == "Ring " + std::to_string(ring);
        });
        ASSERT_NE(etikett, alle.end());
        const Blattpunkt ort{etikett->ort.x, etikett->ort.y + etikett->zeilenversatz};
        EXPECT_FALSE(liegtImPolygon(ort, z.schnitt.at(0)));
        bool gefuehrt = false;
        for (const Linienzug* l : linien(z.zeichnung, Blattebene::beschriftung)) {
            gefuehrt =
                gefuehrt || (l->strich->farbe == grau && liegtImPolygon(l->punkte[0], z.naht));
        }
        EXPECT_TRUE(gefuehrt);
        const Rechteck umfang = umgebendesRechteck(belegteFlaechen(z));
        EXPECT_TRUE(liegtIm(ort, umfang));
    }
}

} // namespace
} // namespace rosette
