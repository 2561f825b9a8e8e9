/*
 * Builds coloured rosette plans and compares the drawings made from them with figures worked out
 * by hand: fills, legend, names of faces and order of the layers. Tests that draw start from Plan,
 * which computes a rosette and its faces; gefuellt puts a fabric on a range of faces, and
 * Plan::mit bundles plan, faces, palette and colouring for the drawing calls. The resulting
 * Zeichnung is read back by group, polygon or text. A colouring counts fabrics from 0, the
 * palette's names count from 1.
 */
#include "entwurf/faerbungsbild.h"
#include "entwurf/flaechentext.h"

#include "entwurf/fuellen.h"
#include "entwurf/grundrissbild.h"
#include "grundriss/grundriss.h"
#include "grundriss/grundriss_masse.h"
#include "rosette/grundriss_befehl.h"
#include "rosette/rosette.h"
#include "zeichnung/aufzeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rosette {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

// The faces are cut from the drawn circles' chords, so the area they tile is the polygon of
// 90 chords rather than the disc: that is 0.08 % smaller; the faces' own tolerance adds less.
constexpr double flaechentoleranzAnteil = 0.005;

// Members are initialised in the order they stand, and flaechen is computed from rosette, so
// rosette has to come first. Aggregate braces can replace the rosette alone:
// Plan{berechneRosette(d)} still gets the faces that belong to d.
struct Plan {
    Rosette rosette = berechneRosette(Eingabedaten{});
    std::vector<Flaeche> flaechen = grundrissFlaechen(rosette.grundriss);
    std::vector<Stoff> stoffe = standardstoffe();
    Planfaerbung mit(const Faerbung& f) const { return {rosette.grundriss, flaechen, stoffe, f}; }
};

// The shoelace sum, halved; the modulo joins the last corner to the first. The absolute value
// makes the direction of the outline irrelevant, and no points give 0. For the square (0,0),
// (1,0), (1,1), (0,1) the terms are 0, 1, 1, 0, so the area is 1.
double flaecheInhalt(const Linienzug& l) {
    double summe = 0;
    for (std::size_t i = 0; i < l.punkte.size(); ++i) {
        const Zeichenpunkt& a = l.punkte[i];
        const Zeichenpunkt& b = l.punkte[(i + 1) % l.punkte.size()];
        summe += a.x * b.y - b.x * a.y;
    }
    return std::abs(summe) / 2;
}

// Looks among the direct children alone and takes the first of that name, or gives nullptr. The
// pointer leads into the group passed in, so the drawing must outlive it.
const Gruppe* gruppe(const Gruppe& in, const std::string& name) {
    for (const Gruppe& g : in.gruppen) {
        if (g.name == name) {
            return &g;
        }
    }
    return nullptr;
}

TEST(Faerbungsbild, FlaechennamenNennenRingSegmentUndArt) {
    EXPECT_EQ(flaechenname({3, 7, tang}), "ring3-segment07-tangential");
    EXPECT_EQ(flaechenname({10, 60, rad}), "ring10-segment60-radial");
    EXPECT_EQ(flaechenname({1, 1, Flaechenart::grund}), "ring1-segment01-grund");
}

TEST(Faerbungsbild, JedeGefaerbteFlaecheIstEineGruppeGefuellterVieleckeOhneStrich) {
    const Plan plan;
    const Faerbung f = gefuellt({}, {2, 1, tang}, Fuellbereich::ringsum, 4);
    const Zeichnung z = faerbungsebene(plan.mit(f));
    ASSERT_EQ(z.inhalt.gruppen.size(), 1u);
    const Gruppe& ebene = z.inhalt.gruppen.front();
    EXPECT_EQ(ebene.name, "Färbung");
    ASSERT_EQ(ebene.gruppen.size(), 12u);
    for (int j = 1; j <= 12; ++j) {
        const Gruppe* g = gruppe(ebene, flaechenname({2, j, tang}));
        ASSERT_NE(g, nullptr) << j;
        ASSERT_FALSE(g->elemente.empty());
        for (const Element& e : g->elemente) {
            // std::get throws if the element is anything but a polygon, so a stray text in a fill
            // group fails the test too.
            const Linienzug& l = std::get<Linienzug>(e);
            EXPECT_TRUE(l.geschlossen);
            EXPECT_FALSE(l.strich.has_value());
            EXPECT_EQ(l.fuellung, plan.stoffe[4].farbe);
        }
    }
}

