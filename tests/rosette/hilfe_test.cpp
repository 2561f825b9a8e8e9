// The help the program gives about one rosette: the sewing guide and the picture of the six
// numbers, held against the seam table's figures for the default inputs.

#include "rosette/naehanleitung.h"
#include "rosette/sechszahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace rosette {
namespace {

bool enthaelt(const std::vector<std::string>& absaetze, const std::string& teil) {
    for (const std::string& a : absaetze) {
        if (a.find(teil) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The seam table of 60 3 5 15 35 35: pair (6, 12) seams at 3.6830 / 2.6180 and 11.0490 /
// 7.8540 on inner segments 1, 1, 2, 2, …, so marks A (the nearer to corner 3) and B, the
// pattern repeating with every inner segment; pair (12, 18) at 2.2488, 11.2438, 6.7463 on
// inner segments 1, 1, 2, 3, 3, …, so A, C, B, repeating every two inner segments.
TEST(Naehanleitung, LettersAndSegmentsAreTheSeamTables) {
    const std::vector<std::string> a = naehanleitung(berechneRosette(Eingabedaten{}));
    EXPECT_TRUE(enthaelt(a, "Ring 1 6, Ring 2 12, Ring 3 18"));
    EXPECT_TRUE(enthaelt(a, "Ring 2 an Ring 1: Segment 1 auf A von 1, 2 auf B von 1; danach "
                            "wiederholt es sich nach jedem Segment."));
    EXPECT_TRUE(enthaelt(a, "Ring 3 an Ring 2: Segment 1 auf A von 1, 2 auf C von 1, 3 auf B "
                            "von 2; danach wiederholt es sich nach je 2 Segmenten."));
    EXPECT_TRUE(enthaelt(a, "Die Kante 2–3 jedes Segments an die Knickkante des Segments davor"));
    EXPECT_FALSE(enthaelt(a, "Ring 4"));
}

// Ring 2's edge 6–5 is ring 1's face height, 7.0923; the seam line it is sewn along runs on
// ring 1's template from 2.6180 along 2→1 to 3.6830 along 3→4, with the corners (8.5781,
// −6.0065), (0, 0), (12.7569, −0.2760), (0, 7.0923): 6.8322 long, 0.2601 shorter.
TEST(Naehanleitung, EasingIsTheDifferenceOfEdgeAndSeamLine) {
    const Rosette r = berechneRosette(Eingabedaten{});
    EXPECT_NEAR(einhaltweite(r, 2), 0.2601, 2e-4);
    EXPECT_TRUE(enthaelt(naehanleitung(r), "2,6 mm Mehrweite an Ring 2 einhalten."));
}

TEST(Naehanleitung, OneParagraphPerRingPairAfterTheGeneralOnes) {
    const struct {
        Eingabedaten daten;
        std::size_t absaetze;
    } faelle[] = {{Eingabedaten{}, 3 + 2},
                  {{200, 8, 10, 40, 30, 40}, 3 + 7},
                  {{15, 10, 1, 3, 45, 45}, 3 + 9},
                  {{60, 3.6, 5, 15, 35, 35}, 3 + 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.daten.anzahlRinge);
        const std::vector<std::string> a = naehanleitung(berechneRosette(f.daten));
        EXPECT_EQ(a.size(), f.absaetze);
        const int ringe = static_cast<int>(f.daten.anzahlRinge);
        for (int g = 2; g <= ringe; ++g) {
            EXPECT_TRUE(enthaelt(a, "Ring " + std::to_string(g) + " an Ring " +
                                        std::to_string(g - 1) + ": Segment 1 auf A von 1"));
        }
    }
}

std::vector<std::string> texte(const Zeichnung& z) {
    std::vector<std::string> t;
    fuerJedenText(z, [&](const Text& x) { t.push_back(x.text); });
    return t;
}

// Every number is marked, the diameter with its value, and all of it lies in the picture.
TEST(SechsZahlen, EveryNumberMarkedInsideThePicture) {
    for (const Eingabedaten& d : {Eingabedaten{}, Eingabedaten{500, 10, 1, 75, 45, 15},
                                  Eingabedaten{15, 3, 20, 3, 15, 45}}) {
        SCOPED_TRACE(d.durchmesser);
        const Zeichnung z = sechsZahlenBild(berechneRosette(d), 2);
        const std::vector<std::string> t = texte(z);
        for (const std::string& marke : {std::string("hM"), std::string("hA"), std::string("αt"),
                                         std::string("αr"), std::string("Ring 2")}) {
            EXPECT_NE(std::find(t.begin(), t.end(), marke), t.end()) << marke;
        }
        char d_text[32];
        std::snprintf(d_text, sizeof d_text, "D = %g cm", d.durchmesser);
        EXPECT_NE(std::find(t.begin(), t.end(), std::string(d_text)), t.end()) << d_text;
        fuerJedenLinienzug(z, [](const Linienzug& l) {
            for (const Zeichenpunkt& p : l.punkte) {
                EXPECT_GE(p.x, 0);
                EXPECT_LE(p.x, sechsZahlenBreite);
                EXPECT_GE(p.y, 0);
                EXPECT_LE(p.y, sechsZahlenHoehe);
            }
        });
    }
}

// From the side, every ring's tangential face stands on both sides of the centre and leans
// outwards by αt from the vertical: its top lies further out than its foot by tan αt of its
// height.
TEST(SechsZahlen, TheSideViewLeansEveryFaceOutByAlphaT) {
    const Eingabedaten d{60, 3, 5, 15, 30, 35};
    const Zeichnung z = sechsZahlenBild(berechneRosette(d), 1);
    int geneigt = 0;
    fuerJedenLinienzug(z, [&](const Linienzug& l) {
        if (l.punkte.size() != 2 || l.fuellung || !l.strich ||
            l.strich->art != Linienart::durchgezogen || l.strich->farbe != Farbe{}) {
            return;
        }
        const double dx = l.punkte[1].x - l.punkte[0].x;
        const double dy = l.punkte[0].y - l.punkte[1].y;
        if (dy > 1 && std::abs(std::abs(dx) / dy - std::tan(30 * std::acos(-1.0) / 180)) < 1e-9) {
            ++geneigt;
        }
    });
    EXPECT_EQ(geneigt, 2 * 3);
}

} // namespace
} // namespace rosette
