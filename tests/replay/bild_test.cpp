/*
 * Checks that a recorded drawing comes out right as pixels, as SVG and as a saved file. The tests
 * record lines and text in an Aufzeichnung, turn it into a drawing with alsZeichnung and hand that
 * to malBild, bildAlsSvg or speichereBild together with the size, font and background from
 * vorlage. The SVG is read back with leseSvg, so that its coordinates can be compared with the
 * recorded ones in window pixels.
 */
#include "replay/bild.h"
#include "replay/bilddatei.h"
#include "schablonen/schablone.h"
#include "schablonen/schablonen_zeichnung.h"
#include "stuetze/svg_lesen.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace rosette::test {
namespace {

constexpr int breite = 792;
constexpr int hoehe = 573;

Bildvorlage vorlage() {
    QFont schrift(QStringLiteral("Liberation Sans"));
    // A size in pixels rather than points keeps the text's measures independent of the screen's
    // resolution. The expected values below are measured with this same font.
    schrift.setPixelSize(11);
    return {QSize(breite, hoehe), schrift, QColor(0xef, 0xef, 0xef)};
}

// One level line from (420, 80) to (600, 80) and one text at (20, 215), both well inside the
// window of 792 × 573. The pixel and SVG tests rely on these numbers; the two blanks in the text
// are there to show whether blanks get merged.
Aufzeichnung einLinienzug() {
    Aufzeichnung a = leereAufzeichnung(vorlage().schrift);
    a.setzePosition(420.0f, 80.0f);
    a.linieZu(600.0f, 80.0f, {});
    a.setzePosition(20.0f, 215.0f);
    a.druckeZeile("Höhe  am Rand");
    return a;
}

// The falling face height draws the inner templates above the window's top edge.
Aufzeichnung ueberDenRand() {
    const Eingabedaten daten{60, 3, 20, 3, 45, 45};
    Aufzeichnung a = leereAufzeichnung(vorlage().schrift);
    zeichneSchablonen(a, berechneSchablonen(daten, ringteilung(daten)));
    return a;
}

// A file that cannot be opened gives an empty array, which then fails the caller's check of size
// or line count.
QByteArray leseDatei(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

TEST(Bild, HatDieGroesseDerFlaecheOderDasDoppelte) {
    struct Fall {
        Bildgroesse groesse;
        int faktor;
    };
    for (const Fall fall : {Fall{Bildgroesse::einfach, 1}, Fall{Bildgroesse::doppelt, 2}}) {
        SCOPED_TRACE(fall.faktor);
        const QImage bild = malBild(alsZeichnung(einLinienzug()), vorlage(), fall.groesse);
        EXPECT_EQ(bild.size(), QSize(breite * fall.faktor, hoehe * fall.faktor));
        EXPECT_EQ(bild.pixelColor(5, 5), vorlage().hintergrund);
        // The recorded point (500, 80) lies on the line between 420 and 600; at double size it is
        // looked for at (1000, 160). The next check, ten recorded pixels lower at (1000, 180),
        // must find background again, so the line has not spread.
        EXPECT_EQ(bild.pixelColor(500 * fall.faktor, 80 * fall.faktor), QColor(Qt::black));
        EXPECT_EQ(bild.pixelColor(500 * fall.faktor, 90 * fall.faktor), vorlage().hintergrund);
    }
}

TEST(BildSvg, NutztDiePixelDerFlaecheAlsEinheit) {
    const SvgInhalt svg =
        leseSvg(QByteArray::fromStdString(bildAlsSvg(alsZeichnung(einLinienzug()), vorlage())));
    ASSERT_TRUE(svg.gueltig);
    EXPECT_EQ(svg.viewBox, QRectF(0, 0, breite, hoehe)); // all of it lies inside the window
    EXPECT_EQ(svg.breite, breite);
    EXPECT_EQ(svg.hoehe, hoehe);
    ASSERT_EQ(svg.linien.size(), 1u);
    EXPECT_EQ(svg.linien[0].x1, 420.0f);
    EXPECT_EQ(svg.linien[0].y1, 80.0f);
    EXPECT_EQ(svg.linien[0].x2, 600.0f);
}

TEST(BildSvg, TexteInDerSchriftDesFensters) {
    const SvgInhalt svg =
        leseSvg(QByteArray::fromStdString(bildAlsSvg(alsZeichnung(einLinienzug()), vorlage())));
    ASSERT_EQ(svg.texte.size(), 1u);
    const QFontMetricsF masse(vorlage().schrift);
    const SvgText& text = svg.texte[0];
    EXPECT_EQ(text.inhalt, QStringLiteral("Höhe  am Rand")); // both blanks kept
    EXPECT_EQ(text.x, 20.0f);
    // The recorded position is the top of the text, but SVG places text by its baseline; the
    // font's ascent lies between the two.
    EXPECT_FLOAT_EQ(text.y, static_cast<float>(215 + masse.ascent()));
    EXPECT_FLOAT_EQ(text.textLength, static_cast<float>(masse.horizontalAdvance(text.inhalt)));
}

TEST(BildSvg, DieAnsichtHaeltAuchWasAusserhalbDesFenstersLiegt) {
    const Aufzeichnung aufzeichnung = ueberDenRand();
    const SvgInhalt svg =
        leseSvg(QByteArray::fromStdString(bildAlsSvg(alsZeichnung(aufzeichnung), vorlage())));
    ASSERT_TRUE(svg.gueltig);
    EXPECT_LT(svg.viewBox.top(), -166.9); // ring 1's corner 4
    // The view may only grow beyond the window, never shrink to the drawing: here it reaches
    // further up and still holds the full 792 × 573.
    EXPECT_TRUE(svg.viewBox.contains(QRectF(0, 0, breite, hoehe)));
    erwarteGleicheLinien(svg, aufzeichnung);
    const qreal ascent = QFontMetricsF(vorlage().schrift).ascent();
    for (const SvgText& t : svg.texte) {
        SCOPED_TRACE(t.inhalt.toStdString());
        // The box of a text runs from the baseline up by the ascent and is as wide as textLength,
        // so a text above the window must widen the view just as a line does.
        EXPECT_TRUE(svg.viewBox.contains(QRectF(t.x, t.y - ascent, t.textLength, ascent)));
    }
}

// A line without a finite end cannot be drawn in the window either; the file stays readable.
TEST(BildSvg, LinieOhneEndlichenPunktBleibtDraussen) {
    Aufzeichnung a = einLinienzug();
    // One line has its bad value at the start, the other at the end, so checking a single end
    // would not be enough.
    a.linie(std::numeric_limits<float>::quiet_NaN(), 0, 10, 10, {});
    a.linie(0, 0, std::numeric_limits<float>::infinity(), 10, {});
    const std::string text = bildAlsSvg(alsZeichnung(a), vorlage());
    const SvgInhalt svg = leseSvg(QByteArray::fromStdString(text));
    ASSERT_TRUE(svg.gueltig);
    // The line left is the one from einLinienzug. The unchanged view box below shows that the
    // dropped lines did not enter its extent either.
    EXPECT_EQ(svg.linien.size(), 1u);
    EXPECT_EQ(svg.viewBox, QRectF(0, 0, breite, hoehe));
    // The search covers the whole SVG text, so neither the recorded text nor the font's name may
    // contain "nan" or "inf".
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

TEST(Bildformat, NachDerEndung) {
    struct Fall {
        const char* pfad;
        std::optional<Bildformat> format;
    };
    // Upper and lower case count the same, only the last ending decides, and a bare "png" without
    // a dot has no ending.
    const Fall faelle[] = {
        {"rosette.png", Bildformat::png},
        {"ROSETTE.PNG", Bildformat::png},
        {"a/b.Svg", Bildformat::svg},
        {"rosette.jpg", std::nullopt},
        {"png", std::nullopt},
        {"rosette.svg.txt", std::nullopt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        EXPECT_EQ(bildformatNachEndung(fall.pfad), fall.format);
    }
}

TEST(Bilddatei, SchreibtPngUndSvg) {
    QTemporaryDir ordner;
    Dateisystemschreiber schreiber;
    const QString png = ordner.filePath(QStringLiteral("bild.png"));
    const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
    EXPECT_FALSE(speichereBild(schreiber, png.toStdString(), Bildformat::png,
                               alsZeichnung(einLinienzug()), vorlage(), Bildgroesse::doppelt));
    EXPECT_FALSE(speichereBild(schreiber, svg.toStdString(), Bildformat::svg,
                               alsZeichnung(einLinienzug()), vorlage()));
    EXPECT_EQ(QImage::fromData(leseDatei(png)).size(), QSize(2 * breite, 2 * hoehe));
    EXPECT_EQ(leseSvg(leseDatei(svg)).linien.size(), 1u);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 2); // no temporary leftovers
}

TEST(Bilddatei, FehlerNenntDateiUndGrund) {
    QTemporaryDir ordner;
    Dateisystemschreiber schreiber;
    // The folder "fehlt" is never created, so the write fails for want of a folder, whoever runs
    // the test.
    const std::string pfad = ordner.filePath(QStringLiteral("fehlt/bild.png")).toStdString();
    const auto fehler =
        speichereBild(schreiber, pfad, Bildformat::png, alsZeichnung(einLinienzug()), vorlage());
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->meldung, schreibfehlerMeldung(pfad, "Der Ordner existiert nicht"));
}

} // namespace
} // namespace rosette::test
