// The value check in the window: the plan and the 3D view in grey, and the list of neighbours
// too alike in lightness; none of it a change of the design.
#include "entwurfsfenster.h"

#include "entwurf/helligkeit.h"
#include "entwurf/kontrast.h"
#include "ui/ansicht3dfenster.h"
#include "ui/ansicht3dflaeche.h"
#include "ui/helligkeitspruefung.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

namespace rosette::test {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

class Helligkeitstest : public Entwurfsfenster {
protected:
    QAction& pruefen() { return *haupt().helligkeitspruefung().pruefen(); }
    QListWidget& liste() {
        return *haupt().helligkeitspruefung().findChild<QListWidget*>(
            QStringLiteral("lstKontrastwarnungen"));
    }
    // Red beside mid grey in ring 1 (L* 53 and 50), black in ring 2.
    void faerbeVor() {
        Gestaltungsstand stand = dokument().gestaltung();
        stand.stoffe[0].farbe = {255, 0, 0};
        stand.stoffe[1].farbe = {119, 119, 119};
        stand.stoffe[2].farbe = {0, 0, 0};
        stand.faerbung[1][tang] = {0};
        stand.faerbung[1][rad] = {1};
        stand.faerbung[2][tang] = {2};
        dokument().gestalte(QStringLiteral("Färben"), stand);
    }
    Zeichnung dreiD() { return modellbild(); }
};

TEST_F(Helligkeitstest, PlanUndDreiDZeigenDieStoffeInIhremGrau) {
    faerbeVor();
    zeigeGrundriss();
    haupt().ansicht3d().zeigeUndHoleNachVorn();
    const Zeichnung farbig = form().zeichnung();
    const Zeichnung farbig3d = dreiD();
    const int schritte = dokument().stapel().count();
    pruefen().setChecked(true);
    const Zeichnung grau = form().zeichnung();
    const Zeichnung grau3d = dreiD();
    EXPECT_NE(grau, farbig);
    EXPECT_NE(grau3d, farbig3d);
    // The same pictures as of a palette that is grey itself.
    const Entwurf e = dokument().entwurf();
    pruefen().setChecked(false);
    EXPECT_EQ(form().zeichnung(), farbig);
    EXPECT_EQ(dreiD(), farbig3d);
    EXPECT_EQ(dokument().stapel().count(), schritte); // looking in grey was no step
    Entwurf inGrauGefaerbt = e;
    inGrauGefaerbt.stoffe = inGrau(e.stoffe);
    dokument().beginne(inGrauGefaerbt, QString());
    zeigeGrundriss();
    EXPECT_EQ(form().zeichnung(), grau);
    EXPECT_EQ(dreiD(), grau3d);
}

TEST_F(Helligkeitstest, GrauIstKeinSchrittUndNichtsZuSichern) {
    faerbeVor();
    const Entwurf vorher = dokument().zuSichern();
    const int schritte = dokument().stapel().count();
    pruefen().setChecked(true);
    EXPECT_EQ(dokument().zuSichern(), vorher);
    EXPECT_EQ(dokument().stapel().count(), schritte);
    EXPECT_TRUE(dokument().grau());
    haupt().helligkeitspruefung().close(); // the panel's own close button ends the check
    EXPECT_FALSE(pruefen().isChecked());
    EXPECT_FALSE(dokument().grau());
}

TEST_F(Helligkeitstest, DieListeNenntZuAehnlicheNachbarnNachDerStufe) {
    faerbeVor();
    pruefen().setChecked(true);
    EXPECT_TRUE(haupt().helligkeitspruefung().isVisible());
    const Rosette& rosette = *dokument().gueltigeRosette();
    const std::vector<Flaeche> flaechen = grundrissFlaechen(rosette.grundriss);
    const Entwurf& e = dokument().entwurf();
    const auto warnungen =
        kontrastwarnungen({rosette.grundriss, flaechen, e.stoffe, e.faerbung}, 10);
    ASSERT_FALSE(warnungen.empty());
    ASSERT_EQ(liste().count(), static_cast<int>(warnungen.size()));
    EXPECT_EQ(liste().item(0)->text().toStdString(), warnungstext(warnungen.front(), e.stoffe));
    EXPECT_TRUE(liste().item(0)->text().contains(QStringLiteral("„Stoff 1“ und „Stoff 2“")));
    auto* stufe =
        haupt().helligkeitspruefung().findChild<QSpinBox*>(QStringLiteral("spnHelligkeitsstufe"));
    stufe->setValue(3); // red and grey are 3.2 apart
    EXPECT_EQ(liste().count(), 0);
    EXPECT_EQ(
        haupt().helligkeitspruefung().findChild<QLabel*>(QStringLiteral("lblKontrast"))->text(),
        QStringLiteral("Alle benachbarten Stoffe heben sich ab."));
    // A change of the colouring updates the list.
    stufe->setValue(10);
    Gestaltungsstand stand = dokument().gestaltung();
    stand.faerbung[1][rad] = {2};
    dokument().gestalte(QStringLiteral("Färben"), stand);
    EXPECT_EQ(liste().count(), 0);
}

} // namespace
} // namespace rosette::test
