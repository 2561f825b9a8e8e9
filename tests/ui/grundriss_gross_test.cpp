// "Grundriss groß": opened from the menu and from below the palette, a click in it colours the
// same face as in the main window's plan, undo takes it back in both, the wheel zooms about the
// pointer, a drag moves the plan, fitting shows it whole, and its palette is the main one's.
#include "entwurfsfenster.h"

#include "entwurf/faerbungsbild.h"
#include "grundriss/grundriss_masse.h"
#include "ui/grundrissfenster.h"
#include "ui/grundrissflaeche.h"
#include "zeichnung/ausschnitt.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

#include <set>

namespace rosette::test {
namespace {

// Pixels after a few multiplications; a click lands on whole pixels, a face is many wide.
constexpr double genau = 1e-9;

// The faces a drawing of the plan shows coloured, by their names in every drawing.
std::set<std::string> gefaerbt(const Zeichnung& z) {
    std::set<std::string> namen;
    for (const Gruppe& ebene : z.inhalt.gruppen) {
        if (ebene.name == "Färbung") {
            for (const Gruppe& flaeche : ebene.gruppen) {
                namen.insert(flaeche.name);
            }
        }
    }
    return namen;
}

QWheelEvent rad(QPointF wo, int achtelGrad) {
    return QWheelEvent(wo, wo, QPoint(), QPoint(0, achtelGrad), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

class GrundrissGross : public Entwurfsfenster {
protected:
    Grundrissfenster& oeffne() {
        haupt().findChild<QAction*>(QStringLiteral("aktGrundrissGross"))->trigger();
        Grundrissfenster& g = haupt().grundrissGross();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
        return g;
    }
    Grundrissflaeche& gross() { return haupt().grundrissGross().flaeche(); }
    // The view's pixel that shows a point well inside the face.
    QPoint imGrossen(const Flaeche& f) {
        const Planpunkt p = imFenster(*form().gezeigterGrundriss(), innererPunkt(f.teile.front()));
        const Zeichenpunkt q = imBild(gross().ausschnitt(), {p.x, p.y});
        return {static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))};
    }
    std::string name(const Flaeche& f) {
        return flaechenname(haupt().grundrissGross().karte()->nummern().nahtort(f.ort()));
    }
};

TEST_F(GrundrissGross, OeffnetAusDemMenueUndUnterDerPalette) {
    const QSize client = form().size();
    const QSize fenster = haupt().size();
    auto* menue = haupt().findChild<QMenu*>(QStringLiteral("mnuAnsicht"));
    EXPECT_TRUE(menue->actions().contains(
        haupt().findChild<QAction*>(QStringLiteral("aktGrundrissGross"))));
    auto* knopf = haupt().findChild<QPushButton*>(QStringLiteral("cmdGrundrissGross"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), QStringLiteral("Grundriss groß"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    Grundrissfenster& g = haupt().grundrissGross();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Grundriss groß"));
    g.resize(700, 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.width() == 700; })) << "any size the user gives it";
    EXPECT_EQ(form().size(), client) << "the client area keeps its size";
    EXPECT_EQ(haupt().size(), fenster);
    // The design's plan, also before "Grundriss" is clicked: its 558 lines.
    int linien = 0;
    fuerJedenLinienzug(gross().zeichnung(), [&](const Linienzug&) { ++linien; });
    EXPECT_EQ(linien, 558);
}

// Both views read the one design: a click in either colours the same face in both, and undo
// and redo, from either window, change both.
TEST_F(GrundrissGross, EinKlickFaerbtInBeidenAnsichtenUndRueckgaengigInBeiden) {
    zeigeGrundriss();
    oeffne();
    const Flaeche& f = flaeche(2, 5, Flaechenart::tangential);
    QTest::mouseClick(&gross(), Qt::LeftButton, Qt::NoModifier, imGrossen(f));
    const std::set<std::string> erwartet{name(f)};
    EXPECT_EQ(gefaerbt(form().zeichnung()), erwartet);
    EXPECT_EQ(gefaerbt(gross().zeichnung()), erwartet);
    EXPECT_EQ(stoffBei(faerbung(), haupt().grundrissGross().karte()->nummern().nahtort(f.ort())),
              Stoffwahl{0});

    const Flaeche& g = flaeche(3, 11, Flaechenart::radial);
    klickeAuf(g);
    EXPECT_EQ(gefaerbt(gross().zeichnung()), (std::set<std::string>{name(f), name(g)}));

    // Ctrl+Z in the big window, where the hand is.
    Grundrissfenster& fenster = haupt().grundrissGross();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QTest::keyClick(&fenster, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(gefaerbt(form().zeichnung()), erwartet);
    EXPECT_EQ(gefaerbt(gross().zeichnung()), erwartet);
    gestaltung().rueckgaengig()->trigger();
    EXPECT_TRUE(gefaerbt(form().zeichnung()).empty());
    EXPECT_TRUE(gefaerbt(gross().zeichnung()).empty());
    EXPECT_TRUE(ungefaerbt(faerbung()));
    gestaltung().wiederholen()->trigger();
    EXPECT_EQ(gefaerbt(gross().zeichnung()), erwartet);
    EXPECT_EQ(gefaerbt(form().zeichnung()), erwartet);
}

// The window's menu holds the very undo of the main window: one history for both.
TEST_F(GrundrissGross, BearbeitenHatDieRueckgaengigAktionDesHauptfensters) {
    Grundrissfenster& g = oeffne();
    QList<QAction*> aktionen;
    for (QMenu* m : g.findChildren<QMenu*>()) {
        aktionen += m->actions();
    }
    for (QAction* a : {gestaltung().rueckgaengig(), gestaltung().wiederholen()}) {
        EXPECT_TRUE(aktionen.contains(a)) << a->objectName().toStdString();
    }
}

// The plan's point under the pointer stays under it as the wheel zooms, in and out, and the
// zoom never goes below what shows the whole plan.
TEST_F(GrundrissGross, DasRadZoomtUmDenZeiger) {
    oeffne();
    const Ausschnitt eingepasst = gross().ausschnitt();
    for (const auto& [wo, achtelGrad] :
         {std::pair{QPointF(300, 200), 120}, std::pair{QPointF(120, 400), 240},
          std::pair{QPointF(500, 90), -120}}) {
        const Ausschnitt vorher = gross().ausschnitt();
        const Zeichenpunkt darunter = inEbene(vorher, {wo.x(), wo.y()});
        QWheelEvent e = rad(wo, achtelGrad);
        QApplication::sendEvent(&gross(), &e);
        EXPECT_NEAR(gross().ausschnitt().massstab, vorher.massstab * radzoom(achtelGrad), genau);
        const Zeichenpunkt jetzt = imBild(gross().ausschnitt(), darunter);
        EXPECT_NEAR(jetzt.x, wo.x(), genau);
        EXPECT_NEAR(jetzt.y, wo.y(), genau);
    }
    QWheelEvent weit = rad({10, 10}, -120 * 20);
    QApplication::sendEvent(&gross(), &weit);
    EXPECT_NEAR(gross().ausschnitt().massstab, eingepasst.massstab, genau);
    haupt().grundrissGross().findChild<QAction*>(QStringLiteral("aktVergroessern"))->trigger();
    EXPECT_NEAR(gross().ausschnitt().massstab, eingepasst.massstab * zoomJeRaste, genau);
}

// A drag moves the plan by the pixels the hand moved and colours nothing; fitting shows the
// whole plan again, its outer circle inside the view, also after the window is resized.
TEST_F(GrundrissGross, ZiehenVerschiebtUndEinpassenZeigtAlles) {
    zeigeGrundriss();
    oeffne();
    const QRect sicht = gross().rect();
    const auto ganzSichtbar = [&] {
        const Ausschnitt& a = gross().ausschnitt();
        const double r = grundrissGroesse / 2 * a.massstab;
        const Zeichenpunkt m = imBild(a, {grundrissMitte.x, grundrissMitte.y});
        return m.x - r >= 0 && m.y - r >= 0 && m.x + r <= gross().width() &&
               m.y + r <= gross().height() &&
               std::abs(std::min(gross().width(), gross().height()) - 2 * r) < 30;
    };
    EXPECT_TRUE(ganzSichtbar());
    QWheelEvent e = rad(sicht.center(), 360);
    QApplication::sendEvent(&gross(), &e);
    const Ausschnitt vorher = gross().ausschnitt();
    QTest::mousePress(&gross(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseMove(&gross(), QPoint(240, 230));
    QTest::mouseMove(&gross(), QPoint(260, 170));
    QTest::mouseRelease(&gross(), Qt::LeftButton, Qt::NoModifier, QPoint(260, 170));
    EXPECT_NEAR(gross().ausschnitt().ursprung.x, vorher.ursprung.x + 60, genau);
    EXPECT_NEAR(gross().ausschnitt().ursprung.y, vorher.ursprung.y - 30, genau);
    EXPECT_TRUE(ungefaerbt(faerbung())) << "a drag is no click";
    EXPECT_FALSE(ganzSichtbar());

    haupt().grundrissGross().findChild<QAction*>(QStringLiteral("aktAllesZeigen"))->trigger();
    EXPECT_TRUE(ganzSichtbar());
    haupt().grundrissGross().resize(1300, 900);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gross().width() > sicht.width(); }));
    EXPECT_TRUE(ganzSichtbar()) << "a fitted plan is fitted anew";
}

// The fabric chosen, the eraser and the scope are one choice in both palettes; a click in the
// big plan with "Den ganzen Ring" fills every face of the ring in the main plan too.
TEST_F(GrundrissGross, BeidePalettenSindEineWahl) {
    zeigeGrundriss();
    Grundrissfenster& g = oeffne();
    Stoffpalette& gross = g.palette();
    gross.waehle(2);
    EXPECT_EQ(palette().gewaehlt(), 2);
    palette().waehle(1);
    EXPECT_EQ(gross.gewaehlt(), 1);
    QTest::mouseClick(palette().findChild<QPushButton*>(QStringLiteral("cmdRadierer")),
                      Qt::LeftButton);
    EXPECT_TRUE(gross.radiert());
    QTest::mouseClick(gross.findChild<QPushButton*>(QStringLiteral("cmdRadierer")), Qt::LeftButton);
    EXPECT_FALSE(palette().radiert());
    QTest::mouseClick(gross.findChild<QRadioButton*>(QStringLiteral("optGanzerRing")),
                      Qt::LeftButton);
    EXPECT_EQ(palette().bereich(), Fuellbereich::ganzerRing);

    QTest::mouseClick(&this->gross(), Qt::LeftButton, Qt::NoModifier,
                      imGrossen(flaeche(2, 3, Flaechenart::radial)));
    EXPECT_EQ(gefaerbt(form().zeichnung()).size(), 3u * 12) << "both faces and the base, 12 times";
    EXPECT_EQ(gefaerbt(this->gross().zeichnung()), gefaerbt(form().zeichnung()));
}

// A fabric added from the big window's palette is a step of the design, seen in both.
TEST_F(GrundrissGross, DerStoffDerGrossenPaletteIstDerDesEntwurfs) {
    Grundrissfenster& g = oeffne();
    const std::size_t vorher = dokument().entwurf().stoffe.size();
    QTest::mouseClick(g.palette().findChild<QPushButton*>(QStringLiteral("cmdStoffNeu")),
                      Qt::LeftButton);
    EXPECT_EQ(dokument().entwurf().stoffe.size(), vorher + 1);
    EXPECT_EQ(g.palette().gewaehlt(), static_cast<int>(vorher));
    EXPECT_EQ(palette().gewaehlt(), static_cast<int>(vorher));
    gestaltung().rueckgaengig()->trigger();
    EXPECT_EQ(dokument().entwurf().stoffe.size(), vorher);
}

// Typing a refused number shows why in the big plan, and a good one brings the plan back.
TEST_F(GrundrissGross, EineAblehnungStehtImGrossenGrundriss) {
    oeffne();
    tippe("txtEingabe02", QStringLiteral("12"));
    EXPECT_EQ(haupt().grundrissGross().karte(), nullptr);
    bool hinweis = false;
    fuerJedenText(gross().zeichnung(),
                  [&](const Text& t) { hinweis = hinweis || !t.text.empty(); });
    EXPECT_TRUE(hinweis);
    tippe("txtEingabe02", QStringLiteral("4"));
    ASSERT_NE(haupt().grundrissGross().karte(), nullptr);
    EXPECT_EQ(haupt().grundrissGross().karte()->werte().ringe, 4);
}

} // namespace
} // namespace rosette::test
