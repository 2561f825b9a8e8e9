// The one view transform of the views that zoom and pan: pixels and plane points, zoom about a
// point, fitting, moving, and a drawing shown through it.
#include "zeichnung/ausschnitt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

// Far below a pixel, far above what a few multiplications round.
constexpr double genau = 1e-9;

void erwarteNahe(Zeichenpunkt ist, Zeichenpunkt soll) {
    EXPECT_NEAR(ist.x, soll.x, genau);
    EXPECT_NEAR(ist.y, soll.y, genau);
}

TEST(Ausschnitt, PixelUndEbenenpunktGehenHinUndZurueck) {
    const Ausschnitt a{2.5, {100, -40}};
    erwarteNahe(imBild(a, {10, 20}), {125, 10});
    erwarteNahe(inEbene(a, {125, 10}), {10, 20});
    for (const Zeichenpunkt p :
         {Zeichenpunkt{0, 0}, Zeichenpunkt{-7.25, 3}, Zeichenpunkt{1e3, 1e-3}}) {
        erwarteNahe(inEbene(a, imBild(a, p)), p);
    }
}

// The point under the pointer stays under it, for zooming in and out, also where a bound stops
// the zoom short of the factor asked for.
TEST(Ausschnitt, ZoomUmEinenPunktHaeltIhnFest) {
    const Zoomgrenzen grenzen{1, 8};
    const struct {
        const char* name;
        Ausschnitt vorher;
        Zeichenpunkt um;
        double faktor;
        double massstab;
    } faelle[] = {
        {"hinein", {2, {50, 60}}, {300, 200}, 1.25, 2.5},
        {"hinaus", {4, {-500, 10}}, {12, 700}, 0.5, 2},
        {"an der oberen Grenze", {6, {0, 0}}, {640, 480}, 4, 8},
        {"an der unteren Grenze", {1.5, {20, 30}}, {100, 100}, 0.1, 1},
        {"in der Ecke", {3, {7, 9}}, {0, 0}, 2, 6},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Zeichenpunkt darunter = inEbene(fall.vorher, fall.um);
        const Ausschnitt nachher = gezoomt(fall.vorher, fall.um, fall.faktor, grenzen);
        EXPECT_NEAR(nachher.massstab, fall.massstab, genau);
        erwarteNahe(imBild(nachher, darunter), fall.um);
    }
}

TEST(Ausschnitt, HineinUndWiederHinausFuehrtZurueck) {
    const Ausschnitt a{3, {120, -35}};
    const Zeichenpunkt um{410, 233};
    const Ausschnitt zurueck = gezoomt(gezoomt(a, um, 1.25, {1, 16}), um, 1 / 1.25, {1, 16});
    EXPECT_NEAR(zurueck.massstab, a.massstab, genau);
    erwarteNahe(zurueck.ursprung, a.ursprung);
}

TEST(Ausschnitt, VerschiebenBewegtDieEbeneUmDiePixel) {
    const Ausschnitt a{2, {10, 20}};
    const Ausschnitt b = verschoben(a, 30, -12.5);
    EXPECT_EQ(b.massstab, 2);
    erwarteNahe(imBild(b, {5, 5}), {imBild(a, {5, 5}).x + 30, imBild(a, {5, 5}).y - 12.5});
}

