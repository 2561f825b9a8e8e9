// The status bar names the face under the pointer as the sheets number it, and a click on the
// base says that it is the base.
#include "entwurfsfenster.h"

#include "grundriss/grundriss_masse.h"
#include "ui/statusleiste.h"

#include <QApplication>
#include <QMouseEvent>

namespace rosette::test {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;
constexpr auto grund = Flaechenart::grund;

class Flaechenhinweis : public Entwurfsfenster {
protected:
    QPointF mitte(const Flaeche& f) {
        const GrundrissWerte& w = *form().gezeigterGrundriss();
        const Planpunkt p = innererPunkt(f.teile.front());
        return {w.massstab * p.x + grundrissMitte.x, w.massstab * p.y + grundrissMitte.y};
    }
    void bewege(QPointF ort) {
        QMouseEvent zug(QEvent::MouseMove, ort, form().mapToGlobal(ort), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(&form(), &zug);
    }
    QString hinweis() { return haupt().statusleiste().currentMessage(); }
};

// The drawn segments against the seam segments of the defaults, worked by hand from the plan's
// start angles and the seam table's first rows: ring 1 begins at drawn segment 1, ring 2 at 11,
// ring 3 at 15.
TEST_F(Flaechenhinweis, DieMausNenntDieFlaecheWieDieBoegen) {
    zeigeGrundriss();
    const struct {
        Planort gezeichnet;
        const char* name;
    } faelle[] = {
        {{1, 3, tang}, "Ring 1, Segment 3 – tangentiale Fläche"},
        {{1, 6, rad}, "Ring 1, Segment 6 – radiale Fläche"},
        {{2, 11, rad}, "Ring 2, Segment 1 – radiale Fläche"},
        {{2, 10, tang}, "Ring 2, Segment 12 – tangentiale Fläche"},
        {{3, 15, grund}, "Grund von Ring 3 – der Boden zwischen den Flächen"},
        {{3, 1, tang}, "Ring 3, Segment 5 – tangentiale Fläche"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Planort& o = fall.gezeichnet;
        bewege(mitte(flaeche(o.ring, o.segment, o.art)));
        EXPECT_EQ(hinweis(), QString::fromUtf8(fall.name));
    }
    const QString zeile = haupt().statusleiste().text();
    bewege(QPointF(700, 40));
    EXPECT_TRUE(hinweis().isEmpty()) << "off the plan, nothing is named";
    EXPECT_EQ(haupt().statusleiste().text(), zeile) << "the line of what the window did stays";
}

// A click says what it hit, the base as the base, whether it fills it or the palette has
// nothing chosen.
TEST_F(Flaechenhinweis, EinKlickAufDenGrundSagtEsInDerStatusleiste) {
    zeigeGrundriss();
    palette().waehle(2);
    klickeAuf(flaeche(2, 4, grund));
    EXPECT_EQ(hinweis(), QStringLiteral("Grund von Ring 2 – der Boden zwischen den Flächen"));
    EXPECT_FALSE(faerbung().empty()) << "the base takes the fabric";
    klickeAuf(flaeche(1, 2, tang));
    EXPECT_EQ(hinweis(), QStringLiteral("Ring 1, Segment 2 – tangentiale Fläche"));
    palette().findChild<QPushButton*>(QStringLiteral("cmdRadierer"))->click();
    waehleBereich("optGanzerRing");
    klickeAuf(flaeche(2, 4, grund));
    klickeAuf(flaeche(1, 2, tang));
    ASSERT_TRUE(faerbung().empty());
    palette().waehle(-1);
    ASSERT_FALSE(palette().stoff());
    klickeAuf(flaeche(3, 9, grund));
    EXPECT_EQ(hinweis(), QStringLiteral("Grund von Ring 3 – der Boden zwischen den Flächen"));
    zeigeGrundriss();
    EXPECT_TRUE(hinweis().isEmpty()) << "a plan drawn anew may have another face there";
    klickeAuf(flaeche(3, 9, grund));
    QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdRechnen")), Qt::LeftButton);
    EXPECT_TRUE(hinweis().isEmpty()) << "the templates have no faces to name";
    bewege(QPointF(450, 300));
    EXPECT_TRUE(hinweis().isEmpty());
}

} // namespace
} // namespace rosette::test
