// Colourways in the window: the strip of small plans, switching, adding, copying, renaming and
// removing, each a step that undo takes back, and the views following the current one.
#include "entwurfsfenster.h"

#include "entwurf/farbvarianten.h"
#include "ui/ansicht3dfenster.h"
#include "ui/ansicht3dflaeche.h"
#include "ui/farbvariantenleiste.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace rosette::test {
namespace {

constexpr auto tang = Flaechenart::tangential;

// The fabric number alone tells the colourways of these tests apart.
Faerbung ring1(int stoff) {
    Faerbung f;
    f[1][tang] = {stoff};
    return f;
}

class Farbvariantentest : public Entwurfsfenster {
protected:
    // The strip starts hidden, so the first use opens it through its menu action and later calls
    // leave it as it is.
    Farbvariantenleiste& leiste() {
        Farbvariantenleiste& l = haupt().farbvarianten();
        if (!l.isVisible()) {
            haupt().findChild<QAction*>(QStringLiteral("aktFarbvarianten"))->trigger();
        }
        return l;
    }
    QListWidget& liste() {
        return *leiste().findChild<QListWidget*>(QStringLiteral("lstFarbvarianten"));
    }
    void klicke(const char* knopf) {
        QTest::mouseClick(leiste().findChild<QPushButton*>(QString::fromLatin1(knopf)),
                          Qt::LeftButton);
    }
    // Colours through the document, with no plan shown and no click. Only the colouring is
    // replaced in the copied state; the rest goes back unchanged.
    void faerbe(int stoff) {
        Gestaltungsstand stand = dokument().gestaltung();
        stand.faerbung = ring1(stoff);
        dokument().gestalte(QStringLiteral("Färben"), stand);
    }
    // Read from the list's entries in row order, so the tests compare what the strip shows and not
    // what the document holds.
    QStringList namen() {
        QStringList n;
        for (int i = 0; i < liste().count(); ++i) {
            n << liste().item(i)->text();
        }
        return n;
    }
    void rueckgaengig() { gestaltung().rueckgaengig()->trigger(); }
};

TEST_F(Farbvariantentest, NeuKopierenWechselnUndRueckgaengig) {
    // Asked of the window directly, because leiste() would open the strip.
    EXPECT_FALSE(haupt().farbvarianten().isVisible()); // the window starts as it always did
    faerbe(0);
    EXPECT_EQ(namen(), QStringList{QStringLiteral("Farbvariante 1")});
    klicke("cmdVarianteKopieren");
    EXPECT_EQ(faerbung(), ring1(0)); // the copy starts as the original
    faerbe(1);
    klicke("cmdVarianteNeu");
    // Unlike a copy, a new colourway starts without colours.
    EXPECT_TRUE(faerbung().empty());
    faerbe(2);
    EXPECT_EQ(namen(), (QStringList{"Farbvariante 1", "Farbvariante 2", "Farbvariante 3"}));
    EXPECT_EQ(liste().currentRow(), 2);
    // Every small plan is one of its own colourway: three different pictures.
    EXPECT_NE(liste().item(0)->icon().pixmap(96).toImage(),
              liste().item(1)->icon().pixmap(96).toImage());
    EXPECT_NE(liste().item(1)->icon().pixmap(96).toImage(),
              liste().item(2)->icon().pixmap(96).toImage());
    // Taken before the switch, to show that choosing a row is itself one step on the undo stack.
    const int schritte = dokument().stapel().count();
    liste().setCurrentRow(0);
    EXPECT_EQ(faerbung(), ring1(0));
    EXPECT_EQ(dokument().stapel().count(), schritte + 1);
    EXPECT_EQ(gestaltung().rueckgaengig()->text(),
              QStringLiteral("Rückgängig: Farbvariante wechseln"));
    liste().setCurrentRow(1);
    EXPECT_EQ(faerbung(), ring1(1));
    // The rows went 2, 0, 1. The first undo returns to row 0 and the second to row 2, each time
    // with that colourway's own colours, so an undone switch takes back no colouring.
    rueckgaengig();
    EXPECT_EQ(faerbung(), ring1(0));
    EXPECT_EQ(liste().currentRow(), 0);
    rueckgaengig();
    EXPECT_EQ(faerbung(), ring1(2));
    EXPECT_EQ(liste().currentRow(), 2);
    EXPECT_TRUE(dokument().ungesichert());
}

TEST_F(Farbvariantentest, UmbenennenUndEntfernen) {
    faerbe(0);
    klicke("cmdVarianteNeu");
    // Answers in place of the user and must be set before the button is clicked. It also checks
    // that the current name is the one offered.
    leiste().frageName = [](const QString& bisher) -> std::optional<QString> {
        EXPECT_EQ(bisher, QStringLiteral("Farbvariante 2"));
        // The blanks around the name are dropped: the list shows "Herbst".
        return QStringLiteral("  Herbst ");
    };
    klicke("cmdVarianteUmbenennen");
    EXPECT_EQ(namen(), (QStringList{"Farbvariante 1", "Herbst"}));
    // An empty answer stands for cancelling, and the name stays.
    leiste().frageName = [](const QString&) { return std::optional<QString>(); };
    klicke("cmdVarianteUmbenennen");
    EXPECT_EQ(namen(), (QStringList{"Farbvariante 1", "Herbst"}));
    // Removes the current second colourway; the first becomes current, with fabric 0 on its ring.
    klicke("cmdVarianteEntfernen");
    EXPECT_EQ(namen(), QStringList{QStringLiteral("Farbvariante 1")});
    EXPECT_EQ(faerbung(), ring1(0));
    EXPECT_FALSE(leiste()
                     .findChild<QPushButton*>(QStringLiteral("cmdVarianteEntfernen"))
                     ->isEnabled()); // the last one stays
    // One undo brings back the removed colourway under its new name, so removing and renaming are
    // separate steps.
    rueckgaengig();
    EXPECT_EQ(namen(), (QStringList{"Farbvariante 1", "Herbst"}));
}

// The 3D view and the plan show the current colourway: the same pictures as of a design that
// holds that colourway alone.
TEST_F(Farbvariantentest, DieAnsichtenFolgenDerGewaehltenVariante) {
    faerbe(0);
    klicke("cmdVarianteNeu");
    faerbe(5);
    // Goes back to the first colourway, so that views still showing the last one coloured, with
    // fabric 5, would differ from the pictures compared below.
    liste().setCurrentRow(0);
    zeigeGrundriss();
    haupt().ansicht3d().zeigeUndHoleNachVorn();
    // Both pictures are kept as values before the document is given another design.
    const Zeichnung plan = form().zeichnung();
    const Zeichnung dreiD = modellbild();
    // Index 0 is the first colourway, checked by its fabric before the design is used for
    // comparison.
    const Entwurf allein = alsVariante(dokument().entwurf(), 0);
    EXPECT_EQ(allein.faerbung, ring1(0));
    dokument().beginne(allein, QString());
    // The plan is asked for again, so that the window draws it from the new design.
    zeigeGrundriss();
    EXPECT_EQ(form().zeichnung(), plan);
    // modellbild() waits for the worker once more, so the model compared is the one of the single
    // colourway.
    EXPECT_EQ(modellbild(), dreiD);
}

} // namespace
} // namespace rosette::test
