#include "bogen/fensterschablone.h"

#include "bogen/bogen.h"

#include "bogen/polygone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette {
namespace {

// Clipper rounds the offset outline to a millionth of a centimetre.
constexpr double clipperRundung = 1e-5;

double abstandZumUmriss(Blattpunkt p, const Polygon& umriss) {
    double kleinster = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < umriss.size(); ++i) {
        kleinster =
            std::min(kleinster, abstandZurStrecke(p, umriss[i], umriss[(i + 1) % umriss.size()]));
    }
    return kleinster;
}

std::vector<Linienzug> linienDer(const Zeichnung& z, const std::string& ebene) {
    for (const Gruppe& g : z.inhalt.gruppen) {
        if (g.name == ebene) {
            std::vector<Linienzug> linien;
            for (const Element& e : g.elemente) {
                if (const auto* l = std::get_if<Linienzug>(&e)) {
                    linien.push_back(*l);
                }
            }
            return linien;
        }
    }
    return {};
}

double laenge(Blattpunkt a, Blattpunkt b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

struct Fall {
    const char* name;
    Eingabedaten daten;
    Zuschnittoptionen optionen;
};

class Fenster : public testing::TestWithParam<Fall> {};

// The hole is the finished template, the frame around it exactly the allowance wide: every
// corner of the outer line at least that far from the hole, and the middle of every edge of
// the hole exactly that far from the outer line.
TEST_P(Fenster, DasLochIstDieFertigeSchabloneUndDerRahmenSoBreitWieDieNahtzugabe) {
    const Rosette r = berechneRosette(GetParam().daten);
    const double zugabe = GetParam().optionen.nahtzugabe;
    for (int ring = 1; ring <= r.teilung.ringe; ++ring) {
        SCOPED_TRACE(ring);
        const Fensterschablone f = fensterschablone(r, ring, GetParam().optionen);
        const Zuschnitt z = zuschnitt(r, ring, GetParam().optionen);
        EXPECT_EQ(f.fenster, z.naht);
        ASSERT_EQ(f.rahmen.size(), 1u);
        for (const Blattpunkt& p : f.rahmen[0]) {
            EXPECT_GE(abstandZumUmriss(p, f.fenster), zugabe - clipperRundung);
        }
        for (std::size_t i = 0; i < f.fenster.size(); ++i) {
            const Blattpunkt a = f.fenster[i];
            const Blattpunkt b = f.fenster[(i + 1) % f.fenster.size()];
            EXPECT_NEAR(abstandZumUmriss({(a.x + b.x) / 2, (a.y + b.y) / 2}, f.rahmen[0]), zugabe,
                        clipperRundung);
        }
        // Both cutting lines on the layer of cutting lines: the frame's and the hole's.
        EXPECT_EQ(linienDer(f.zeichnung, "Schnittlinie").size(), 2u);
    }
}

// The cross runs through the window's centre along the grain and square to it, from one side
// of the frame's outer line to the other; the grainline arrow runs with the grain halfway
// across the frame.
TEST_P(Fenster, KreuzUndFadenlaufLiegenAmFadenlaufDerSchablone) {
    const Rosette r = berechneRosette(GetParam().daten);
    const Zuschnittoptionen& o = GetParam().optionen;
    for (int ring = 1; ring <= r.teilung.ringe; ++ring) {
        SCOPED_TRACE(ring);
        const Fensterschablone f = fensterschablone(r, ring, o);
        const Blattpunkt ende = o.fadenlauf == Fadenlauf::knickkante ? f.fenster[3] : f.fenster[1];
        const double l = laenge(f.fenster[0], ende);
        EXPECT_NEAR(f.faden.x, (ende.x - f.fenster[0].x) / l, 1e-12);
        EXPECT_NEAR(f.faden.y, (ende.y - f.fenster[0].y) / l, 1e-12);
        const std::vector<Linienzug> kreuz = linienDer(f.zeichnung, "Marken");
        ASSERT_EQ(kreuz.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            const Blattpunkt a = kreuz[k].punkte.front();
            const Blattpunkt b = kreuz[k].punkte.back();
            const Blattpunkt richtung{(b.x - a.x) / laenge(a, b), (b.y - a.y) / laenge(a, b)};
            const double mit = richtung.x * f.faden.x + richtung.y * f.faden.y;
            EXPECT_NEAR(std::abs(mit), k == 0 ? 1 : 0, 1e-9);
            EXPECT_NEAR(abstandZurStrecke(f.mitte, a, b), 0, 1e-9);
            EXPECT_NEAR(abstandZumUmriss(a, f.rahmen[0]), 0, 1e-9);
            EXPECT_NEAR(abstandZumUmriss(b, f.rahmen[0]), 0, 1e-9);
        }
        const std::vector<Linienzug> faden = linienDer(f.zeichnung, "Fadenlauf");
        ASSERT_FALSE(faden.empty());
        const Blattpunkt a = faden[0].punkte.front();
        const Blattpunkt b = faden[0].punkte.back();
        EXPECT_NEAR(std::abs(((b.x - a.x) * f.faden.y - (b.y - a.y) * f.faden.x)), 0, 1e-9);
        // On the frame: within the allowance of both its lines, and so between them.
        for (const Blattpunkt p : {a, b, Blattpunkt{(a.x + b.x) / 2, (a.y + b.y) / 2}}) {
            EXPECT_LT(abstandZumUmriss(p, f.fenster), o.nahtzugabe);
            EXPECT_LT(abstandZumUmriss(p, f.rahmen[0]), o.nahtzugabe);
        }
        EXPECT_GT(laenge(a, b), 1) << "an arrow of at least a centimetre";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, Fenster,
    testing::Values(
        Fall{"Standard", {60, 3, 5, 15, 35, 35}, {}},
        Fall{"N10Unterkante",
             {100, 10, 20, 75, 45, 15},
             {1.0, Fadenlauf::unterkante, Masseinheit::zentimeter}},
        Fall{"N5", {120, 5, 8, 25, 20, 40}, {0.5, Fadenlauf::knickkante, Masseinheit::zentimeter}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fenster, DasFensterNenntSeinenRing) {
    EXPECT_EQ(fensterName(7), "Fenster Ring 7");
    const Fensterschablone f = fensterschablone(berechneRosette(Eingabedaten{}), 2, {});
    int texte = 0;
    fuerJedenText(f.zeichnung, [&](const Text& t) {
        EXPECT_EQ(t.text, "Fenster Ring 2");
        ++texte;
    });
    EXPECT_EQ(texte, 1);
}

// The windows of the chosen rings side by side on one canvas, each once, as the templates are
// laid there; a ring the rosette has not is refused as for the templates.
TEST(Fenster, DieFensterDerGewaehltenRingeStehenNebeneinanderAufEinerLeinwand) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Leinwandergebnis e = erstelleFensterleinwand(r, {}, Ringauswahl{{1, 3}});
    ASSERT_TRUE(std::holds_alternative<Blatt>(e));
    std::vector<std::string> namen;
    fuerJedenText(std::get<Blatt>(e).zeichnung, [&](const Text& t) {
        if (t.text.rfind("Fenster", 0) == 0) {
            namen.push_back(t.text);
        }
    });
    EXPECT_EQ(namen, (std::vector<std::string>{"Fenster Ring 1", "Fenster Ring 3"}));
    const Leinwandergebnis falsch = erstelleFensterleinwand(r, {}, Ringauswahl{{4}});
    const Leinwandergebnis schablonen = erstelleLeinwand(r, {}, Ringauswahl{{4}});
    ASSERT_TRUE(std::holds_alternative<Bogenfehler>(falsch));
    EXPECT_EQ(std::get<Bogenfehler>(falsch), std::get<Bogenfehler>(schablonen));
}

} // namespace
} // namespace rosette
