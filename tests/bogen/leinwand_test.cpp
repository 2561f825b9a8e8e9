/*
 * Lays out rosettes on one canvas sheet and checks the drawing layer by layer. The cutting layer
 * supplies one outline per ring, and the dashed lines of the sewing layer supply the matching
 * seam. Both lists are read by the same index, so the checks rely on the drawing keeping ring
 * order. The last test covers allowances outside the accepted range.
 */
#include "bogen/bogen.h"
#include "bogen/polygone.h"

#include "stuetze/testgeometrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <string>

namespace rosette {
namespace {

using namespace testgeometrie;

// A translation by sums of a few centimetres costs at most a few units in the last place.
constexpr double rundung = 1e-12;

// Bounding box of the given lines together, taken from their points alone, so stroke width does
// not count.
Rechteck umfang(const std::vector<const Linienzug*>& zuege) {
    std::vector<Polygon> punkte;
    for (const Linienzug* l : zuege) {
        punkte.push_back(l->punkte);
    }
    return umgebendesRechteck(punkte);
}

TEST(Leinwand, AllTemplatesSideBySideInTwoNamedGroups) {
    struct Fall {
        const char* name;
        Eingabedaten daten;
        double nahtzugabe;
    };
    const Fall faelle[] = {{"Standard", Eingabedaten{}, 0.75},
                           {"N 10 ohne Zugabe", Eingabedaten{100, 10, 20, 75, 45, 15}, 0},
                           {"D 500", Eingabedaten{500, 3, 5, 75, 35, 35}, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Blatt b = leinwand(f.daten, f.nahtzugabe);
        const Ringteilung t = ringteilung(f.daten);
        const std::vector<const Linienzug*> schnitt = linien(b, Blattebene::schnittlinie);
        const std::vector<const Linienzug*> naht = linien(b, Blattebene::nahtlinie);
        // An assertion rather than an expectation, because the loop below indexes this list by
        // ring.
        ASSERT_EQ(schnitt.size(), static_cast<std::size_t>(t.ringe));
        std::vector<const Linienzug*> naehte; // a sewing line each, and the fold lines' pieces
        std::copy_if(naht.begin(), naht.end(), std::back_inserter(naehte),
                     [](const Linienzug* l) { return l->strich->art == Linienart::gestrichelt; });
        ASSERT_EQ(naehte.size(), static_cast<std::size_t>(t.ringe));
        // Besides its dashed seam each ring adds at least one more line to this layer, which is
        // why the seams are filtered out first.
        ASSERT_GE(naht.size(), 2u * static_cast<std::size_t>(t.ringe));
        EXPECT_FALSE(b.kachel.has_value());
        EXPECT_EQ(b.seite.druckbereich, (Rechteck{0, 0, b.seite.breite, b.seite.hoehe}));
        // Starting at 0 with a strict comparison also keeps the first template off the left edge
        // of the page.
        double rechtsVorher = 0;
        for (int i = 0; i < t.ringe; ++i) {
            SCOPED_TRACE("ring " + std::to_string(i + 1));
            const Rechteck r = umfang({schnitt[static_cast<std::size_t>(i)]});
            EXPECT_GT(r.links, rechtsVorher) << "templates must not overlap";
            EXPECT_NEAR(r.oben, 1.0, rundung);
            EXPECT_LE(r.rechts(), b.seite.breite);
            EXPECT_LE(r.unten(), b.seite.hoehe);
            rechtsVorher = r.rechts();
            const Linienzug& n = *naehte[static_cast<std::size_t>(i)];
            EXPECT_NEAR(abstand(n.punkte[0], n.punkte[5]), t.breite[1], rundung)
                << "corner 1 to corner 6 is the ring width";
        }
    }
}

TEST(Leinwand, RefusesABadAllowance) {
    const Bogenfehler ausserhalb{"Die Nahtzugabe muss zwischen 0 und 2 cm liegen."};
    const Rosette r = berechneRosette(Eingabedaten{});
    // One value lies above the range and one below it. If a layout were returned instead of an
    // error, std::get would throw and fail the test.
    EXPECT_EQ(std::get<Bogenfehler>(erstelleLeinwand(r, {2.5})), ausserhalb);
    EXPECT_EQ(std::get<Bogenfehler>(erstelleBogen(r, {seite(Papierformat::a4), -1})), ausserhalb);
}

} // namespace
} // namespace rosette
