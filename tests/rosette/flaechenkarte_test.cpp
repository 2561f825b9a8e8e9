// Finding the face under a pixel of the window's plan: every face is found at a point inside
// it, named as the seam table numbers it, and nothing off the plan.
#include "rosette/flaechenkarte.h"

#include "grundriss/grundriss_masse.h"
#include "rosette/rosette.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

TEST(Flaechenkarte, JedeFlaecheWirdInIhremInnernGefunden) {
    for (const Feldtexte& texte : {Feldtexte{"60", "03", "05", "15", "35", "35"},
                                   Feldtexte{"100", "10", "20", "75", "45", "15"}}) {
        SCOPED_TRACE(texte[1]);
        const Rosettenergebnis ergebnis = rosetteAus(texte);
        const auto* r = std::get_if<Rosette>(&ergebnis);
        ASSERT_NE(r, nullptr);
        const Flaechenkarte karte(r->grundriss);
        ASSERT_FALSE(karte.flaechen().empty());
        for (const Flaeche& f : karte.flaechen()) {
            const Planpunkt innen = innererPunkt(f.teile.front());
            const auto ort = karte.ortBei(imFenster(r->grundriss, innen));
            ASSERT_TRUE(ort.has_value());
            EXPECT_EQ(*ort, karte.nummern().nahtort(f.ort()));
        }
    }
}

TEST(Flaechenkarte, AusserhalbDesPlansIstKeineFlaeche) {
    const Flaechenkarte karte(berechneRosette(Eingabedaten{}).grundriss);
    // The window's corner, and just outside the outermost circle of 225 pixels.
    for (const Planpunkt p : {Planpunkt{0, 0}, Planpunkt{grundrissMitte.x + 226, grundrissMitte.y},
                              Planpunkt{grundrissMitte.x, grundrissMitte.y - 230}}) {
        EXPECT_FALSE(karte.ortBei(p).has_value()) << p.x << ", " << p.y;
    }
}

// The window's pixels and the plan's centimetres are one transform and its inverse: the outer
// circle of radius R_t reaches 225 pixels from the centre.
TEST(Flaechenkarte, FensterpixelUndPlanpunktGehenHinUndZurueck) {
    const GrundrissWerte werte = berechneRosette(Eingabedaten{}).grundriss;
    const Planpunkt rand = imFenster(werte, {38.6036, 0});
    EXPECT_NEAR(rand.x, grundrissMitte.x + 225, 0.01);
    EXPECT_DOUBLE_EQ(rand.y, grundrissMitte.y);
    const Planpunkt p{-3.25, 12.5};
    const Planpunkt zurueck = imPlan(werte, imFenster(werte, p));
    EXPECT_NEAR(zurueck.x, p.x, 1e-12);
    EXPECT_NEAR(zurueck.y, p.y, 1e-12);
}

} // namespace
} // namespace rosette
