#include "schablonen/schablonenuebersicht.h"

#include "eingabe/eingabepruefung.h"
#include "eingabe/ringteilung.h"
#include "stuetze/testgeometrie.h"

#include "stuetze/textkollision.h"

#include <gtest/gtest.h>

#include <map>

namespace rosette {
namespace {

using testgeometrie::liegtIm;
using testgeometrie::liegtImPolygon;

// A font of the window's size stands in for the toolkit's: every character as wide as a
// digit, so the long size labels take their real room.
constexpr double zeichenbreite = 7;
constexpr double oberlaenge = 10;
constexpr double unterlaenge = 3;
constexpr double zeilenhoehe = oberlaenge + unterlaenge;

std::size_t zeichen(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

const Textmesser messer = [](const Text& t) {
    return Textmass{zeilenhoehe, oberlaenge, unterlaenge,
                    zeichenbreite * static_cast<double>(zeichen(t.text))};
};
// Pixels are compared after a few multiplications and additions of doubles.
constexpr double pixeltoleranz = 1e-9;

std::vector<Schablone> schablonen(const Eingabedaten& d) {
    return berechneSchablonen(d, ringteilung(d));
}

struct Fall {
    const char* name;
    Eingabedaten daten;
};

// The defaults, faces that fall towards the rim (the inner templates taller than the outer),
// the largest and the smallest rosette, and a fractional ring count.
const Fall faelle[] = {
    {"Standard", {60, 3, 5, 15, 35, 35}},           {"hM > hA", {60, 3, 20, 3, 45, 45}},
    {"500 cm, 10 Ringe", {500, 10, 1, 75, 15, 45}}, {"15 cm, 10 Ringe", {15, 10, 20, 3, 45, 15}},
    {"3,6 Ringe", {60, 3.6, 5, 15, 35, 35}},
};

struct Sicht {
    double breite;
    double hoehe;
    bool raumFuerBeschriftung; // false: too small for ten headings, which may meet there
};

const Sicht sichten[] = {
    {900, 650, true}, {400, 900, true}, {1600, 300, true}, {320, 240, true}, {250, 250, false}};

// The outline of each ring, in painting order: the only closed line with a stroke.
std::vector<testgeometrie::Polygon> umrisse(const Zeichnung& z) {
    std::vector<testgeometrie::Polygon> u;
    fuerJedenLinienzug(z, [&](const Linienzug& l) {
        if (l.geschlossen && l.strich) {
            u.push_back(l.punkte);
        }
    });
    return u;
}

Rechteck rahmen(const testgeometrie::Polygon& p) {
    double links = p[0].x, rechts = links, oben = p[0].y, unten = oben;
    for (const Zeichenpunkt& q : p) {
        links = std::min(links, q.x);
        rechts = std::max(rechts, q.x);
        oben = std::min(oben, q.y);
        unten = std::max(unten, q.y);
    }
    return {links, oben, rechts - links, unten - oben};
}

const Gruppe* gruppe(const Zeichnung& z, const std::string& name) {
    for (const Gruppe& g : z.inhalt.gruppen) {
        if (g.name == name) {
            return &g;
        }
    }
    return nullptr;
}

bool ueberlappen(const Rechteck& a, const Rechteck& b) {
    return a.links < b.rechts() && b.links < a.rechts() && a.oben < b.unten() && b.oben < a.unten();
}

// The box a text takes, by its anchor.
Rechteck kasten(const Text& t) {
    const Textmass m = messer(t);
    const Zeichenpunkt anfang = grundlinienanfang(t, m);
    return {anfang.x, anfang.y - m.oberlaenge, m.breite, m.oberlaenge + m.unterlaenge};
}

// Each ring's two heading lines, taken together, stand clear of every other heading and of
// every other template's outline.
void pruefeKoepfe(const Zeichnung& z, const std::vector<std::pair<std::string, Rechteck>>& ringe) {
    const auto u = umrisse(z);
    std::vector<Rechteck> koepfe;
    for (const auto& [name, ring] : ringe) {
        const Gruppe* g = gruppe(z, name);
        Rechteck kopf = ring;
        for (const Element& e : g->elemente) {
            const auto* t = std::get_if<Text>(&e);
            if (t != nullptr && t->text.find(" cm") != std::string::npos) {
                const Rechteck mass = kasten(*t);
                kopf.breite = std::max(kopf.breite, mass.breite);
                kopf.hoehe = mass.unten() - kopf.oben;
            }
        }
        koepfe.push_back(kopf);
    }
    for (std::size_t i = 0; i < koepfe.size(); ++i) {
        SCOPED_TRACE(ringe[i].first);
        for (std::size_t j = 0; j < koepfe.size(); ++j) {
            if (i != j) {
                EXPECT_FALSE(ueberlappen(koepfe[i], koepfe[j])) << ringe[j].first;
                EXPECT_FALSE(ueberlappen(koepfe[i], rahmen(u[j]))) << ringe[j].first;
            }
        }
    }
}

// Fitted, every template stands whole in the view, none on another, all at one scale and
// with their corners where the template has them.
TEST(Schablonenuebersicht, FittedEveryTemplateStandsWholeInTheViewAtOneScale) {
    for (const Fall& f : faelle) {
        for (const Sicht& s : sichten) {
            SCOPED_TRACE(std::string(f.name) + " in " + std::to_string(s.breite) + " x " +
                         std::to_string(s.hoehe));
            const std::vector<Schablone> t = schablonen(f.daten);
            const Uebersichtsansicht v = eingepassteAnsicht(t, s.breite, s.hoehe, messer);
            const Zeichnung z = schablonenuebersicht(t, v, messer);
            const auto u = umrisse(z);
            ASSERT_EQ(u.size(), t.size());
            std::vector<std::pair<std::string, Rechteck>> koepfe;
            fuerJedenText(z, [&](const Text& text) {
                const Rechteck r = kasten(text);
                EXPECT_TRUE(!s.raumFuerBeschriftung ||
                            (liegtIm({r.links, r.oben}, {0, 0, s.breite, s.hoehe}) &&
                             liegtIm({r.rechts(), r.unten()}, {0, 0, s.breite, s.hoehe})))
                    << text.text;
                if (text.rolle == Schriftrolle::fensterFett) {
                    koepfe.emplace_back(text.text, r);
                }
            });
            if (s.raumFuerBeschriftung) {
                pruefeKoepfe(z, koepfe);
            }
            for (std::size_t i = 0; i < u.size(); ++i) {
                for (const Zeichenpunkt& p : u[i]) {
                    EXPECT_TRUE(liegtIm(p, {0, 0, s.breite, s.hoehe}));
                }
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(ueberlappen(rahmen(u[i]), rahmen(u[j])));
                }
                // Corner k lies as far from corner 1 as on the template, at the one scale.
                for (int k = 2; k <= 6; ++k) {
                    const auto ki = static_cast<std::size_t>(k - 1);
                    EXPECT_NEAR(u[i][ki].x - u[i][0].x,
                                v.massstab * (t[i].ecke(k).x - t[i].ecke(1).x), pixeltoleranz);
                    EXPECT_NEAR(u[i][ki].y - u[i][0].y,
                                -v.massstab * (t[i].ecke(k).y - t[i].ecke(1).y), pixeltoleranz);
                }
            }
        }
    }
}

// Each template carries its ring above it and its six corner numbers beside their corners,
// off the template, nearer their own corner than the template's height.
TEST(Schablonenuebersicht, EveryTemplateCarriesItsRingAndItsCornerNumbers) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<Schablone> t = schablonen(f.daten);
        const Zeichnung z =
            schablonenuebersicht(t, eingepassteAnsicht(t, 900, 650, messer), messer);
        const auto u = umrisse(z);
        for (std::size_t i = 0; i < t.size(); ++i) {
            const Gruppe* g = gruppe(z, "Ring " + std::to_string(i + 1));
            ASSERT_NE(g, nullptr);
            std::map<std::string, Zeichenpunkt> texte;
            for (const Element& e : g->elemente) {
                if (const auto* text = std::get_if<Text>(&e)) {
                    texte[text->text] = text->ort;
                }
            }
            ASSERT_EQ(texte.count("Ring " + std::to_string(i + 1)), 1u);
            EXPECT_LT(texte["Ring " + std::to_string(i + 1)].y, rahmen(u[i]).oben);
            for (int k = 1; k <= 6; ++k) {
                SCOPED_TRACE(k);
                ASSERT_EQ(texte.count(std::to_string(k)), 1u);
                const Zeichenpunkt nummer = texte[std::to_string(k)];
                EXPECT_FALSE(liegtImPolygon(nummer, u[i]));
                EXPECT_LT(testgeometrie::abstand(nummer, u[i][static_cast<std::size_t>(k - 1)]),
                          zeilenhoehe);
            }
        }
    }
}

