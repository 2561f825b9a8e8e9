#include "zeichnung/bildlage.h"
#include "zeichnung/zeichnung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

// The map's sines and cosines of whole quarter turns are off by one rounding.
constexpr double rundung = 1e-9;

void erwarteNahe(Zeichenpunkt ist, Zeichenpunkt soll) {
    EXPECT_NEAR(ist.x, soll.x, rundung);
    EXPECT_NEAR(ist.y, soll.y, rundung);
}

// Where the picture's corner and its steps of one centimetre to the right and down land, worked
// out by hand: the picture's top edge runs up the grainline, its right across it, clockwise as
// the drawing shows it (y down).
TEST(Bildlage, DasBildLiegtAmFadenlaufImMassstabUndGedreht) {
    const struct {
        const char* name;
        Fadenlage faden;
        double drehung;
        Zeichenpunkt ecke, rechts, unten;
    } faelle[] = {
        {"aufrecht", {{100, 50}, {0, -1}, 5}, 0, {100, 50}, {105, 50}, {100, 55}},
        {"Faden nach rechts", {{100, 50}, {1, 0}, 5}, 0, {100, 50}, {100, 55}, {95, 50}},
        {"eine Vierteldrehung", {{100, 50}, {0, -1}, 5}, 90, {100, 50}, {100, 55}, {95, 50}},
        {"halb herum", {{0, 0}, {0, -1}, 2}, 180, {0, 0}, {-2, 0}, {0, -2}},
        {"schräg",
         {{10, 10}, {std::sqrt(0.5), -std::sqrt(0.5)}, 1},
         0,
         {10, 10},
         {10 + std::sqrt(0.5), 10 + std::sqrt(0.5)},
         {10 - std::sqrt(0.5), 10 + std::sqrt(0.5)}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Bildlage lage = bildlage(fall.faden, fall.drehung);
        erwarteNahe(angewandt(lage, {0, 0}), fall.ecke);
        erwarteNahe(angewandt(lage, {1, 0}), fall.rechts);
        erwarteNahe(angewandt(lage, {0, 1}), fall.unten);
    }
}

// A face drawn where the picture's corners lie stays on them when the drawing is moved and
// turned, as the sheets and the window move their plans.
TEST(Bildlage, DasBildFolgtDerZeichnung) {
    const Bildlage lage = bildlage({{30, 40}, {0.6, -0.8}, 3}, 25);
    const std::vector<Zeichenpunkt> bildpunkte{{0, 0}, {10, 0}, {10, 7}, {0, 7}};
    Linienzug flaeche{{}, true, std::nullopt, Farbe{}};
    for (const Zeichenpunkt& p : bildpunkte) {
        flaeche.punkte.push_back(angewandt(lage, p));
    }
    flaeche.bild = Bildfuellung{"rosen.jpg", 10, lage, 1};
    Zeichnung z{Einheit::pixel, {}};
    ebene(z, "Färbung").elemente.emplace_back(flaeche);
    verschiebe(z, -12.5, 300);
    drehe(z, 117);
    const auto& l = std::get<Linienzug>(z.inhalt.gruppen.at(0).elemente.at(0));
    ASSERT_TRUE(l.bild);
    for (std::size_t i = 0; i < bildpunkte.size(); ++i) {
        erwarteNahe(angewandt(l.bild->lage, bildpunkte[i]), l.punkte[i]);
    }
}

} // namespace
} // namespace rosette
