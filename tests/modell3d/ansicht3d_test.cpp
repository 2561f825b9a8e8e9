#include "modell3d/ansicht3d.h"

#include "messen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace rosette {
namespace {

using namespace messen;

constexpr int breite = 800;
constexpr int hoehe = 600;

Facette waagrechtesQuadrat(double z) {
    return {
        {Punkt3d{-1, -1, z}, Punkt3d{1, -1, z}, Punkt3d{1, 1, z}, Punkt3d{-1, 1, z}}, 4, 0b1111};
}

Szene3d zweiQuadrate() {
    Szene3d szene;
    szene.facetten = {waagrechtesQuadrat(1), waagrechtesQuadrat(0)};
    szene.farben = {{200, 0, 0}, {0, 0, 200}};
    szene.mitte = {0, 0, 0.5};
    szene.radius = 2;
    return szene;
}

TEST(Ansicht3d, TheNearerPieceIsPaintedLater) {
    const Szene3d szene = zweiQuadrate();
    const auto oben = ansicht3d(szene, Kamera{0, 90, 1}, breite, hoehe);
    ASSERT_EQ(oben.size(), 2u);
    EXPECT_GT(oben.back().fuellung.rot, 0);
    EXPECT_EQ(oben.back().fuellung.blau, 0);
    const auto unten = ansicht3d(szene, Kamera{0, -90, 1}, breite, hoehe);
    EXPECT_GT(unten.back().fuellung.blau, 0);
    EXPECT_EQ(unten.back().fuellung.rot, 0);
}

// Lambert: the light straight from the eye lights a piece facing the eye fully, one seen
// edge-on not at all, one turned by 60 degrees half.
TEST(Ansicht3d, FlatShadingFollowsTheAngleToTheLight) {
    Szene3d szene;
    const double c = std::cos(pi() / 3);
    const double s = std::sin(pi() / 3);
    szene.facetten = {
        waagrechtesQuadrat(0),
        {{Punkt3d{0, -1, 0}, Punkt3d{0, 1, 0}, Punkt3d{0, 1, 1}, Punkt3d{0, -1, 1}}, 4, 0},
        {{Punkt3d{-1, -1, 0}, Punkt3d{1, -1, 0}, Punkt3d{1, -1 + c, s}, Punkt3d{-1, -1 + c, s}},
         4,
         0}};
    szene.farben.assign(3, Farbe{200, 100, 50});
    szene.radius = 2;
    const Beleuchtung vomAuge{{0, 0, 1}, 0.2, 0.8};
    std::vector<Farbe> farben;
    for (const Bildpolygon& p : ansicht3d(szene, Kamera{0, 90, 1}, breite, hoehe, vomAuge)) {
        farben.push_back(p.fuellung);
    }
    std::sort(farben.begin(), farben.end(),
              [](const Farbe& a, const Farbe& b) { return a.rot < b.rot; });
    EXPECT_EQ(farben[0], (Farbe{40, 20, 10}));
    EXPECT_EQ(farben[1], (Farbe{120, 60, 30}));
    EXPECT_EQ(farben[2], (Farbe{200, 100, 50}));
}

struct Rosette {
    Modell3d modell;
    Flaechenstoffe faerbung;
    Szene3d szene;
};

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

const Eingabedaten beispiele[] = {{}, {500, 10, 20, 75, 45, 45}, {15, 10, 1, 75, 15, 45}};

TEST(Ansicht3d, TheWholeRosetteFitsWhicheverWayItIsTurned) {
    for (const Eingabedaten& daten : beispiele) {
        const Szene3d szene = rosette(daten).szene;
        for (double drehung : {0.0, 45.0, 137.0}) {
            for (double neigung : {-30.0, 0.0, 30.0, 90.0}) {
                SCOPED_TRACE(std::to_string(drehung) + " " + std::to_string(neigung));
                for (const Bildpolygon& p :
                     ansicht3d(szene, Kamera{drehung, neigung, 1}, breite, hoehe)) {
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
    const auto einfach = ansicht3d(szene, Kamera{20, 30, 1}, breite, hoehe);
    const auto doppelt = ansicht3d(szene, Kamera{20, 30, 2}, breite, hoehe);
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

// The rosette looks the same after a sixth of a turn: its rings have 6, 12, 18 ... segments.
TEST(Ansicht3d, ASixthOfATurnGivesTheSamePicture) {
    const Szene3d szene = rosette(Eingabedaten{}).szene;
    using Stueck = std::tuple<int, int, int, long, long>;
    const auto stuecke = [&szene](double drehung) {
        std::vector<Stueck> liste;
        for (const Bildpolygon& p : ansicht3d(szene, Kamera{drehung, 30, 1}, breite, hoehe)) {
            double x = 0;
            double y = 0;
            for (int k = 0; k < p.anzahl; ++k) {
                x += p.ecken[static_cast<std::size_t>(k)].x / p.anzahl;
                y += p.ecken[static_cast<std::size_t>(k)].y / p.anzahl;
            }
            liste.emplace_back(p.fuellung.rot, p.fuellung.gruen, p.fuellung.blau,
                               std::lround(x * 100), std::lround(y * 100));
        }
        std::sort(liste.begin(), liste.end());
        return liste;
    };
    EXPECT_EQ(stuecke(10), stuecke(70));
    EXPECT_NE(stuecke(10), stuecke(40));
}

TEST(Ansicht3d, EachFaceInItsFabricsColourGreyWhereUncolouredWithBlackEdges) {
    const Rosette r = rosette(Eingabedaten{});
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
    EXPECT_EQ(static_cast<std::size_t>(rot + grau), r.szene.facetten.size());
}

// The scene cuts long pieces into rows for the painting order: the rows cover the same area
// and the same outline, and stay flat.
TEST(Ansicht3d, RowsKeepTheAreaOutlineAndFlatness) {
    for (const Eingabedaten& daten : beispiele) {
        const Rosette r = rosette(daten);
        double flaecheModell = 0;
        double randModell = 0;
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
