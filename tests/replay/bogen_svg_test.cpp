/*
 * Renders the canvas for several sets of inputs to SVG, reads that text back, and checks sizes,
 * groups, outlines and labels against the same inputs. Each test builds its own canvas, passes it
 * through blattAlsSvg and leseLeinwand, and looks only at the parsed result, so no state is shared
 * between tests. The canvas is in centimetres and the SVG in millimetres, hence the factor 10 in
 * the expected values.
 */
#include "replay/bogen_svg.h"
#include "stuetze/svg_lesen.h"
#include "stuetze/testgeometrie.h"

#include "blatt/bogentexte.h"
#include "bogen/bogen.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace rosette::test {
namespace {

// The file gives millimetres to four decimals.
constexpr double svgRundung = 1e-4;

double abstand(Blattpunkt a, Blattpunkt b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// "123.4mm" as its number; NaN without the unit.
double millimeter(const QString& laenge) {
    static const QRegularExpression muster(QStringLiteral("^([0-9.]+)mm$"));
    const auto treffer = muster.match(laenge);
    // NaN compares false with everything, so a length without its unit fails the EXPECT_NEAR that
    // uses it instead of passing as zero.
    return treffer.hasMatch() ? treffer.captured(1).toDouble() : NAN;
}

struct Fall {
    const char* name;
    Eingabedaten daten;
    // Expected ring count, written out by hand so the drawing isn't checked against a number taken
    // from its own input.
    int ringe;
};

class BogenSvg : public ::testing::TestWithParam<Fall> {};

TEST_P(BogenSvg, IsInMillimetresWithTheCanvasSize) {
    const Blatt leinwand = testgeometrie::leinwand(GetParam().daten);
    const SvgLeinwand svg = leseLeinwand(blattAlsSvg(leinwand));
    EXPECT_NEAR(millimeter(svg.breite), leinwand.seite.breite * 10, svgRundung);
    EXPECT_NEAR(millimeter(svg.hoehe), leinwand.seite.hoehe * 10, svgRundung);
    // Stops the test here, as the lines below index four entries.
    ASSERT_EQ(svg.viewBox.size(), 4);
    EXPECT_EQ(svg.viewBox[0], QStringLiteral("0"));
    EXPECT_EQ(svg.viewBox[1], QStringLiteral("0"));
    // Compared as text, so both must be written with the same digits: a viewBox width of 600 needs
    // a width of 600mm.
    EXPECT_EQ(svg.viewBox[2] + QStringLiteral("mm"), svg.breite) << "one user unit is a mm";
    EXPECT_EQ(svg.viewBox[3] + QStringLiteral("mm"), svg.hoehe);
}

TEST_P(BogenSvg, KeepsCuttingAndSewingLinesInTwoNamedGroups) {
    const SvgLeinwand svg = leseLeinwand(blattAlsSvg(testgeometrie::leinwand(GetParam().daten)));
    for (const char* name : {"Schnittlinie", "Nahtlinie", "Beschriftung", "Pruefquadrat"}) {
        EXPECT_EQ(std::count(svg.gruppen.begin(), svg.gruppen.end(), QString::fromLatin1(name)), 1)
            << name;
    }
    const auto& schnitt = svg.linien.at(QStringLiteral("Schnittlinie"));
    EXPECT_EQ(static_cast<int>(schnitt.size()), GetParam().ringe);
    for (const SvgZug& zug : schnitt) {
        EXPECT_TRUE(zug.geschlossen && !zug.gestrichelt) << "a cutting line is one solid outline";
    }
    int naehte = 0;
    for (const SvgZug& zug : svg.linien.at(QStringLiteral("Nahtlinie"))) {
        EXPECT_TRUE(zug.gestrichelt) << "sewing and fold lines are drawn, not cut";
        // The group also holds open fold lines; only closed outlines count as a template's seam.
        naehte += zug.geschlossen ? 1 : 0;
    }
    EXPECT_EQ(naehte, GetParam().ringe);
    const QStringList& beschriftung = svg.texte.at(QStringLiteral("Beschriftung"));
    for (int ring = 1; ring <= GetParam().ringe; ++ring) {
        EXPECT_TRUE(beschriftung.contains(QStringLiteral("Ring %1").arg(ring)));
    }
    EXPECT_TRUE(svg.texte.at(QStringLiteral("Pruefquadrat"))
                    .contains(QString::fromUtf8(bogentext::druckhinweis)));
}

// Corner 1 to corner 6 runs across the ring: w = D / 2 / N, in millimetres here.
TEST_P(BogenSvg, CornerOneToSixOfEverySewingLineIsTheRingWidth) {
    const Eingabedaten& d = GetParam().daten;
    // For D = 45 and N = 3 this is 45 / 2 / 3 * 10 = 75 mm.
    const double w = d.durchmesser / 2 / d.anzahlRinge * 10;
    const SvgLeinwand svg = leseLeinwand(blattAlsSvg(testgeometrie::leinwand(d)));
    for (const SvgZug& zug : svg.linien.at(QStringLiteral("Nahtlinie"))) {
        if (zug.geschlossen) {
            ASSERT_EQ(zug.punkte.size(), 6u);
            // Each end is rounded by at most 0.00005 per axis, about 0.00007 in distance, so two
            // ends stay within 0.0002.
            EXPECT_NEAR(abstand(zug.punkte[0], zug.punkte[5]), w, 2 * svgRundung);
        }
    }
    const auto& quadrat = svg.linien.at(QStringLiteral("Pruefquadrat")).at(0).punkte;
    ASSERT_EQ(quadrat.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The modulo pairs the last corner with the first, which measures the closing side too.
        EXPECT_NEAR(abstand(quadrat[i], quadrat[(i + 1) % 4]), 50.0, 2 * svgRundung);
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, BogenSvg,
                         ::testing::Values(Fall{"Standard", Eingabedaten{}, 3},
                                           Fall{"D45", Eingabedaten{45, 3, 2, 6, 30, 40}, 3},
                                           Fall{"D150N5", Eingabedaten{150, 5, 5, 15, 35, 35}, 5}),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique within the suite.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace rosette::test
