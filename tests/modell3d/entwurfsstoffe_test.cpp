#include "modell3d/entwurfsstoffe.h"

#include "grundriss/grundriss_flaechen.h"
#include "modell3d/ansichtsbild.h"
#include "modell3d/ringform.h"
#include "rosette/segmentnummern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace rosette {
namespace {

struct Eingabe {
    const char* name;
    Eingabedaten daten;
};

void PrintTo(const Eingabe& e, std::ostream* aus) {
    *aus << e.name;
}

// Every case of the plan view, inside out, and N 3 to 10.
const Eingabe eingaben[] = {
    {"Standard_DDD", {60, 3, 5, 15, 35, 35}},      {"N4_DDDD", {80, 4, 5, 20, 30, 25}},
    {"N5_DDDCC", {120, 5, 8, 25, 20, 40}},         {"N6_DDDDDB", {150, 6, 10, 30, 40, 20}},
    {"N7_DDDDDCC", {200, 7, 5, 40, 25, 30}},       {"N8_DDDCCCAA", {250, 8, 12, 50, 35, 45}},
    {"N9_DDDDBAAAA", {300, 9, 15, 60, 45, 35}},    {"N10_DBBBBAAAAA", {100, 10, 20, 75, 45, 15}},
    {"N10_CAAAAAAAAA", {100, 10, 20, 75, 45, 45}}, {"N10_CCAAAAAAAA", {15, 10, 1, 75, 15, 45}},
    {"Groesste", {500, 10, 20, 75, 45, 45}},       {"HoeheFallend", {60, 3, 20, 3, 45, 45}},
};

constexpr Flaechenart arten[] = {Flaechenart::tangential, Flaechenart::radial, Flaechenart::grund};

// How far the model is turned against the plan seen from above (radians, anticlockwise): the
// top of ring 1's first fold, where the plan draws its first radial edge.
double modellDrehung(const Rosette& rosette) {
    const Ringform ring1 = ringformen(rosette.daten, rosette.teilung, rosette.schablonen)[0];
    return ring1.startwinkel - ring1.kopfdrehung +
           rosette.grundriss.ring[1].startwinkel * pi() / 180;
}

class Zuordnung : public testing::TestWithParam<Eingabe> {
protected:
    Rosette rosette = berechneRosette(GetParam().daten);
};

// The model names each face of each ring and kind once, segments 1 to n, as a colouring does:
// a colouring comes over whole, none twice.
TEST_P(Zuordnung, EachFaceOfTheModelHasOneNameOfTheColouring) {
    std::map<std::pair<int, Flaechenart>, std::set<int>> namen;
    std::size_t anzahl = 0;
    for (const Flaeche3d& f : baueModell(rosette).flaechen) {
        namen[{f.ring, f.art}].insert(f.segment);
        ++anzahl;
    }
    for (const Bodenstueck& b : boden(rosette)) {
        namen[{b.ort.ring, b.ort.art}].insert(b.ort.segment);
        ++anzahl;
    }
    int alle = 0;
    for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
        const int n = rosette.teilung.segmente[ring];
        alle += 3 * n;
        for (const Flaechenart art : arten) {
            const std::set<int>& getroffen = namen[{ring, art}];
            EXPECT_EQ(getroffen.size(), static_cast<std::size_t>(n))
                << "ring " << ring << " kind " << static_cast<int>(art);
            EXPECT_EQ(*getroffen.begin(), 1);
            EXPECT_EQ(*getroffen.rbegin(), n);
        }
    }
    EXPECT_EQ(anzahl, static_cast<std::size_t>(alle));
}

double umlauf(double w) {
    return w - 2 * pi() * std::floor((w + pi()) / (2 * pi()));
}

// The angle of the middle of a face seen from above, in the model's axes.
double mittenwinkel(const Flaeche3d& f) {
    Punkt3d summe;
    int anzahl = 0;
    for (const Facette& facette : f.facetten) {
        for (int k = 0; k < facette.anzahl; ++k) {
            summe = summe + facette.ecken[static_cast<std::size_t>(k)];
            ++anzahl;
        }
    }
    return std::atan2(summe.y / anzahl, summe.x / anzahl);
}

double mittenwinkel(const Bodenstueck& b) {
    Punkt3d summe;
    for (const Punkt3d& p : b.umriss) {
        summe = summe + p;
    }
    return std::atan2(summe.y, summe.x);
}

// The plan's face seen from above, in the model's axes: a point well inside its largest part.
double mittenwinkel(const Flaeche& f, const Rosette& rosette) {
    const Vieleck* groesster = &f.teile.front();
    for (const Vieleck& teil : f.teile) {
        if (std::abs(vorzeichenflaeche(teil)) > std::abs(vorzeichenflaeche(*groesster))) {
            groesster = &teil;
        }
    }
    const Planpunkt p = innererPunkt(*groesster);
    return std::atan2(-p.y, p.x) + modellDrehung(rosette);
}

