#include "projektor/projektoransicht.h"
#include "projektor/projektorbild.h"

#include "bogen/bogen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

TEST(Kalibrierung, MarkenabstandDurchGemesseneLaenge) {
    struct Fall {
        const char* name;
        Zeichenpunkt a, b;
        double laenge;
        std::optional<double> soll;
    };
    const Fall faelle[] = {
        {"waagerecht 10 cm", {100, 200}, {400, 200}, kalibrierlaengeCm, 30.0},
        {"schraeg 3-4-5", {0, 0}, {300, 400}, kalibrierlaengeCm, 50.0},
        {"4 in", {10, 10}, {10, 10 + 4 * 96}, kalibrierlaengeZoll, 96 / 2.54},
        {"eine Stelle", {5, 5}, {5, 5}, kalibrierlaengeCm, std::nullopt},
        {"keine Laenge", {0, 0}, {100, 0}, 0, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto m = kalibriere(f.a, f.b, f.laenge);
        ASSERT_EQ(m.has_value(), f.soll.has_value());
        if (m) {
            EXPECT_NEAR(*m, *f.soll, 1e-12);
        }
    }
}

// Ten centimetres of the canvas are as many pixels as the marks stood apart, wherever the view
// stands; a step keeps the overlap in view.
TEST(Projektoransicht, ZehnZentimeterSindDieKalibriertenPixel) {
    Projektoransicht a;
    a.pixelProZentimeter = *kalibriere({0, 0}, {0, 287}, kalibrierlaengeCm);
    a.links = {12.5, -3};
    const Zeichenpunkt p = aufDemBild(a, {20, 7});
    const Zeichenpunkt q = aufDemBild(a, {30, 7});
    EXPECT_NEAR(q.x - p.x, 287, 1e-9);
    const double breite = 1435; // pixels: 50 cm
    const Projektoransicht b = verschoben(a, 1, 0, breite, 800);
    EXPECT_NEAR(b.links.x - a.links.x, 50 - projektorUeberlappung, 1e-9);
    // What stood at the right edge before is the overlap's width inside the left edge now.
    const Zeichenpunkt rand{a.links.x + 50, 0};
    EXPECT_NEAR(aufDemBild(b, rand).x, projektorUeberlappung * a.pixelProZentimeter, 1e-9);
    const Projektoransicht zurueck = verschoben(b, -1, 0, breite, 800);
    EXPECT_NEAR(zurueck.links.x, a.links.x, 1e-9);
    EXPECT_EQ(schritt(4), 2); // a picture narrower than the overlap moves by half itself
}

Blatt leinwand() {
    const Rosette r = std::get<Rosette>(rosetteAus({"60", "3", "5", "15", "35", "35"}));
    return std::get<Blatt>(erstelleLeinwand(r));
}

const Gruppe* gruppe(const Blatt& b, const std::string& name) {
    for (const Gruppe& g : b.zeichnung.inhalt.gruppen) {
        if (g.name == name) {
            return &g;
        }
    }
    return nullptr;
}

// The background first and whole; then every line in the chosen colour and width and nothing
// else filled; the test square only when asked.
TEST(Projektorbild, HelleLinienAufSchwarz) {
    const Blatt l = leinwand();
    Projektorwahl wahl;
    wahl.linie = {255, 235, 59};
    wahl.linienbreite = 0.3;
    const Blatt b = projektorbild(l, wahl);
    EXPECT_EQ(b.seite.breite, l.seite.breite);
    ASSERT_FALSE(b.zeichnung.inhalt.gruppen.empty());
    const Gruppe& grund = b.zeichnung.inhalt.gruppen.front();
    ASSERT_EQ(grund.elemente.size(), 1u);
    const Linienzug& g = std::get<Linienzug>(grund.elemente.front());
    EXPECT_EQ(g.fuellung, (Farbe{0, 0, 0}));
    EXPECT_EQ(g.punkte[2], (Zeichenpunkt{l.seite.breite, l.seite.hoehe}));
    int linien = 0;
    for (std::size_t i = 1; i < b.zeichnung.inhalt.gruppen.size(); ++i) {
        fuerJedenLinienzug({Einheit::zentimeter, b.zeichnung.inhalt.gruppen[i]},
                           [&](const Linienzug& z) {
                               ASSERT_TRUE(z.strich);
                               EXPECT_EQ(z.strich->farbe, wahl.linie);
                               EXPECT_EQ(z.strich->breite, 0.3);
                               EXPECT_FALSE(z.fuellung);
                               ++linien;
                           });
    }
    EXPECT_GT(linien, 20);
    EXPECT_EQ(gruppe(b, "Pruefquadrat"), nullptr);
    wahl.pruefquadrat = true;
    EXPECT_NE(gruppe(projektorbild(l, wahl), "Pruefquadrat"), nullptr);
}

// The frame measures 40 × 60 cm with a tick every 10 cm on each side, beside the canvas.
TEST(Projektorbild, KalibrierrahmenVierzigMalSechzig) {
    const Blatt l = leinwand();
    Projektorwahl wahl;
    wahl.rahmen = true;
    const Blatt b = projektorbild(l, wahl);
    const Gruppe* r = gruppe(b, "Kalibrierrahmen");
    ASSERT_NE(r, nullptr);
    const Linienzug& aussen = std::get<Linienzug>(r->elemente.front());
    EXPECT_NEAR(aussen.punkte[2].x - aussen.punkte[0].x, 40, 1e-12);
    EXPECT_NEAR(aussen.punkte[2].y - aussen.punkte[0].y, 60, 1e-12);
    EXPECT_GE(aussen.punkte[0].x, l.seite.breite);
    EXPECT_LE(aussen.punkte[2].x, b.seite.breite);
    EXPECT_LE(aussen.punkte[2].y, b.seite.hoehe);
    int striche = 0;
    for (const Element& e : r->elemente) {
        striche += std::holds_alternative<Linienzug>(e) ? 1 : 0;
    }
    EXPECT_EQ(striche, 1 + 2 * 3 + 2 * 5); // 3 ticks across top and bottom, 5 down each side
}

} // namespace
} // namespace rosette
