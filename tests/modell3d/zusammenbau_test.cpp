#include "modell3d/zusammenbau.h"

#include "messen.h"
#include "modell3d/modell3d.h"
#include "modell3d/nahtstellen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace rosette {
namespace {

using namespace messen;

struct Zeile {
    const char* name;
    Eingabedaten daten;
};

void PrintTo(const Zeile& zeile, std::ostream* aus) {
    *aus << zeile.name;
}

// The inputs the 3D model is tested on: every plan case, fractional N, falling heights, the
// smallest and the steepest rosettes.
const Zeile zeilen[] = {
    {"Standard", {60, 3, 5, 15, 35, 35}},
    {"N4", {80, 4, 5, 20, 30, 25}},
    {"N5", {120, 5, 8, 25, 20, 40}},
    {"N6", {150, 6, 10, 30, 40, 20}},
    {"N7", {200, 7, 5, 40, 25, 30}},
    {"N8", {250, 8, 12, 50, 35, 45}},
    {"N9", {300, 9, 15, 60, 45, 35}},
    {"N10Groesste", {500, 10, 20, 75, 45, 45}},
    {"N10FaelleDBA", {100, 10, 20, 75, 45, 15}},
    {"N10FaelleCA", {100, 10, 20, 75, 45, 45}},
    {"N10SteilFaelleCA", {15, 10, 1, 75, 15, 45}},
    {"D15N10", {15, 10, 5, 15, 35, 35}},
    {"NGebrochen", {60, 3.5, 5, 15, 35, 35}},
    {"HoeheFallend", {60, 3, 20, 3, 45, 45}},
    {"Kleinste", {15, 3, 1, 3, 15, 15}},
};

// A ring's faces together may differ from n_i times its template by this share.
constexpr double ringflaeche = 0.05;

class Zusammengesetzt : public testing::TestWithParam<Zeile> {
protected:
    void SetUp() override {
        rosette = berechneRosette(GetParam().daten);
        zusammenbau = setzeZusammen(rosette);
        modell = modellAus(rosette, zusammenbau);
    }
    Rosette rosette;
    Zusammenbau zusammenbau;
    Modell3d modell;
};

TEST_P(Zusammengesetzt, EveryRingsAreaIsWithinFivePercentOfItsTemplates) {
    for (int i = 1; i <= modell.ringe; ++i) {
        double summe = 0;
        for (const Flaeche3d& f : modell.flaechen) {
            summe += f.ring == i ? flaeche(f) : 0;
        }
        const Schablone& s = rosette.schablonen[static_cast<std::size_t>(i - 1)];
        const double soll = rosette.teilung.segmente[i] * (schablonenflaeche(s, {1, 2, 3, 4}) +
                                                           schablonenflaeche(s, {1, 4, 5, 6}));
        EXPECT_NEAR(summe / soll, 1, ringflaeche) << "ring " << i;
    }
}

// Measured independently of the solver: the stretch of every corner distance against the
// template, and the figures the model states.
TEST_P(Zusammengesetzt, StatedStretchIsTheMeasuredOneAndLowerThanBeforeTheAssembly) {
    double quadrate = 0;
    double groesste = 0;
    int anzahl = 0;
    for (const Flaeche3d& f : modell.flaechen) {
        const Schablone& s = rosette.schablonen[static_cast<std::size_t>(f.ring - 1)];
        const auto e = flaechenecken(f);
        const std::array<int, 4> n = f.art == Flaechenart::radial ? std::array<int, 4>{1, 4, 5, 6}
                                                                  : std::array<int, 4>{1, 2, 3, 4};
        for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}}) {
            const double d =
                laenge(e[static_cast<std::size_t>(a)] - e[static_cast<std::size_t>(b)]) /
                    schablonenkante(s, n[static_cast<std::size_t>(a)],
                                    n[static_cast<std::size_t>(b)]) -
                1;
            quadrate += d * d;
            groesste = std::max(groesste, std::abs(d));
            ++anzahl;
        }
    }
    EXPECT_NEAR(modell.dehnung.mittel, std::sqrt(quadrate / anzahl), 1e-12);
    EXPECT_NEAR(modell.dehnung.groesste, groesste, 1e-12);
    const Modell3d vorher = modellAus(rosette, heutigeLage(rosette));
    EXPECT_LT(modell.dehnung.mittel, vorher.dehnung.mittel);
    EXPECT_LT(modell.dehnung.groesste, vorher.dehnung.groesste);
}

// The seams are closed by construction: the same point, to the bit, on both sides.
TEST_P(Zusammengesetzt, EverySeamIsOnePointOnBothSides) {
    const Ringteilung& t = rosette.teilung;
    for (int i = 1; i <= t.ringe; ++i) {
        for (int k = 0; k < t.segmente[i]; ++k) {
            SCOPED_TRACE("ring " + std::to_string(i) + " segment " + std::to_string(k));
            const auto hier = tangentialecken(zusammenbau, i, k);
            const auto naechste = tangentialecken(zusammenbau, i, k + 1);
            EXPECT_EQ(hier[1], naechste[0]);
            EXPECT_EQ(hier[2], naechste[3]);
            const auto radial = radialecken(zusammenbau, i, k);
            EXPECT_EQ(radial[0], hier[0]);
            EXPECT_EQ(radial[1], hier[3]);
            EXPECT_EQ(hier[0].z, 0.0);
            EXPECT_EQ(radial[3].z, 0.0);
            if (i == 1) {
                EXPECT_EQ(radial[3], (Punkt3d{}));
                EXPECT_EQ(radial[2], (Punkt3d{0, 0, zusammenbau.achshoehe}));
            }
        }
    }
}