// Where the rings are turned alike, in ring 1 (the plan view sets the rings outside against it
// by its own rule, the model by the seam table's), every face of the model is the plan's face
// of its kind that lies nearest to it seen from above, less than half a segment away: the two
// count in the same sense and give each tangential face and base to the same fold. Measured on
// the construction the folds are numbered by (ringform.h): the assembled ring 1 of a steep
// rosette stands its folds upright and moves its faces' middles by up to a third of a segment.
TEST_P(Zuordnung, InRingOneEachFaceIsThePlansNearestFaceOfItsKind) {
    std::map<Planort, double> plan;
    for (const Flaeche& f : grundrissFlaechen(rosette.grundriss)) {
        if (f.ring == 1 && !f.teile.empty()) {
            plan[f.ort()] = mittenwinkel(f, rosette);
        }
    }
    std::map<Flaechenort, double> modell;
    for (const Flaeche3d& f : baueBogenmodell(rosette).flaechen) {
        modell[{f.ring, f.segment, f.art}] = mittenwinkel(f);
    }
    for (const Bodenstueck& b : boden(rosette)) {
        modell[b.ort] = mittenwinkel(b);
    }
    const double halbesSegment = pi() / rosette.teilung.segmente[1];
    for (const auto& [ort, winkel] : modell) {
        if (ort.ring != 1 ||
            (ort.art == Flaechenart::grund && !plan.count(planort(rosette.grundriss, ort)))) {
            continue;
        }
        SCOPED_TRACE(testing::Message()
                     << "segment " << ort.segment << " kind " << static_cast<int>(ort.art));
        const Planort gewaehlt = planort(rosette.grundriss, ort);
        ASSERT_TRUE(plan.count(gewaehlt));
        EXPECT_LT(std::abs(umlauf(plan[gewaehlt] - winkel)), halbesSegment);
        for (const auto& [anderer, w] : plan) {
            if (anderer.art == ort.art && anderer != gewaehlt) {
                EXPECT_GT(std::abs(umlauf(w - winkel)), std::abs(umlauf(plan[gewaehlt] - winkel)));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Zuordnung, testing::ValuesIn(eingaben),
                         [](const auto& info) { return std::string(info.param.name); });

// With the defaults, seen from above: segment 2 stands clockwise of segment 1, and segment 1's
// tangential face anticlockwise of its radial face, between it and segment 6's.
TEST(Zuordnung, DefaultsAsThePicturesShowThem) {
    const Rosette r = berechneRosette(Eingabedaten{});
    std::map<Flaechenort, double> winkel;
    for (const Flaeche3d& f : baueModell(r).flaechen) {
        winkel[{f.ring, f.segment, f.art}] = mittenwinkel(f);
    }
    const auto zwischen = [&](int segment, Flaechenart art) {
        return umlauf(winkel[{1, segment, art}] - winkel[{1, 1, Flaechenart::radial}]);
    };
    EXPECT_NEAR(zwischen(2, Flaechenart::radial), -pi() / 3, 1e-9);
    EXPECT_NEAR(zwischen(6, Flaechenart::radial), pi() / 3, 1e-9);
    EXPECT_GT(zwischen(1, Flaechenart::tangential), 0);
    EXPECT_LT(zwischen(1, Flaechenart::tangential), pi() / 3);
    EXPECT_EQ(planort(r.grundriss, {1, 2, Flaechenart::tangential}),
              (Planort{1, 2, Flaechenart::tangential}));
}

const std::vector<Stoff> palette = {{"Rot", {200, 30, 30}, std::nullopt},
                                    {"Gelb", {230, 200, 40}, std::nullopt},
                                    {"Blau", {20, 40, 160}, std::nullopt},
                                    {"Weiß", {250, 250, 250}, std::nullopt}};

// A ring coloured all round, one face of another and a base face: every face of the model
// that the plan's colouring reaches has its fabric, the materials are the fabrics used, in the
// palette's order, and nothing else is coloured.
TEST(Flaechenstoffe, TheDesignsFabricsOnTheFacesTheyColour) {
    const Rosette r = berechneRosette(Eingabedaten{});
    Faerbung faerbung;
    faerbung[2][Flaechenart::tangential] = {2};
    faerbung[1][Flaechenart::radial] = {std::nullopt, 0};
    faerbung[3][Flaechenart::grund] = {std::nullopt, std::nullopt, 2};
    const Flaechenstoffe f = flaechenstoffe(r, palette, faerbung);
    ASSERT_EQ(f.materialien.size(), 2u);
    EXPECT_EQ(f.materialien[0].name, "Rot");
    EXPECT_EQ(f.materialien[1].name, "Blau");
    EXPECT_EQ(f.materialien[1].farbe, (Farbe{20, 40, 160}));
    std::map<std::pair<int, Flaechenart>, int> gezaehlt;
    for (const auto& [ort, material] : f.zuordnung) {
        ++gezaehlt[{ort.ring, ort.art}];
        EXPECT_EQ(f.materialien[material].name,
                  palette[static_cast<std::size_t>(*stoffBei(faerbung, ort))].name);
    }
    EXPECT_EQ(gezaehlt,
              (std::map<std::pair<int, Flaechenart>, int>{{{1, Flaechenart::radial}, 3},
                                                          {{2, Flaechenart::tangential}, 12},
                                                          {{3, Flaechenart::grund}, 6}}));
}

// A fabric the palette does not hold colours nothing, and no colouring gives no materials.
TEST(Flaechenstoffe, UnknownFabricsAndNoColouringLeaveTheFacesGrey) {
    const Rosette r = berechneRosette(Eingabedaten{});
    Faerbung faerbung;
    faerbung[1][Flaechenart::tangential] = {7};
    faerbung[1][Flaechenart::radial] = {-1};
    const Flaechenstoffe f = flaechenstoffe(r, palette, faerbung);
    EXPECT_TRUE(f.materialien.empty());
    EXPECT_TRUE(f.zuordnung.empty());
    EXPECT_TRUE(flaechenstoffe(r, palette, {}).zuordnung.empty());
}

} // namespace
} // namespace rosette
