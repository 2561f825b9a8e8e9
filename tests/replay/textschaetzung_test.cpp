// The core lays texts out by an estimate of their size, as it cannot ask a font. Held against
// the fonts the texts are set in, the estimate must never be smaller (a text that fits by the
// estimate fits on paper and on screen), and not so much larger that labels leave pieces that
// could hold them.

#include "bogen/bogen.h"
#include "replay/schriftrollen.h"
#include "rosette/grundriss_nummern.h"
#include "stuetze/testgeometrie.h"
#include "ui/schriften.h"
#include "zeichnung/textschaetzung.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

// Liberation Sans has Arial's widths to the unit; what is left is rounding in the face's
// hinting-free metrics and the estimate's margin for bold.
constexpr double hoechstensBreiter = 1.2;

std::vector<Text> texteDerBoegen() {
    std::vector<Text> alle;
    for (const Eingabedaten& d : {Eingabedaten{}, Eingabedaten{60, 10, 5, 15, 35, 35},
                                  Eingabedaten{15, 10, 1, 3, 15, 15}}) {
        for (const Blatt& b : testgeometrie::bogen(d, {})) {
            const std::vector<Text> texte = testgeometrie::alleTexte(b.zeichnung);
            alle.insert(alle.end(), texte.begin(), texte.end());
        }
    }
    return alle;
}

TEST(Textschaetzung, NeverNarrowerThanTheSheetsFaceSetsIt) {
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")));
    const Textmesser messer = svgTextmesser(fensterschrift());
    double groessterAnteil = 0;
    for (const Text& t : texteDerBoegen()) {
        SCOPED_TRACE(t.text);
        const Textmass gesetzt = messer(t);
        const Textmass geschaetzt = geschaetztesTextmass(t);
        EXPECT_GE(geschaetzt.breite, gesetzt.breite);
        EXPECT_GE(geschaetzt.oberlaenge + geschaetzt.unterlaenge,
                  gesetzt.oberlaenge + gesetzt.unterlaenge - 1e-9);
        if (t.text.size() > 3) {
            EXPECT_LE(geschaetzt.breite, hoechstensBreiter * gesetzt.breite);
        }
        groessterAnteil = std::max(groessterAnteil, geschaetzt.breite / gesetzt.breite);
    }
    RecordProperty("groessterAnteil", std::to_string(groessterAnteil));
}

// The plan's numbers are set in the window's font, narrowed to 95 %.
TEST(Textschaetzung, NeverNarrowerThanTheWindowSetsThePlansNumbers) {
    const Textmesser messer = svgTextmesser(fensterschrift());
    const Zeichnung nummern =
        grundrissnummern(berechneRosette(Eingabedaten{60, 10, 5, 15, 35, 35}));
    int gezaehlt = 0;
    fuerJedenText(nummern, [&](const Text& t) {
        SCOPED_TRACE(t.text);
        EXPECT_GE(geschaetztesTextmass(t).breite, messer(t).breite);
        ++gezaehlt;
    });
    // Ten rings leave room clear of the plan's edges for some fifty numbers, one and two digits.
    EXPECT_GT(gezaehlt, 40) << gezaehlt;
}

} // namespace
} // namespace rosette::test
