/*
 * Checks how light a colour looks, the greys derived from that, and the warnings for neighbouring
 * faces whose lightness is too close. The first tests compare helligkeit with known values and
 * then use it to judge grauVon and inGrau. The contrast test colours ring 1 through Kontrastfall
 * and changes its radial fabric step by step, so its later expectations depend on the changes
 * before them.
 */
#include "entwurf/helligkeit.h"
#include "entwurf/kontrast.h"
#include "rosette/rosette.h"

#include <gtest/gtest.h>

#include <set>

namespace rosette {
namespace {

// Published CIE L* of sRGB colours (D65), to two decimals.
constexpr double lTabelle = 0.01;
// One step of an sRGB grey changes L* by at most 0.5 near black.
constexpr double grauschritt = 0.5;

TEST(Helligkeit, BekannteFarbenHabenIhrL) {
    // The last row by hand: 1 / 255 / 12.92 = 0.000304 as linear light, times 903.3 gives 0.27.
    const struct {
        const char* name;
        Farbe farbe;
        double l;
    } faelle[] = {
        {"Weiß", {255, 255, 255}, 100.0},  {"Schwarz", {0, 0, 0}, 0.0},
        {"Rot", {255, 0, 0}, 53.24},       {"Grün", {0, 255, 0}, 87.73},
        {"Blau", {0, 0, 255}, 32.30},      {"Mittelgrau #777777", {119, 119, 119}, 50.03},
        {"fast Schwarz", {1, 1, 1}, 0.27}, // on the curve's straight part
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_NEAR(helligkeit(fall.farbe), fall.l, lTabelle);
    }
}

TEST(Helligkeit, DasGrauHatDieHelligkeitDerFarbe) {
    for (const Stoff& stoff : standardstoffe()) {
        SCOPED_TRACE(stoff.name);
        const Farbe grau = grauVon(stoff.farbe);
        EXPECT_EQ(grau.rot, grau.gruen);
        EXPECT_EQ(grau.gruen, grau.blau);
        EXPECT_NEAR(helligkeit(grau), helligkeit(stoff.farbe), grauschritt);
        // A grey is its own grey, so converting twice changes nothing further.
        EXPECT_EQ(grauVon(grau), grau);
    }
    const std::vector<Stoff> grau = inGrau(standardstoffe());
    // Number, order and names must survive, because a colouring refers to fabrics by their index
    // in this list.
    ASSERT_EQ(grau.size(), standardstoffe().size());
    EXPECT_EQ(grau[3].name, standardstoffe()[3].name);
    EXPECT_EQ(grau[3].farbe, grauVon(standardstoffe()[3].farbe));
}

// Red (L* 53.24) beside mid grey (50.03) in ring 1: 3.2 apart.
struct Kontrastfall {
    std::vector<Stoff> stoffe = {{"Rot", {255, 0, 0}, std::nullopt},
                                 {"Grau", {119, 119, 119}, std::nullopt},
                                 {"Schwarz", {0, 0, 0}, std::nullopt}};
    GrundrissWerte werte = berechneRosette(Eingabedaten{}).grundriss;
    // Computed from werte, so it has to be declared after it.
    std::vector<Flaeche> flaechen = grundrissFlaechen(werte);
    std::vector<Kontrastwarnung> warnungen(const Faerbung& f, double stufe) const {
        return kontrastwarnungen({werte, flaechen, stoffe, f}, stufe);
    }
};

TEST(Kontrast, NachbarnMitZuAehnlicherHelligkeitWerdenGenannt) {
    const Kontrastfall fall;
    Faerbung f;
    f[1][Flaechenart::tangential] = {0};
    f[1][Flaechenart::radial] = {1};
    const auto warnungen = fall.warnungen(f, 10);
    ASSERT_FALSE(warnungen.empty());
    std::set<int> tangentiale;
    for (const Kontrastwarnung& w : warnungen) {
        EXPECT_EQ(w.a.ring, 1);
        EXPECT_EQ(w.b.ring, 1);
        EXPECT_NE(w.a.art, w.b.art);
        // 53.24 - 50.03 = 3.21; the tolerance is doubled because both values may be off by one
        // table step.
        EXPECT_NEAR(w.unterschied, 53.24 - 50.03, 2 * lTabelle);
        // A warning may name the two faces in either order, so the tangential one is looked up
        // first.
        const Flaechenort& t = w.a.art == Flaechenart::tangential ? w.a : w.b;
        EXPECT_EQ(w.a.art == Flaechenart::tangential ? w.stoffA : w.stoffB, 0);
        tangentiale.insert(t.segment);
    }
    EXPECT_EQ(warnungstext(warnungen.front(), fall.stoffe),
              "Ring 1, Segment " + std::to_string(warnungen.front().a.segment) +
                  " tangential / Ring 1, Segment " + std::to_string(warnungen.front().b.segment) +
                  " radial: „Rot“ und „Grau“, Helligkeit 53 und 50");
    // Every tangential face of ring 1 meets a radial face.
    EXPECT_EQ(tangentiale, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // A smaller step, a contrast that is enough, one fabric, or an uncoloured neighbour: none.
    EXPECT_TRUE(fall.warnungen(f, 3).empty());
    f[1][Flaechenart::radial] = {2};
    EXPECT_TRUE(fall.warnungen(f, 10).empty());
    // The same fabric on both sides has a difference of 0, below the step of 10, and must still
    // give no warning.
    f[1][Flaechenart::radial] = {0};
    EXPECT_TRUE(fall.warnungen(f, 10).empty());
    f[1].erase(Flaechenart::radial);
    EXPECT_TRUE(fall.warnungen(f, 10).empty());
}

} // namespace
} // namespace rosette
