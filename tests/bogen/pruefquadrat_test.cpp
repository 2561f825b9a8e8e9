#include "blatt/bogentexte.h"
#include "bogen/bogen.h"
#include "bogen/kachelblaetter.h"
#include "bogen/pruefplatz.h"
#include "bogen/seitenaufteilung.h"
#include "zeichnung/textschaetzung.h"

#include "stuetze/testgeometrie.h"

#include <gtest/gtest.h>

#include <string>

namespace rosette {
namespace {

using namespace testgeometrie;

// The square's corners are sums of the margin and 5 cm: exact up to the last place.
constexpr double rundung = 1e-12;

struct Papierfall {
    const char* name;
    Seite seite;
};

// The last entry has four different margins: left 0.3, top 0.5, right 21.0 - 0.3 - 20.1 = 0.6 and
// bottom 29.7 - 0.5 - 28.5 = 0.7, so mixing up two sides can show.
const Papierfall papiere[] = {
    {"A4 hoch", seite(Papierformat::a4)},
    {"A3 quer", seite(Papierformat::a3, Ausrichtung::querformat)},
    {"Letter hoch, Drucker", seite(Papierformat::usLetter, Ausrichtung::hochformat, 0.42)},
    {"Drucker mit ungleichen Raendern", {21.0, 29.7, {0.3, 0.5, 20.1, 28.5}}},
};

// A failed ASSERT leaves only this helper, so the caller goes on to its next sheet.
void pruefeQuadrat(const Blatt& b) {
    const std::vector<const Linienzug*> q = linien(b, Blattebene::pruefquadrat);
    ASSERT_EQ(q.size(), 1u);
    const Polygon& p = q[0]->punkte;
    ASSERT_TRUE(q[0]->geschlossen);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(q[0]->strich->art, Linienart::durchgezogen);
    // The index wraps, so i = 3 measures the closing side from corner 3 back to corner 0. Equal
    // sides alone would also fit a rhombus, hence the exact comparison of coordinates.
    for (std::size_t i = 0; i < 4; ++i) {
        const Blattpunkt a = p[i];
        const Blattpunkt c = p[(i + 1) % 4];
        EXPECT_NEAR(abstand(a, c), 5.0, rundung);
        EXPECT_TRUE(a.x == c.x || a.y == c.y) << "axis-parallel";
        EXPECT_TRUE(liegtIm(a, b.seite.druckbereich));
    }
    for (const char* text : {"Prüfquadrat", "5 cm × 5 cm",
                             "Mit 100 % (tatsächliche Größe) drucken – das Prüfquadrat muss 5 cm "
                             "messen."}) {
        EXPECT_TRUE(hatText(b, text)) << text;
    }
}

TEST(Pruefquadrat, OnEverySheetInsideThePrintableArea) {
    for (const Papierfall& f : papiere) {
        SCOPED_TRACE(f.name);
        const std::vector<Blatt> blaetter = bogen(Eingabedaten{}, {f.seite, 0.75});
        ASSERT_GE(blaetter.size(), 2u) << "the first sheet and a page of the canvas";
        for (const Blatt& b : blaetter) {
            EXPECT_EQ(b.seite, f.seite);
            pruefeQuadrat(b);
        }
    }
}

// Nothing is drawn where the printer cannot reach.
TEST(Pruefquadrat, EverySheetKeepsToThePrintableArea) {
    for (const Papierfall& f : papiere) {
        SCOPED_TRACE(f.name);
        // The plan view of a centre higher than the rim leans out past its outermost circle.
        for (const Eingabedaten& d :
             {Eingabedaten{100, 10, 20, 75, 45, 15}, Eingabedaten{15, 3, 20, 3, 45, 45}}) {
            for (const Blatt& b : bogen(d, {f.seite, 2})) {
                for (const Linienzug& l : alleLinien(b.zeichnung)) {
                    for (const Blattpunkt& p : l.punkte) {
                        ASSERT_TRUE(liegtIm(p, b.seite.druckbereich, 1e-5));
                    }
                }
                // Only the point a text is placed at is tested, not the extent of its letters.
                for (const Text& t : alleTexte(b.zeichnung)) {
                    ASSERT_TRUE(liegtIm(t.ort, b.seite.druckbereich)) << t.text;
                }
            }
        }
    }
}

TEST(Pruefquadrat, OnTheCanvasToo) {
    pruefeQuadrat(leinwand(Eingabedaten{}));
}

// A cutting or sewing line counts as under the square where a point of it, sampled finer than
// any line is thin, lies inside the square or within a line's width of it.
constexpr double stichprobe = 0.02;
constexpr double linienbreite = 0.05;

bool liegtUnter(const Linienzug& l, const Rechteck& r) {
    const std::size_t n = l.punkte.size();
    for (std::size_t i = 0; i + 1 < n || (l.geschlossen && i < n); ++i) {
        const Blattpunkt a = l.punkte[i];
        const Blattpunkt c = l.punkte[(i + 1) % n];
        const int schritte = 1 + static_cast<int>(abstand(a, c) / stichprobe);
        for (int k = 0; k <= schritte; ++k) {
            const double t = static_cast<double>(k) / schritte;
            const Blattpunkt p{a.x + t * (c.x - a.x), a.y + t * (c.y - a.y)};
            if (p.x > r.links - linienbreite && p.x < r.rechts() + linienbreite &&
                p.y > r.oben - linienbreite && p.y < r.unten() + linienbreite) {
                return true;
            }
        }
    }
    return false;
}

// The pages with a test square (their own, or that of pages without room for it) over a cutting
// or a sewing line.
int seitenMitQuadratUeberLinien(const std::vector<Blatt>& blaetter) {
    int seiten = 0;
    for (const Blatt& b : blaetter) {
        bool bedeckt = false;
        for (const Linienzug* q : linien(b, Blattebene::pruefquadrat)) {
            if (!q->geschlossen) {
                continue;
            }
            const Rechteck quadrat = umgebendesRechteck({q->punkte});
            for (const Blattebene e : {Blattebene::schnittlinie, Blattebene::nahtlinie}) {
                for (const Linienzug* l : linien(b, e)) {
                    bedeckt = bedeckt || liegtUnter(*l, quadrat);
                }
            }
        }
        seiten += bedeckt ? 1 : 0;
    }
    return seiten;
}

// The text that names the canvas pages without room for their square, and the sheet it is on.
struct Nennung {
    const Blatt* blatt = nullptr;
    const Text* text = nullptr;
};

Nennung nennung(const std::vector<Blatt>& blaetter) {
    for (const Blatt& b : blaetter) {
        for (const Text* t : textzeiger(b.zeichnung)) {
            if (t->text.rfind(bogentext::pruefquadratFuer, 0) == 0) {
                return {&b, t};
            }
        }
    }
    return {};
}

std::vector<Rechteck> quadrate(const Blatt& b) {
    std::vector<Rechteck> q;
    for (const Linienzug* l : linien(b, Blattebene::pruefquadrat)) {
        if (l->geschlossen) {
            q.push_back(umgebendesRechteck({l->punkte}));
        }
    }
    return q;
}

// Where canvas pages have no blank paper for their square, the line that names them stands
// beside the square another page carries anyway, on its level: a canvas page's own, or an
// overview sheet's; no second square is drawn and no sheet is added for it.
TEST(Pruefquadrat, PagesWithoutRoomAreNamedBesideAnotherPagesSquare) {
    struct Fall {
        const char* name;
        Eingabedaten daten;
        Seite seite;
    };
    const Seite quer = seite(Papierformat::a4, Ausrichtung::querformat);
    for (const Fall& f : {Fall{"60 3 5 15 35 35 A4 quer", {60, 3, 5, 15, 35, 35}, quer},
                          Fall{"40 4.5 5 15 30 40 A4 quer", {40, 4.5, 5, 15, 30, 40}, quer}}) {
        SCOPED_TRACE(f.name);
        const std::vector<Blatt> blaetter = bogen(f.daten, {f.seite});
        const Nennung n = nennung(blaetter);
        ASSERT_NE(n.blatt, nullptr);
        const std::vector<Rechteck> q = quadrate(*n.blatt);
        ASSERT_EQ(q.size(), 1u);
        const Rechteck kasten = geschaetzterTextkasten(*n.text);
        EXPECT_GT(kasten.links, q[0].rechts());
        EXPECT_GE(kasten.oben, q[0].oben);
        EXPECT_LE(kasten.unten(), q[0].unten());
        for (const Blatt& b : blaetter) {
            EXPECT_LE(quadrate(b).size(), 1u);
            EXPECT_TRUE(b.kachel || hatText(b, bogentext::uebersicht)) << "a sheet of squares";
        }
    }
}

// Only where no overview sheet has blank paper beside its square, nor anywhere for a square
// and the line, a sheet of its own carries them.
TEST(Pruefquadrat, ASheetOfItsOwnOnlyWhereTheOverviewIsFull) {
    const Seite s = seite(Papierformat::a4);
    const Seitenaufteilung aufteilung = teileAuf(s, Masseinheit::zentimeter);
    const Rechteck& feld = aufteilung.feld;
    Blatt frei{s, blattzeichnung(), std::nullopt};
    const Rechteck quadrat = pruefblockImFeld(feld, Masseinheit::zentimeter);
    fuegeHinzu(frei.zeichnung, pruefblock({quadrat.links, quadrat.oben}, Masseinheit::zentimeter));
    Blatt voll = frei;
    for (double y = feld.oben; y <= feld.unten(); y += 0.5) {
        zeichne(voll.zeichnung, Blattebene::schnittlinie,
                blattlinie({{feld.links, y}, {feld.rechts(), y}}, Linienart::durchgezogen, 0.02,
                           false));
    }
    std::vector<Blatt> blaetter{frei};
    EXPECT_EQ(
        setzeFremdePruefquadrate(blaetter, s, aufteilung, {"A2", "B3"}, Masseinheit::zentimeter),
        std::nullopt);
    ASSERT_EQ(blaetter.size(), 1u);
    EXPECT_EQ(nennung(blaetter).text->text, "Für die Seiten ohne Platz dafür: A2, B3");
    blaetter = {voll};
    EXPECT_EQ(setzeFremdePruefquadrate(blaetter, s, aufteilung, {"A2"}, Masseinheit::zentimeter),
              std::optional<std::size_t>{1});
    ASSERT_EQ(blaetter.size(), 2u);
    EXPECT_EQ(nennung(blaetter).blatt, &blaetter[1]);
    EXPECT_EQ(quadrate(blaetter[1]).size(), 1u);
}

// The blank paper a layout is moved by: a page hatched but for a corner 5.5 cm wide at its right
// edge has room for the square alone, none when a printed neighbour's strip takes that edge, and
// none when the drawing moves right on the page and the corner with it.
TEST(Pruefquadrat, BlankPaperForItFollowsTheMoveAndTheStrips) {
    const Kachelmass kachel{19, 27.7, 1};
    Zeichnung z = blattzeichnung();
    for (double y = 0; y <= kachel.hoehe; y += 0.5) {
        const bool ecke = y > 2 && y < 10;
        zeichne(z, Blattebene::schnittlinie,
                blattlinie({{0, y}, {ecke ? 13.5 : kachel.breite, y}}, Linienart::durchgezogen,
                           0.02, false));
    }
    const Pruefplaetze p(z, kachel, Masseinheit::zentimeter);
    EXPECT_EQ(p.seitenOhnePlatz({true}, 1, {0, 0}), 0);
    EXPECT_EQ(p.seitenOhnePlatz({true, true}, 2, {0, 0}), 1);
    EXPECT_EQ(p.seitenOhnePlatz({true}, 1, {2, 0}), 1);
    EXPECT_EQ(p.seitenOhnePlatz({false, true}, 2, {0, 0}), 0) << "the neighbour, blank";
}

class QuadratAufLeeremPapier : public ::testing::TestWithParam<Eingabedaten> {};

// Where no page of the canvas has blank paper for its test square, the square goes on a page of
// its own rather than over a cutting line.
TEST_P(QuadratAufLeeremPapier, NoPageHasItsTestSquareOverALine) {
    const std::vector<Blatt> blaetter = bogen(GetParam(), {});
    EXPECT_EQ(seitenMitQuadratUeberLinien(blaetter), 0);
}

INSTANTIATE_TEST_SUITE_P(Pruefquadrat, QuadratAufLeeremPapier,
                         ::testing::Values(Eingabedaten{60, 3, 5, 15, 35, 35},
                                           Eingabedaten{100, 10, 20, 75, 45, 45},
                                           Eingabedaten{500, 10, 1, 3, 15, 15},
                                           Eingabedaten{15, 10, 1, 75, 15, 45}),
                         [](const auto& info) {
                             const Eingabedaten& d = info.param;
                             return "D" + std::to_string(static_cast<int>(d.durchmesser)) + "N" +
                                    std::to_string(static_cast<int>(d.anzahlRinge)) + "hA" +
                                    std::to_string(static_cast<int>(d.hoeheRand)) + "at" +
                                    std::to_string(static_cast<int>(d.winkelTang));
                         });

} // namespace
} // namespace rosette