// The size label of ring 1 with the defaults: its corners lie at x from -11.06 to 12.76 cm and
// at y from 0 down to the drop that puts corner 2 131.05 pixels below corner 4 at a scale of
// 21.762 pixels to the centimetre in the window's drawing, 13.10 cm.
TEST(Schablonenuebersicht, TheSizeLabelGivesWidthAndHeightInCentimetres) {
    const std::vector<Schablone> t = schablonen(Eingabedaten{});
    const Zeichnung z = schablonenuebersicht(t, eingepassteAnsicht(t, 900, 650, messer), messer);
    std::vector<std::string> texte;
    fuerJedenText(z, [&](const Text& text) { texte.push_back(text.text); });
    EXPECT_NE(std::find(texte.begin(), texte.end(), "23,8 × 13,1 cm"), texte.end());
}

Zeichenpunkt ecke3VonRing2(const std::vector<Schablone>& t, const Uebersichtsansicht& v) {
    return umrisse(schablonenuebersicht(t, v, messer))[1][2];
}

TEST(Schablonenuebersicht, ZoomKeepsThePointUnderTheCursorAndStaysWithinItsBounds) {
    const std::vector<Schablone> t = schablonen(Eingabedaten{60, 3, 20, 3, 45, 45});
    const Uebersichtsansicht v = eingepassteAnsicht(t, 900, 650, messer);
    const Zeichenpunkt um = ecke3VonRing2(t, v);
    const Uebersichtsansicht naeher = gezoomt(v, um, 4);
    for (const double faktor : {1.25, 0.8, 10.0}) {
        SCOPED_TRACE(faktor);
        const Uebersichtsansicht n = gezoomt(naeher, um, faktor);
        EXPECT_NEAR(n.massstab, naeher.massstab * faktor, pixeltoleranz);
        const Zeichenpunkt danach = ecke3VonRing2(t, n);
        EXPECT_NEAR(danach.x, um.x, pixeltoleranz);
        EXPECT_NEAR(danach.y, um.y, pixeltoleranz);
    }
    EXPECT_DOUBLE_EQ(gezoomt(v, um, 1000).massstab, groessterZoom * v.massstab);
    EXPECT_DOUBLE_EQ(gezoomt(v, um, 0.001).massstab, kleinsterZoom * v.massstab);
    EXPECT_DOUBLE_EQ(gezoomt(gezoomt(v, um, 3), um, 1 / 3.0).massstab, v.massstab);
    const Uebersichtsansicht grenze = gezoomt(v, um, 1000);
    EXPECT_NEAR(ecke3VonRing2(t, grenze).x, um.x, 1e-6) << "the bound keeps the point too";
}

