#include "entwurf/stoff.h"

#include <gtest/gtest.h>

#include <set>

namespace rosette {
namespace {

// Sum of the squared differences of the parts: a rough measure of how far apart two colours
// look; 40 is about the least two fabrics of a palette may differ by to be told apart at a
// glance on screen.
constexpr int kleinsterAbstandQuadrat = 40 * 40;

int abstandQuadrat(const Farbe& a, const Farbe& b) {
    const int r = a.rot - b.rot, g = a.gruen - b.gruen, bl = a.blau - b.blau;
    return r * r + g * g + bl * bl;
}

TEST(Stoff, DieStandardpaletteHatZwoelfUnterscheidbareStoffe) {
    const std::vector<Stoff> stoffe = standardstoffe();
    ASSERT_EQ(stoffe.size(), 12u);
    std::set<std::string> namen;
    for (std::size_t i = 0; i < stoffe.size(); ++i) {
        namen.insert(stoffe[i].name);
        EXPECT_GT(abstandQuadrat(stoffe[i].farbe, Farbe{}), kleinsterAbstandQuadrat * 4)
            << stoffe[i].name << " is too close to the black lines";
        for (std::size_t k = 0; k < i; ++k) {
            EXPECT_GT(abstandQuadrat(stoffe[i].farbe, stoffe[k].farbe), kleinsterAbstandQuadrat)
                << stoffe[i].name << " / " << stoffe[k].name;
        }
    }
    EXPECT_EQ(namen.size(), 12u);
    EXPECT_EQ(stoffe.front().name, "Stoff 1");
    EXPECT_EQ(alsHex(stoffe.front().farbe), "#c0392b");
}

TEST(Stoff, EinNeuerStoffBekommtDenErstenFreienNamen) {
    std::vector<Stoff> stoffe = standardstoffe();
    EXPECT_EQ(neuerStoffname(stoffe), "Stoff 13");
    stoffe.erase(stoffe.begin() + 1);
    EXPECT_EQ(neuerStoffname(stoffe), "Stoff 2");
    EXPECT_EQ(neuerStoffname({}), "Stoff 1");
}

TEST(Stoff, FarbenAlsHexHinUndZurueck) {
    const struct {
        const char* text;
        std::optional<Farbe> farbe;
    } faelle[] = {
        {"#c0392b", Farbe{192, 57, 43}},
        {"#FFFFFF", Farbe{255, 255, 255}},
        {"#000000", Farbe{0, 0, 0}},
        {"#0aB1c2", Farbe{10, 177, 194}},
        {"c0392b", std::nullopt},
        {"#c0392", std::nullopt},
        {"#c0392bb", std::nullopt},
        {"#g0392b", std::nullopt},
        {"", std::nullopt},
        {"#-12345", std::nullopt},
        {"# 12345", std::nullopt},
        {"rot", std::nullopt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(farbeAusHex(fall.text), fall.farbe);
    }
    EXPECT_EQ(alsHex({10, 177, 194}), "#0ab1c2");
    EXPECT_EQ(alsHex({-5, 300, 16}), "#00ff10"); // held to the range
}

} // namespace
} // namespace rosette