// The faces of a ring and the base between them cover its annulus between the plan circles,
// as the window draws them: the fills of a whole ring add up to the drawn annulus.
TEST(Faerbungsbild, EinGanzerRingFuelltSeinenKreisring) {
    for (const Eingabedaten& d : {Eingabedaten{}, Eingabedaten{100, 10, 20, 75, 45, 15}}) {
        const Plan plan{berechneRosette(d)};
        const GrundrissWerte& w = plan.rosette.grundriss;
        for (int ring = 1; ring <= w.ringe; ++ring) {
            SCOPED_TRACE(ring);
            // ganzerRing colours both kinds of face and the base, whichever face is named as the
            // start; without the base the sum would fall short of the annulus.
            const Faerbung f = gefuellt({}, {ring, 1, rad}, Fuellbereich::ganzerRing, 0);
            double gefuellt = 0;
            fuerJedenLinienzug(faerbungsebene(plan.mit(f)),
                               [&](const Linienzug& l) { gefuellt += flaecheInhalt(l); });
            const double aussen = w.massstab * w.ring[ring].planradius;
            const double innen = w.massstab * w.ring[ring - 1].planradius;
            const double kreisring = std::acos(-1.0) * (aussen * aussen - innen * innen);
            // Chords of 4 degrees shrink the outer and the inner polygon by the same factor,
            // 0.06976 / 0.06981 = 0.9992, so the annulus loses 0.08 % as well and stays inside the
            // 0.5 % allowed.
            EXPECT_NEAR(gefuellt, kreisring, kreisring * flaechentoleranzAnteil);
        }
    }
}

TEST(Faerbungsbild, DieFuellungenStehenWoDasFensterDenRingZeichnet) {
    const Plan plan;
    const GrundrissWerte& w = plan.rosette.grundriss;
    const Faerbung f = gefuellt({}, {3, 1, tang}, Fuellbereich::ganzerRing, 0);
    fuerJedenLinienzug(faerbungsebene(plan.mit(f)), [&](const Linienzug& l) {
        for (const Zeichenpunkt& p : l.punkte) {
            const double r = std::hypot(p.x - grundrissMitte.x, p.y - grundrissMitte.y);
            EXPECT_LE(r, w.massstab * w.ring[3].planradius + 1e-6);
            // Each of the 90 chords spans 4 degrees, so its middle lies at cos(2°) = 0.9994 of the
            // radius, the nearest a point on it comes to the centre. The 1e-6 takes up rounding.
            EXPECT_GE(r, w.massstab * w.ring[2].planradius * std::cos(std::acos(-1.0) / 90) -
                             1e-6); // inside a chord of the inner circle
        }
    });
}

TEST(Faerbungsbild, DieLegendeZaehltDieFlaechenJedesStoffs) {
    const Plan plan;
    Faerbung f = gefuellt({}, {1, 1, tang}, Fuellbereich::ringsum, 2);
    // Ring 3 has 18 segments, so every third from 2 gives 2, 5, 8, 11, 14 and 17: six radial
    // faces. The tangential face added next makes seven for fabric 0.
    f = gefuellt(f, {3, 2, rad}, Fuellbereich::jedeDritte, 0);
    f = gefuellt(f, {3, 1, tang}, Fuellbereich::flaeche, 0);
    EXPECT_EQ(stoffzaehlung(plan.mit(f)), (std::map<int, int>{{0, 7}, {2, 6}}));

    const Zeichnung z = legende(plan.mit(f), {20, 300}, 16);
    ASSERT_EQ(z.inhalt.gruppen.size(), 1u);
    EXPECT_EQ(z.inhalt.gruppen.front().name, "Legende");
    std::vector<std::string> zeilen;
    std::vector<double> hoehen;
    fuerJedenText(z, [&](const Text& t) {
        zeilen.push_back(t.text);
        hoehen.push_back(t.ort.y);
    });
    EXPECT_EQ(zeilen,
              (std::vector<std::string>{"Stoffe:", "Stoff 1: 7 Flächen", "Stoff 3: 6 Flächen"}));
    EXPECT_EQ(hoehen, (std::vector<double>{300, 316, 332}));
    std::vector<Farbe> muster;
    // One swatch per fabric and none for the heading. The fill is read without asking whether
    // there is one, so each polygon of the legend must carry it.
    fuerJedenLinienzug(z, [&](const Linienzug& l) { muster.push_back(*l.fuellung); });
    EXPECT_EQ(muster, (std::vector<Farbe>{plan.stoffe[0].farbe, plan.stoffe[2].farbe}));
}

// The base is no face of a template: the legend names it apart, "Grund", and does not count
// it among the faces. In the defaults every ring shows it, 6 + 12 + 18 pieces.
TEST(Faerbungsbild, DieLegendeNenntDenGrund) {
    const Plan plan;
    Faerbung f = gefuellt({}, {1, 1, Flaechenart::grund}, Fuellbereich::ringsum, 1);
    f = gefuellt(f, {2, 1, tang}, Fuellbereich::ganzerRing, 0);
    f = gefuellt(f, {3, 1, Flaechenart::grund}, Fuellbereich::jedeZweite, 0);
    // Ring 2 gives 12 tangential and 12 radial faces, 24 together; base pieces stay out. Fabric 1
    // lies on the base alone, so it has no entry here although grundstoffe names it.
    EXPECT_EQ(stoffzaehlung(plan.mit(f)), (std::map<int, int>{{0, 24}}));
    EXPECT_EQ(grundstoffe(plan.mit(f)), (std::set<int>{0, 1}));
    std::vector<std::string> zeilen;
    fuerJedenText(legende(plan.mit(f), {20, 300}, 16),
                  [&](const Text& t) { zeilen.push_back(t.text); });
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Stoffe:", "Stoff 1: 24 Flächen und Grund",
                                                "Stoff 2: Grund"}));
}