TEST(Schablonenuebersicht, PanningMovesEveryPointByTheSameAmount) {
    const std::vector<Schablone> t = schablonen(Eingabedaten{});
    const Uebersichtsansicht v = eingepassteAnsicht(t, 900, 650, messer);
    const auto vorher = umrisse(schablonenuebersicht(t, v, messer));
    const auto nachher = umrisse(schablonenuebersicht(t, verschoben(v, 30, -12.5), messer));
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        for (std::size_t k = 0; k < vorher[i].size(); ++k) {
            EXPECT_NEAR(nachher[i][k].x, vorher[i][k].x + 30, pixeltoleranz);
            EXPECT_NEAR(nachher[i][k].y, vorher[i][k].y - 12.5, pixeltoleranz);
        }
    }
}

// A wide view takes the templates in one row, a tall one in one column.
TEST(Schablonenuebersicht, TheColumnsFollowTheViewsShape) {
    const std::vector<Schablone> t = schablonen(Eingabedaten{60, 3, 20, 3, 45, 45});
    EXPECT_EQ(eingepassteAnsicht(t, 3000, 300, messer).spalten, 3);
    EXPECT_EQ(eingepassteAnsicht(t, 300, 3000, messer).spalten, 1);
}

TEST(Schablonenuebersicht, WithoutTemplatesTheViewIsEmptyAndAHintStandsInItsMiddle) {
    EXPECT_TRUE(umrisse(schablonenuebersicht({}, eingepassteAnsicht({}, 900, 650, messer), messer))
                    .empty());
    const Zeichnung h = uebersichtshinweis("unzulässige Anzahl Ringe", 900, 650);
    std::vector<Text> texte;
    fuerJedenText(h, [&](const Text& text) { texte.push_back(text); });
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, "unzulässige Anzahl Ringe");
    EXPECT_EQ(texte[0].ort, (Zeichenpunkt{450, 325}));
    EXPECT_EQ(texte[0].anker, Anker::mitte);
}

// The overview as a picture of it shows it: no text over another text or over a line, read
// from the drawing alone, fitted and zoomed in.
TEST(Schablonenuebersicht, KeinTextUeberEinemTextOderEinerLinie) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<Schablone> t = schablonen(f.daten);
        const Uebersichtsansicht v = eingepassteAnsicht(t, 900, 650, messer);
        for (const double zoom : {1.0, 4.0}) {
            SCOPED_TRACE(zoom);
            const Zeichnung z = schablonenuebersicht(t, gezoomt(v, {450, 325}, zoom), messer);
            for (const std::string& k : kollision::kollisionen(z)) {
                ADD_FAILURE() << k;
            }
        }
    }
}

} // namespace
} // namespace rosette
