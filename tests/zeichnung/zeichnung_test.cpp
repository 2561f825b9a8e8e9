#include "zeichnung/zeichnung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

// Sums of a few centimetres; exact up to the last place.
constexpr double rundung = 1e-12;

Linienzug strecke(Zeichenpunkt a, Zeichenpunkt b) {
    return {{a, b}, false, Strich{}, std::nullopt};
}

Text text(Zeichenpunkt ort, std::string inhalt) {
    Text t;
    t.ort = ort;
    t.text = std::move(inhalt);
    return t;
}

// A text whose ascent is 0.3 cm, descent 0.1 cm and advance 2 cm, placed at (5, 7).
TEST(Grundlinienanfang, FollowsTheAnchorAndTheLineOffset) {
    const Textmass mass{0.35, 0.3, 0.1, 2.0};
    struct Fall {
        const char* name;
        Anker anker;
        double zeilenversatz;
        Zeichenpunkt soll;
    };
    const Fall faelle[] = {
        {"top left: the ascent line through ort", Anker::obenLinks, 0, {5, 7.3}},
        {"baseline through ort", Anker::grundlinie, 0, {5, 7}},
        {"centre: half the advance, halfway between ascent and descent", Anker::mitte, 0, {4, 7.1}},
        {"second line of a label, 0.65 below", Anker::mitte, 0.65, {4, 7.75}},
        {"a line above ort", Anker::obenLinks, -0.65, {5, 6.65}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Text t = text({5, 7}, "x");
        t.anker = fall.anker;
        t.zeilenversatz = fall.zeilenversatz;
        const Zeichenpunkt ist = grundlinienanfang(t, mass);
        EXPECT_NEAR(ist.x, fall.soll.x, rundung);
        EXPECT_NEAR(ist.y, fall.soll.y, rundung);
    }
}

// Adding a part keeps one group per name, in the order the names first came.
TEST(Zeichnung, FuegeHinzuMergesGroupsOfTheSameName) {
    Zeichnung ziel{Einheit::zentimeter, {}};
    ebene(ziel, "Schnittlinie").elemente.emplace_back(strecke({0, 0}, {1, 0}));
    Zeichnung teil{Einheit::zentimeter, {}};
    ebene(teil, "Marken").elemente.emplace_back(strecke({0, 1}, {1, 1}));
    ebene(teil, "Schnittlinie").elemente.emplace_back(strecke({0, 2}, {1, 2}));
    Gruppe flaeche{"ring1-segment01-radial", {strecke({0, 3}, {1, 3})}, {}};
    ebene(teil, "Schnittlinie").gruppen.push_back(flaeche);
    fuegeHinzu(ziel, teil);
    fuegeHinzu(ziel, teil);

    ASSERT_EQ(ziel.inhalt.gruppen.size(), 2u);
    const Gruppe& schnitt = ziel.inhalt.gruppen[0];
    EXPECT_EQ(schnitt.name, "Schnittlinie");
    EXPECT_EQ(schnitt.elemente.size(), 3u);
    ASSERT_EQ(schnitt.gruppen.size(), 1u) << "the nested group merged too";
    EXPECT_EQ(schnitt.gruppen[0].elemente.size(), 2u);
    EXPECT_EQ(ziel.inhalt.gruppen[1].name, "Marken");
    EXPECT_EQ(ziel.inhalt.gruppen[1].elemente.size(), 2u);
}

// Turning moves the points about the origin, clockwise on a drawing whose y grows downwards,
// and keeps a text's line offset, so that a label's lines stay stacked upright.
TEST(Zeichnung, DreheUndVerschiebe) {
    Zeichnung z{Einheit::zentimeter, {}};
    z.inhalt.elemente.emplace_back(strecke({1, 0}, {0, 2}));
    Text t = text({3, 0}, "Ring 1");
    t.zeilenversatz = 0.65;
    ebene(z, "Beschriftung").elemente.emplace_back(t);
    drehe(z, 90);
    verschiebe(z, 10, 20);
    const auto& l = std::get<Linienzug>(z.inhalt.elemente[0]);
    EXPECT_NEAR(l.punkte[0].x, 10, rundung);
    EXPECT_NEAR(l.punkte[0].y, 21, rundung);
    EXPECT_NEAR(l.punkte[1].x, 8, rundung);
    EXPECT_NEAR(l.punkte[1].y, 20, rundung);
    const auto& gedrehterText = std::get<Text>(z.inhalt.gruppen[0].elemente[0]);
    EXPECT_NEAR(gedrehterText.ort.x, 10, rundung);
    EXPECT_NEAR(gedrehterText.ort.y, 23, rundung);
    EXPECT_EQ(gedrehterText.zeilenversatz, 0.65);
}

// What a tile keeps of a drawing: its pieces of every line, the texts it is given, counted in
// painting order through the groups.
TEST(Zeichnung, UmgeformtKeepsGroupsAndCountsTextsInPaintingOrder) {
    Zeichnung z{Einheit::pixel, {}};
    z.inhalt.elemente.emplace_back(text({0, 0}, "null"));
    Gruppe& g = ebene(z, "Beschriftung");
    g.elemente.emplace_back(text({0, 0}, "eins"));
    g.elemente.emplace_back(strecke({0, 0}, {4, 0}));
    g.gruppen.push_back({"innen", {text({0, 0}, "zwei")}, {}});

    const Zeichnung teil = umgeformt(
        z,
        [](const Linienzug& l) {
            return std::vector<Linienzug>{strecke(l.punkte[0], {2, 0}), strecke({3, 0}, {4, 0})};
        },
        [](const Text&, std::size_t nummer) { return nummer != 1; });
    EXPECT_EQ(teil.einheit, Einheit::pixel);
    std::vector<std::string> texte;
    fuerJedenText(teil, [&](const Text& t) { texte.push_back(t.text); });
    EXPECT_EQ(texte, (std::vector<std::string>{"null", "zwei"}));
    std::size_t linien = 0;
    fuerJedenLinienzug(teil, [&](const Linienzug&) { ++linien; });
    EXPECT_EQ(linien, 2u);
    EXPECT_EQ(teil.inhalt.gruppen.at(0).gruppen.at(0).name, "innen");
}

// The extent takes every finite point and every text's box, from its ascent to its descent.
TEST(Zeichnung, UmfangAusPunktenUndTextkaesten) {
    Zeichnung z{Einheit::pixel, {}};
    EXPECT_EQ(umfang(z, {}), std::nullopt);
    z.inhalt.elemente.emplace_back(strecke({10, 10}, {20, 30}));
    z.inhalt.elemente.emplace_back(strecke({NAN, 0}, {1000, 1000}));
    Text t = text({-5, 40}, "abc");
    z.inhalt.elemente.emplace_back(t);
    const Textmesser messer = [](const Text&) { return Textmass{10, 8, 3, 30}; };
    const auto u = umfang(z, messer);
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(*u, (Rechteck{-5, 10, 30, 41})) << "the line with no finite end counts for nothing";
}

TEST(Strichmuster, InZentimeternUndInPixelnBei96DpI) {
    EXPECT_TRUE(strichmuster(Linienart::durchgezogen, Einheit::zentimeter).empty());
    EXPECT_EQ(strichmuster(Linienart::gestrichelt, Einheit::zentimeter),
              (std::vector<double>{0.4, 0.2}));
    const std::vector<double> pixel = strichmuster(Linienart::gestrichelt, Einheit::pixel);
    ASSERT_EQ(pixel.size(), 2u);
    EXPECT_NEAR(pixel[0], 0.4 / 2.54 * 96, 1e-9);
}

} // namespace
} // namespace rosette