TEST(Faerbungsbild, EineFlaecheHeisstWieDerNutzerSieSieht) {
    EXPECT_EQ(flaechenbeschreibung({2, 7, Flaechenart::grund}),
              "Grund von Ring 2 – der Boden zwischen den Flächen");
    EXPECT_EQ(flaechenbeschreibung({3, 15, tang}), "Ring 3, Segment 15 – tangentiale Fläche");
    EXPECT_EQ(flaechenbeschreibung({10, 60, rad}), "Ring 10, Segment 60 – radiale Fläche");
}

TEST(Faerbungsbild, OhneFarbenBleibtDasBildWieEsIst) {
    const Plan plan;
    const Zeichnung bild = grundrissZeichnung(plan.rosette.grundriss);
    const Faerbung leer;
    EXPECT_EQ(
        unterlegt(bild, faerbungsebene(plan.mit(leer)), legende(plan.mit(leer), {20, 300}, 16)),
        bild);
    // A fabric the palette does not hold colours nothing.
    const Faerbung fremd{{1, {{tang, {40}}}}};
    // The palette's twelve fabrics end at index 11, so 40 must lead to neither a fill nor a line
    // in the legend.
    EXPECT_EQ(
        unterlegt(bild, faerbungsebene(plan.mit(fremd)), legende(plan.mit(fremd), {20, 300}, 16)),
        bild);
}

// Painted in document order, the colours go first, then every line of the plan, then the
// legend.
TEST(Faerbungsbild, FarbenLiegenUnterDenLinien) {
    const Plan plan;
    const Zeichnung bild = grundrissZeichnung(plan.rosette.grundriss);
    const Faerbung f = gefuellt({}, {2, 3, tang}, Fuellbereich::flaeche, 1);
    const Zeichnung z =
        unterlegt(bild, faerbungsebene(plan.mit(f)), legende(plan.mit(f), {20, 300}, 16));
    ASSERT_EQ(z.inhalt.gruppen.size(), 3u);
    EXPECT_EQ(z.inhalt.gruppen[0].name, "Färbung");
    EXPECT_EQ(z.inhalt.gruppen[1].name, "Grundriss");
    EXPECT_EQ(z.inhalt.gruppen[2].name, "Legende");
    EXPECT_TRUE(z.inhalt.elemente.empty());
    EXPECT_EQ(z.inhalt.gruppen[1].elemente, bild.inhalt.elemente);
}

// A picture of a coloured plan leaves out the advice to colour it in "Paint" (and the line the
// window sets below it) and shows the legend in their place; an uncoloured one is the window's
// picture as "Grundriss" draws it, advice and all.
TEST(Grundrissbild, EinGefaerbtesBildRaetNichtMehrZumFaerben) {
    constexpr float zeilenhoehe = 13;
    const Plan p;
    Aufzeichnung aufzeichnung(zeilenhoehe);
    zeichneGrundrissbild(aufzeichnung, p.rosette.grundriss);
    Zeichnung fenster = alsZeichnung(aufzeichnung);
    // The recording holds the four lines of the advice; this fifth is the window's own, so it is
    // added by hand four line heights below their start, 4 * 13 = 52 units.
    fenster.inhalt.elemente.emplace_back(Text{{empfehlungLinks, empfehlungOben + 4 * zeilenhoehe},
                                              "Oder hier per Klick färben.",
                                              Schriftrolle::fensterFett});
    const std::vector<std::string> empfehlung{"E M P F E H L U N G !!", "Dieses Bild ins Programm",
                                              "\"Paint\" übertragen und", "farbig anlegen.",
                                              "Oder hier per Klick färben."};
    const auto texte = [](const Zeichnung& z) {
        std::vector<std::string> t;
        fuerJedenText(z, [&](const Text& x) { t.push_back(x.text); });
        return t;
    };
    EXPECT_EQ(gefaerbtesBild(fenster, p.mit({}), zeilenhoehe), fenster);
    const Zeichnung bild = gefaerbtesBild(
        fenster, p.mit(gefuellt({}, {1, 1, tang}, Fuellbereich::ringsum, 0)), zeilenhoehe);
    const std::vector<std::string> gezeigt = texte(bild);
    for (const std::string& zeile : empfehlung) {
        EXPECT_EQ(std::count(gezeigt.begin(), gezeigt.end(), zeile), 0) << zeile;
    }
    const std::vector<std::string> vorher = texte(fenster);
    // Shows that the advice was there beforehand; otherwise the zero counts above could hold
    // merely because its wording had changed.
    EXPECT_EQ(std::count(vorher.begin(), vorher.end(), "farbig anlegen."), 1);
    bool legendeOben = false;
    fuerJedenText(bild, [&](const Text& t) {
        // Heights grow downwards, so the heading may stand at most one unit below the top of the
        // advice.
        legendeOben = legendeOben || (t.text == "Stoffe:" && t.ort.y <= empfehlungOben + 1);
    });
    EXPECT_TRUE(legendeOben) << "the legend where the advice stood";
}

} // namespace
} // namespace rosette