// Fitted, the content is centred, lies within the margins and reaches them on the axis that
// limits it.
TEST(Ausschnitt, EingepasstZeigtAllesMittigImRand) {
    const struct {
        const char* name;
        Rechteck inhalt;
        double breite, hoehe, rand;
        double massstab;
    } faelle[] = {
        {"der Grundriss im Querformat", {225, 75, 450, 450}, 900, 700, 12, 676.0 / 450},
        {"der Grundriss im Hochformat", {225, 75, 450, 450}, 500, 900, 10, 480.0 / 450},
        {"breiter Inhalt", {-10, -2, 20, 4}, 400, 400, 0, 20},
        {"kleines Fenster", {0, 0, 100, 50}, 60, 60, 5, 0.5},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Ausschnitt a = eingepasst(fall.inhalt, fall.breite, fall.hoehe, fall.rand);
        EXPECT_NEAR(a.massstab, fall.massstab, genau);
        const Zeichenpunkt obenLinks = imBild(a, {fall.inhalt.links, fall.inhalt.oben});
        const Zeichenpunkt untenRechts = imBild(a, {fall.inhalt.rechts(), fall.inhalt.unten()});
        EXPECT_NEAR(obenLinks.x + untenRechts.x, fall.breite, genau);
        EXPECT_NEAR(obenLinks.y + untenRechts.y, fall.hoehe, genau);
        EXPECT_GE(obenLinks.x, fall.rand - genau);
        EXPECT_GE(obenLinks.y, fall.rand - genau);
        EXPECT_NEAR(std::min(obenLinks.x, obenLinks.y), fall.rand, genau);
    }
}

// Nothing to fit, or no room left inside the margins: the content's centre in the middle at
// scale 1, and never a scale that is no number.
TEST(Ausschnitt, EingepasstOhneInhaltOderRaumBleibtEndlich) {
    const struct {
        const char* name;
        Rechteck inhalt;
        double breite, hoehe;
    } faelle[] = {
        {"leerer Inhalt", {5, 5, 0, 0}, 800, 600},
        {"ein Strich", {0, 3, 10, 0}, 800, 600},
        {"kein Platz", {0, 0, 10, 10}, 20, 20},
        {"kein Fenster", {0, 0, 10, 10}, 0, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Ausschnitt a = eingepasst(fall.inhalt, fall.breite, fall.hoehe, 12);
        ASSERT_TRUE(std::isfinite(a.massstab) && std::isfinite(a.ursprung.x) &&
                    std::isfinite(a.ursprung.y));
        EXPECT_GT(a.massstab, 0);
        const Zeichenpunkt mitte = imBild(a, {fall.inhalt.links + fall.inhalt.breite / 2,
                                              fall.inhalt.oben + fall.inhalt.hoehe / 2});
        erwarteNahe(mitte, {fall.breite / 2, fall.hoehe / 2});
    }
}

TEST(Ausschnitt, DasRadZoomtJeRasteUmEinViertel) {
    EXPECT_NEAR(radzoom(120), 1.25, genau);
    EXPECT_NEAR(radzoom(-240), 1 / (1.25 * 1.25), genau);
    EXPECT_NEAR(radzoom(60) * radzoom(60), 1.25, genau) << "a touchpad's half step";
    EXPECT_EQ(radzoom(0), 1);
}

// Lines and texts move with the plane; line widths and text sizes stay in pixels.
TEST(Ausschnitt, EineZeichnungImBildBehaeltBreitenUndGroessen) {
    Zeichnung z;
    Linienzug linie{{{0, 0}, {10, 0}}, false, Strich{1.5, Linienart::gestrichelt, {}, {}}, {}};
    z.inhalt.elemente.emplace_back(linie);
    Gruppe flaeche{"ring1", {}, {}};
    flaeche.elemente.emplace_back(
        Text{{4, 4}, "R1", Schriftrolle::fenster, 9, Anker::mitte, 2, {}});
    z.inhalt.gruppen.push_back(flaeche);
    const Ausschnitt a{3, {100, 50}};
    const Zeichnung b = imBild(z, a);
    const auto& l = std::get<Linienzug>(b.inhalt.elemente.at(0));
    erwarteNahe(l.punkte.at(1), {130, 50});
    EXPECT_EQ(l.strich, linie.strich);
    const auto& t = std::get<Text>(b.inhalt.gruppen.at(0).elemente.at(0));
    erwarteNahe(t.ort, {112, 62});
    EXPECT_EQ(t.groesse, 9);
    EXPECT_EQ(t.zeilenversatz, 2);
    EXPECT_EQ(b.inhalt.gruppen.at(0).name, "ring1");
}

} // namespace
} // namespace rosette