// Where the model sews an outer segment on is where the seam table says: its corner 6 lies
// on the inner segment the table names, "Naht, oben" of "Breite, oben" from that segment's
// start (corners 2 and 3), measured on the model's faces.
TEST_P(Zusammengesetzt, SeamsLandWhereTheSeamTableSays) {
    std::map<std::pair<int, int>, const Flaeche3d*> tangential;
    std::map<std::pair<int, int>, const Flaeche3d*> radial;
    for (const Flaeche3d& f : modell.flaechen) {
        (f.art == Flaechenart::radial ? radial : tangential)[{f.ring, f.segment}] = &f;
    }
    for (const Nahtzeile& z : rosette.nahtzeilen) {
        const int aussen = z.anzahlAussen / 6;
        SCOPED_TRACE("ring " + std::to_string(aussen) + " segment " +
                     std::to_string(z.segmentAussen));
        const Flaeche3d& r = *radial.at({aussen, z.segmentAussen});
        const Flaeche3d& t = *tangential.at({aussen - 1, z.segmentInnen});
        const auto e = flaechenecken(t);
        const auto r6 = flaechenecken(r)[3];
        const auto r5 = flaechenecken(r)[2];
        // corner 6 on the lower edge 2-1, corner 5 on the upper edge 3-4, at the same share
        EXPECT_NEAR(laenge(r6 - e[1]) / laenge(e[0] - e[1]), z.nahtOben / z.breiteOben, 1e-9);
        EXPECT_NEAR(laenge(r5 - e[2]) / laenge(e[3] - e[2]), z.nahtOben / z.breiteOben, 1e-9);
        EXPECT_NEAR(laenge(r6 - e[1]) + laenge(r6 - e[0]), laenge(e[0] - e[1]), 1e-9);
    }
}

TEST_P(Zusammengesetzt, TheSolverSettles) {
    EXPECT_TRUE(std::isfinite(zusammenbau.quadratsumme));
    EXPECT_GT(modell.hoehe, 0);
    EXPECT_GT(modell.durchmesser, GetParam().daten.durchmesser * 0.9);
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Zusammengesetzt, testing::ValuesIn(zeilen),
                         [](const testing::TestParamInfo<Zeile>& info) {
                             return std::string(info.param.name);
                         });

// The figures an independent assembly of the same templates found: about 1.7 % in the mean
// and 5.8 % at most, in ring 1's radial face, for the defaults; about 1 % for eight to ten
// rings. The solver's weighting of the area moves them by a few tenths.
TEST(Zusammenbau, FiguresOfAnIndependentAssembly) {
    const Modell3d standard = baueModell(berechneRosette(Eingabedaten{}));
    EXPECT_NEAR(standard.dehnung.mittel, 0.017, 0.003);
    EXPECT_NEAR(standard.dehnung.groesste, 0.058, 0.003);
    EXPECT_EQ(standard.dehnung.ort.ring, 1);
    EXPECT_EQ(standard.dehnung.ort.art, Flaechenart::radial);
    for (const Eingabedaten& d :
         {Eingabedaten{250, 8, 12, 50, 35, 45}, Eingabedaten{300, 9, 15, 60, 45, 35},
          Eingabedaten{500, 10, 20, 75, 45, 45}}) {
        EXPECT_NEAR(baueModell(berechneRosette(d)).dehnung.mittel, 0.01, 0.003);
    }
}

TEST(Dehnungszeile, ReadsAsTheViewShowsIt) {
    EXPECT_EQ(dehnungszeile({0.058, {1, 3, Flaechenart::radial}, 0.017}),
              "gr\xC3\xB6\xC3\x9F"
              "te Dehnung 5,8 % (Ring 1, radiale Fl\xC3\xA4"
              "che), im "
              "Mittel 1,7 %");
    EXPECT_EQ(dehnungszeile({0.1234, {4, 1, Flaechenart::tangential}, 0.0004}),
              "gr\xC3\xB6\xC3\x9F"
              "te Dehnung 12,3 % (Ring 4, tangentiale Fl\xC3\xA4"
              "che), im "
              "Mittel 0,0 %");
    const std::pair<double, const char*> faelle[] = {
        {0.0374, "3,7"}, {0.05, "5,0"}, {-0.021, "2,1"}, {0, "0,0"}, {1.5, "150,0"}};
    for (const auto& [anteil, text] : faelle) {
        EXPECT_EQ(prozenttext(anteil), text) << anteil;
    }
}

} // namespace
} // namespace rosette
