// "Ansicht" → "Ringe wie genäht" in the window: off as the window starts, so that the plan is
// the specified one; on, the rings turn, a click colours the face under the pointer and the
// colours stay on their seam faces; the choice is kept in the design file.
#include "entwurfsfenster.h"

#include "entwurfsdatei/entwurfsdatei.h"
#include "grundriss/grundriss_masse.h"
#include "ui/statusleiste.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <set>

namespace rosette::test {
namespace {

constexpr auto rad = Flaechenart::radial;

class WieGenaehtImFenster : public Entwurfsfenster {
protected:
    QAction& umschalter() {
        auto* a = haupt().findChild<QAction*>(QStringLiteral("aktWieGenaeht"));
        if (a == nullptr) {
            throw std::runtime_error("kein aktWieGenaeht");
        }
        return *a;
    }
    QPoint ort(const Flaeche& f) {
        const GrundrissWerte& w = *form().gezeigterGrundriss();
        const Planpunkt p = innererPunkt(f.teile.front());
        return {static_cast<int>(std::lround(w.massstab * p.x + grundrissMitte.x)),
                static_cast<int>(std::lround(w.massstab * p.y + grundrissMitte.y))};
    }
    QRgb pixel(QPoint p) {
        const Bildvorlage vorlage{form().size(), form().font(),
                                  form().palette().color(QPalette::Window)};
        return malBild(form().zeichnung(), vorlage).pixel(p);
    }
    // The coloured faces of the window's drawing, by their group names.
    std::set<std::string> gefaerbteGruppen() {
        std::set<std::string> namen;
        for (const Gruppe& g : form().zeichnung().inhalt.gruppen) {
            if (g.name == "Färbung") {
                for (const Gruppe& f : g.gruppen) {
                    namen.insert(f.name);
                }
            }
        }
        return namen;
    }
    void setzeFelder(const Feldtexte& texte) {
        const char* namen[] = {"txtEingabe01", "txtEingabe02", "txtEingabe03",
                               "txtEingabe04", "txtEingabe05", "txtEingabe06"};
        for (std::size_t i = 0; i < texte.size(); ++i) {
            tippe(namen[i], QString::fromStdString(texte[i]));
        }
    }
};

TEST_F(WieGenaehtImFenster, ImMenueAnsichtUndAnfangsAus) {
    QMenu* ansicht = haupt().findChild<QMenu*>(QStringLiteral("mnuAnsicht"));
    ASSERT_NE(ansicht, nullptr);
    EXPECT_TRUE(ansicht->actions().contains(&umschalter()));
    EXPECT_EQ(umschalter().text(), QStringLiteral("Ringe wie genäht"));
    EXPECT_TRUE(umschalter().isCheckable());
    EXPECT_FALSE(umschalter().isChecked());
    EXPECT_FALSE(dokument().entwurf().ansicht.wieGenaeht);
}

// Turned on and off again with the plan shown: the rings turn at once, ring 1 stays where it
// was, and off again the window shows the specified plan to the last line.
TEST_F(WieGenaehtImFenster, DerGrundrissDrehtSichUndKehrtGenauZurueck) {
    setzeFelder({"100", "10", "20", "75", "45", "45"});
    zeigeGrundriss();
    const Zeichnung vorgeschrieben = alsZeichnung(form().aufzeichnung());
    const float ring1 = form().gezeigterGrundriss()->ring[1].startwinkel;
    const float ring2 = form().gezeigterGrundriss()->ring[2].startwinkel;
    const QString status = form().findChild<QLabel*>(QStringLiteral("lblAnzeige08"))->text();
    umschalter().trigger();
    EXPECT_TRUE(dokument().entwurf().ansicht.wieGenaeht);
    ASSERT_TRUE(form().gezeigterGrundriss());
    EXPECT_TRUE(form().gezeigterGrundriss()->wieGenaeht);
    EXPECT_EQ(form().gezeigterGrundriss()->ring[1].startwinkel, ring1);
    EXPECT_NE(form().gezeigterGrundriss()->ring[2].startwinkel, ring2);
    EXPECT_NE(alsZeichnung(form().aufzeichnung()), vorgeschrieben);
    EXPECT_EQ(form().findChild<QLabel*>(QStringLiteral("lblAnzeige08"))->text(), status);
    zeigeGrundriss();
    EXPECT_TRUE(form().gezeigterGrundriss()->wieGenaeht) << "Grundriss draws it so too";
    umschalter().trigger();
    EXPECT_EQ(alsZeichnung(form().aufzeichnung()), vorgeschrieben);
    EXPECT_FALSE(form().gezeigterGrundriss()->wieGenaeht);
}

// In the turned plan a click colours the face under the pointer; the colour belongs to a seam
// face, so it stays on the same face, named alike, whichever way the plan shows the rings.
TEST_F(WieGenaehtImFenster, KlicksUndFarbenFolgen) {
    setzeFelder({"100", "10", "20", "75", "45", "45"});
    umschalter().trigger();
    const auto& flaechen = zeigeGrundriss();
    palette().waehle(5);
    const Farbe blau = standardstoffe()[5].farbe;
    const QRgb gefaerbt = qRgb(blau.rot, blau.gruen, blau.blau);
    std::vector<QPoint> geklickt;
    for (int ring : {2, 5, 10}) {
        const QPoint p = ort(flaeche(ring, 3, rad));
        QTest::mouseClick(&form(), Qt::LeftButton, Qt::NoModifier, p);
        EXPECT_EQ(pixel(p), gefaerbt) << "ring " << ring;
        geklickt.push_back(p);
    }
    static_cast<void>(flaechen);
    const std::set<std::string> gedreht = gefaerbteGruppen();
    ASSERT_EQ(gedreht.size(), 3u);
    const QString name = haupt().statusleiste().currentMessage();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Ring 10, Segment "))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(" – radiale Fläche"))) << name.toStdString();

    umschalter().trigger();
    EXPECT_EQ(gefaerbteGruppen(), gedreht) << "the same seam faces carry the colour";
    umschalter().trigger();
    for (const QPoint& p : geklickt) {
        EXPECT_EQ(pixel(p), gefaerbt);
    }
    QMouseEvent zug(QEvent::MouseMove, geklickt.back(), form().mapToGlobal(geklickt.back()),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &zug);
    EXPECT_EQ(haupt().statusleiste().currentMessage(), name);
}

// Kept in the design: saved, opened again, started anew.
TEST_F(WieGenaehtImFenster, DieWahlStehtImEntwurf) {
    umschalter().trigger();
    antworten.speichern = pfad("genaeht.rosette");
    ASSERT_TRUE(entwurf().speichere());
    const Entwurfsergebnis gelesen = leseEntwurf(pfad("genaeht.rosette").toStdString());
    ASSERT_TRUE(std::holds_alternative<Entwurf>(gelesen));
    EXPECT_TRUE(std::get<Entwurf>(gelesen).ansicht.wieGenaeht);
    entwurf().beginneNeu();
    EXPECT_FALSE(umschalter().isChecked());
    EXPECT_FALSE(dokument().entwurf().ansicht.wieGenaeht);
    ASSERT_TRUE(entwurf().oeffne(pfad("genaeht.rosette")));
    EXPECT_TRUE(umschalter().isChecked());
    ASSERT_TRUE(form().gezeigterGrundriss());
    EXPECT_TRUE(form().gezeigterGrundriss()->wieGenaeht) << "opening draws the turned plan";
    umschalter().trigger();
    EXPECT_TRUE(haupt().isWindowModified()) << "the file holds the other choice";
}

} // namespace
} // namespace rosette::test
