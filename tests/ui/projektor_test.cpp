// "Ansicht" → "Projektor": calibrated by two marks, the canvas at the calibrated scale.
#include "entwurfsfenster.h"

#include "ui/ausgabeaktionen.h"
#include "ui/projektorfenster.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

namespace rosette::test {
namespace {

// A canvas of one 10 cm line across from (2, 3) and one down from (15, 5), to measure.
Blatt messleinwand(const Ringauswahl& /*ringe*/) {
    Blatt b;
    b.seite = {30, 30, {0, 0, 30, 30}};
    zeichne(b.zeichnung, Blattebene::schnittlinie,
            blattlinie({{2, 3}, {12, 3}}, Linienart::durchgezogen, 0.03));
    zeichne(b.zeichnung, Blattebene::schnittlinie,
            blattlinie({{15, 5}, {15, 15}}, Linienart::durchgezogen, 0.03));
    return b;
}

void schicke(QWidget& w, QEvent::Type art, QPointF wo, Qt::MouseButton knopf,
             Qt::MouseButtons gedrueckt) {
    QMouseEvent e(art, wo, w.mapToGlobal(wo), knopf, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void ziehe(QWidget& w, QPointF von, QPointF nach) {
    schicke(w, QEvent::MouseButtonPress, von, Qt::LeftButton, Qt::LeftButton);
    schicke(w, QEvent::MouseMove, (von + nach) / 2, Qt::NoButton, Qt::LeftButton);
    schicke(w, QEvent::MouseMove, nach, Qt::NoButton, Qt::LeftButton);
    schicke(w, QEvent::MouseButtonRelease, nach, Qt::LeftButton, Qt::NoButton);
}

// The leftmost and rightmost bright pixel of a row, and the top and bottom one of a column.
std::pair<int, int> helleSpanne(const QImage& bild, int fest, bool zeile) {
    int von = -1, bis = -1;
    const int n = zeile ? bild.width() : bild.height();
    for (int i = 0; i < n; ++i) {
        const QColor c = bild.pixelColor(zeile ? i : fest, zeile ? fest : i);
        if (c.lightness() > 128) {
            von = von < 0 ? i : von;
            bis = i;
        }
    }
    return {von, bis};
}

class Projektortest : public ::testing::Test {
protected:
    Projektortest() : fenster(messleinwand, 1, Projektoransicht{}) {
        fenster.resize(800, 600);
        fenster.show();
    }
    Projektorfenster fenster;
};

// Dragged 300 pixels apart on a measured 10 cm line, the picture's 10 cm line is 300 pixels
// long across and down, measured on the painted pixels.
TEST_F(Projektortest, ZehnZentimeterSindNachDemKalibrierenDieGezogenenPixel) {
    fenster.beginneKalibrierung(kalibrierlaengeCm);
    const auto [a, b] = fenster.marken();
    ziehe(fenster, a, QPointF(100, 300));
    ziehe(fenster, b, QPointF(400, 300));
    QTest::keyClick(&fenster, Qt::Key_Return);
    ASSERT_TRUE(fenster.kalibriert());
    EXPECT_NEAR(fenster.ansicht().pixelProZentimeter, 30, 1e-9);
    const QImage bild = fenster.grab().toImage();
    const auto [links, rechts] = helleSpanne(bild, 90, true); // y = 3 cm
    EXPECT_NEAR(rechts + 1 - links, 300, 2) << links << " … " << rechts;
    EXPECT_NEAR(links, 60, 2);
    const auto [oben, unten] = helleSpanne(bild, 450, false); // x = 15 cm
    EXPECT_NEAR(unten + 1 - oben, 300, 2) << oben << " … " << unten;
    EXPECT_NEAR(oben, 150, 2);
    EXPECT_EQ(bild.pixelColor(700, 500), QColor(0, 0, 0)); // the black background
}

// The 4 in line: the marks' distance stands for 10.16 cm; a step moves by the view less the
// overlap.
TEST_F(Projektortest, ZollUndSchritte) {
    fenster.beginneKalibrierung(kalibrierlaengeZoll);
    const auto [a, b] = fenster.marken();
    ziehe(fenster, b, a + QPointF(0, 406.4));
    ASSERT_TRUE(fenster.beendeKalibrierung());
    EXPECT_NEAR(fenster.ansicht().pixelProZentimeter, 40, 1e-9);
    QTest::keyClick(&fenster, Qt::Key_Right);
    EXPECT_NEAR(fenster.ansicht().links.x, 800 / 40.0 - projektorUeberlappung, 1e-9);
    QTest::keyClick(&fenster, Qt::Key_Down);
    EXPECT_NEAR(fenster.ansicht().links.y, 600 / 40.0 - projektorUeberlappung, 1e-9);
    QTest::keyClick(&fenster, Qt::Key_Left);
    EXPECT_NEAR(fenster.ansicht().links.x, 0, 1e-9);
}

class Projektorbefehl : public Entwurfsfenster {};

TEST_F(Projektorbefehl, AnsichtProjektorOeffnetDasFenster) {
    auto* ansicht = haupt().menuBar()->findChild<QMenu*>(QStringLiteral("mnuAnsicht"));
    ASSERT_NE(ansicht, nullptr);
    QAction* projektor = nullptr;
    for (QAction* a : ansicht->actions()) {
        projektor = a->objectName() == QLatin1String("aktProjektor") ? a : projektor;
    }
    ASSERT_NE(projektor, nullptr);
    EXPECT_EQ(projektor->text(), QStringLiteral("Projektor"));
    projektor->trigger();
    auto* aktionen = haupt().findChild<Ausgabeaktionen*>();
    ASSERT_NE(aktionen->projektorfenster(), nullptr);
    EXPECT_TRUE(aktionen->projektorfenster()->isVisible());
    EXPECT_EQ(aktionen->projektorfenster()->wahl(), Projektorwahl{});
    // A calibration is kept in the program's settings for the next run.
    ASSERT_TRUE(aktionen->projektorfenster()->beendeKalibrierung() == false);
    aktionen->projektorfenster()->beginneKalibrierung();
    const auto marken = aktionen->projektorfenster()->marken();
    ziehe(*aktionen->projektorfenster(), marken[1], marken[0] + QPointF(250, 0));
    ASSERT_TRUE(aktionen->projektorfenster()->beendeKalibrierung());
    EXPECT_NEAR(einstellungen->value(QStringLiteral("Projektor/pixelProZentimeter")).toDouble(), 25,
                1e-9);
    aktionen->projektorfenster()->close();
}

} // namespace
} // namespace rosette::test
