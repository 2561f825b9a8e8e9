/*
 * Checks that sheets carry a closed 5 cm square with its captions, and that what is drawn stays
 * inside the printable area. One helper examines a single sheet; the tests feed it the sheets made
 * for several paper setups, and the canvas as well.
 */
#include "bogen/bogen.h"

#include "stuetze/testgeometrie.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace rosette
