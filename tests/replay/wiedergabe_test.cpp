#include "replay/wiedergabe.h"
#include "ui/schriften.h"
#include "zeichnung/aufzeichnung.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

constexpr int dunkel = 128; // a grey level below this counts as ink

QImage male(const Zeichnung& zeichnung, QSize groesse = {200, 80}) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    spieleAb(maler, zeichnung, fensterschrift());
    return bild;
}

// The drawing of a recording that holds the operations, made the way the window records.
QImage male(const std::vector<Zeichenoperation>& operationen) {
    Aufzeichnung a(static_cast<float>(QFontMetrics(fensterschrift()).lineSpacing()));
    for (const Zeichenoperation& op : operationen) {
        if (const auto* l = std::get_if<LinienOperation>(&op)) {
            a.setzeLinienbreite(l->breite);
            a.linie(l->x1, l->y1, l->x2, l->y2, l->farbe);
        } else {
            const auto& t = std::get<TextOperation>(op);
            a.setzeFett(t.fett);
            a.setzePosition(t.x, t.y);
            a.druckeZeile(t.text);
        }
    }
    return male(alsZeichnung(a));
}

// The rows of `bild` with ink in them, as [erste, letzte]; -1 when there is none.
std::pair<int, int> tintenzeilen(const QImage& bild) {
    int erste = -1, letzte = -1;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (qGray(bild.pixel(x, y)) < dunkel) {
                erste = erste < 0 ? y : erste;
                letzte = y;
                break;
            }
        }
    }
    return {erste, letzte};
}

int tinte(const QImage& bild) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            anzahl += qGray(bild.pixel(x, y)) < dunkel ? 1 : 0;
        }
    }
    return anzahl;
}

TEST(Wiedergabe, LinieSchwarzInIhrerBreite) {
    const auto duenn = male({LinienOperation{10, 40, 190, 40, 1, {}}});
    EXPECT_EQ(tintenzeilen(duenn), std::make_pair(40, 40));
    EXPECT_EQ(qRed(duenn.pixel(100, 40)), 0);
    const auto breit = male({LinienOperation{10, 40, 190, 40, 3, {}}});
    EXPECT_EQ(tintenzeilen(breit), std::make_pair(39, 41));
}

// The text hangs from its position: "Höhe" has its umlaut dots and its capital at the top,
// so the ink starts within a few pixels below y and stays within one line.
TEST(Wiedergabe, TextStehtMitSeinerOberkanteAnDerPosition) {
    const auto bild = male({TextOperation{10, 30, "Höhe", false}});
    const auto [erste, letzte] = tintenzeilen(bild);
    const int zeile = QFontMetrics(fensterschrift()).height();
    EXPECT_GE(erste, 30);
    EXPECT_LE(erste, 30 + zeile / 3);
    EXPECT_LT(letzte, 30 + zeile);
}

TEST(Wiedergabe, FettSchreibtKraeftiger) {
    const auto normal = male({TextOperation{10, 30, "E M P F E H L U N G !!", false}});
    const auto fett = male({TextOperation{10, 30, "E M P F E H L U N G !!", true}});
    EXPECT_GT(tinte(fett), tinte(normal) * 5 / 4);
}

TEST(Wiedergabe, LeereAufzeichnungMaltNichts) {
    EXPECT_EQ(tinte(male(std::vector<Zeichenoperation>{})), 0);
}

// A filled polygon is painted before its stroke, and the stroke keeps its full width over it.
TEST(Wiedergabe, FuellungUnterDemStrich) {
    Zeichnung z{Einheit::pixel, {}};
    const Farbe rot{200, 0, 0};
    z.inhalt.elemente.emplace_back(
        Linienzug{{{20, 20}, {120, 20}, {120, 60}, {20, 60}},
                  true,
                  Strich{3, Linienart::durchgezogen, {}, Linienende::flach},
                  rot});
    const QImage bild = male(z);
    EXPECT_EQ(bild.pixel(70, 40), qRgb(200, 0, 0)) << "inside: the fill";
    EXPECT_EQ(bild.pixel(70, 20), qRgb(0, 0, 0)) << "on the edge: the stroke";
    EXPECT_EQ(bild.pixel(70, 21), qRgb(0, 0, 0)) << "the stroke's inner half lies over the fill";
    EXPECT_EQ(bild.pixel(150, 40), qRgb(255, 255, 255));
}

// An image at 254 dots per inch has 100 pixels to the centimetre; a sheet is painted at that.
TEST(Wiedergabe, ZentimeterNachDerAufloesungDesGeraets) {
    constexpr int proZentimeter = 100;
    QImage bild(6 * proZentimeter, 6 * proZentimeter, QImage::Format_Grayscale8);
    bild.setDotsPerMeterX(proZentimeter * 100);
    bild.setDotsPerMeterY(proZentimeter * 100);
    bild.fill(Qt::white);
    Zeichnung z{Einheit::zentimeter, {}};
    z.inhalt.elemente.emplace_back(Linienzug{{{1, 1}, {5, 1}, {5, 5}, {1, 5}},
                                             true,
                                             Strich{0.04, Linienart::durchgezogen, {}, {}},
                                             std::nullopt});
    {
        QPainter maler(&bild);
        const Massstab m = massstabFuer(Einheit::zentimeter, bild);
        EXPECT_NEAR(m.x, proZentimeter, 1e-9);
        EXPECT_NEAR(massstabFuer(Einheit::pixel, bild).x, 1, 0);
        spieleAb(maler, z);
    }
    auto schwarz = [&](int x, int y) { return qGray(bild.pixel(x, y)) < dunkel; };
    for (int k : {100, 300, 499}) {
        EXPECT_TRUE(schwarz(100, k) && schwarz(500, k)) << "the left and right sides at 1 and 5 cm";
        EXPECT_TRUE(schwarz(k, 100) && schwarz(k, 500)) << "the top and bottom sides";
    }
    EXPECT_FALSE(schwarz(300, 300));
    EXPECT_FALSE(schwarz(95, 300)) << "a 0.4 mm line is 4 pixels wide, 2 either side";
}

} // namespace
} // namespace rosette::test
