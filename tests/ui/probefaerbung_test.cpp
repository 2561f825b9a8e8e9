// Trying fabrics out in the window: trading two fabrics and colouring at random, each one step
// that undo takes back whole, and the dialogs that ask for them.
#include "entwurfsfenster.h"

#include "ui/probefaerbung.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QUndoStack>

#include <set>

namespace rosette::test {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

// Answers at once from preset values, so no modal dialog blocks the test. Both answers start
// empty, which is what a cancelled dialog returns; a test fills in just the one it needs.
class Probeantworten final : public Probedialoge {
public:
    std::optional<std::pair<int, int>> frageTausch(QWidget&, const std::vector<Stoff>&) override {
        return tausch;
    }
    std::optional<Zufallswahl> frageZufall(QWidget&, const std::vector<Stoff>&,
                                           int ringe) override {
        // Kept so that a test can tell whether this question was reached at all: the count stays 0
        // until then.
        gefragteRinge = ringe;
        return zufall;
    }
    std::optional<std::pair<int, int>> tausch;
    std::optional<Zufallswahl> zufall;
    int gefragteRinge = 0;
};

class Probefaerbungstest : public Entwurfsfenster {
protected:
    // Hands out the actions with the prepared answers already installed. Tests go through here
    // rather than through haupt(), since a trigger without them would open a real dialog and wait
    // for a user.
    Probefaerbung& probe() {
        Probefaerbung& p = haupt().probefaerbung();
        p.setzeDialoge(proben);
        return p;
    }
    QString rueckgaengigText() { return gestaltung().rueckgaengig()->text(); }
    Probeantworten proben;
};

// Ring 1 in fabric 0, ring 2 alternating 1 and 2, ring 3's radial faces in 0.
void faerbeVor(Entwurfsdokument& dokument) {
    Gestaltungsstand stand = dokument.gestaltung();
    stand.faerbung[1][tang] = {0};
    stand.faerbung[2][tang] = {1, 2};
    stand.faerbung[3][rad] = {0};
    dokument.gestalte(QStringLiteral("Färben"), stand);
}

TEST_F(Probefaerbungstest, TauschenIstEinSchrittUndZeigtDenAnderenStoff) {
    faerbeVor(dokument());
    const Faerbung vorher = faerbung();
    const int schritte = dokument().stapel().count();
    // Fabrics 0 and 2 change places wherever they occur: ring 1 goes from {0} to {2}, ring 2 from
    // {1, 2} to {1, 0}, ring 3 from {0} to {2}. Fabric 1 takes no part and keeps its place in the
    // alternation.
    proben.tausch = std::pair{0, 2};
    probe().tauschen()->trigger();
    Faerbung erwartet;
    erwartet[1][tang] = {2};
    erwartet[2][tang] = {1, 0};
    erwartet[3][rad] = {2};
    EXPECT_EQ(faerbung(), erwartet);
    EXPECT_EQ(dokument().stapel().count(), schritte + 1);
    EXPECT_EQ(rueckgaengigText(), QStringLiteral("Rückgängig: Stoff tauschen"));
    // The plan in the window is the plan of a design coloured so from the start.
    zeigeGrundriss();
    // Taken before the undo, which puts the old colours back and would leave nothing to compare
    // with.
    const Zeichnung getauscht = form().zeichnung();
    gestaltung().rueckgaengig()->trigger();
    EXPECT_EQ(faerbung(), vorher);
    Entwurf direkt;
    direkt.faerbung = erwartet;
    dokument().beginne(direkt, QString());
    zeigeGrundriss();
    EXPECT_EQ(form().zeichnung(), getauscht);
}

TEST_F(Probefaerbungstest, AbgebrochenBleibtAllesWieEsWar) {
    faerbeVor(dokument());
    // Counted after faerbeVor, whose own colouring is a step on the same stack.
    const int schritte = dokument().stapel().count();
    // No answer has been set yet, so both questions come back as cancelled.
    probe().tauschen()->trigger();
    probe().zufaellig()->trigger();
    EXPECT_EQ(dokument().stapel().count(), schritte);
    // Trading a fabric with itself changes nothing, so it is no step either.
    proben.tausch = std::pair{1, 1};
    probe().tauschen()->trigger();
    EXPECT_EQ(dokument().stapel().count(), schritte);
}

TEST_F(Probefaerbungstest, ZufaelligFaerbtDenGewaehltenRingInEinemSchritt) {
    faerbeVor(dokument());
    const Faerbung vorher = faerbung();
    const int schritte = dokument().stapel().count();
    // Fabrics 4 and 7, ring 2, and a pattern that repeats after 3 places.
    proben.zufall = Zufallswahl{{4, 7}, 2, 3};
    probe().zufaellig()->trigger();
    EXPECT_EQ(proben.gefragteRinge, 3); // the default rosette's rings
    EXPECT_EQ(dokument().stapel().count(), schritte + 1);
    EXPECT_EQ(rueckgaengigText(), QStringLiteral("Rückgängig: Zufällig färben"));
    std::set<int> gezogen;
    for (int j = 1; j <= 12; ++j) {
        for (const Flaechenart art : {tang, rad}) {
            const Stoffwahl s = stoffBei(faerbung(), {2, j, art});
            // An uncoloured face would hold no fabric, so the test has to stop here before the
            // value is read below.
            ASSERT_TRUE(s == 4 || s == 7) << j;
            gezogen.insert(*s);
            // The first three places are the pattern itself and have nothing before them to match;
            // from there on 4 must equal 1, 5 must equal 2, and so on up to 12 and 9, for both
            // kinds of face separately.
            if (j > 3) {
                EXPECT_EQ(s, stoffBei(faerbung(), {2, j - 3, art})) << j;
            }
        }
    }
    // Chance may give the same fabric throughout, so the test does not ask for both 4 and 7.
    EXPECT_FALSE(gezogen.empty());
    // Rings 1 and 3 are untouched.
    EXPECT_EQ(faerbung().at(1), vorher.at(1));
    EXPECT_EQ(faerbung().at(3), vorher.at(3));
    gestaltung().rueckgaengig()->trigger();
    EXPECT_EQ(faerbung(), vorher);
}

TEST_F(Probefaerbungstest, OhneRosetteWirdNichtsGefragt) {
    tippe("txtEingabe01", QStringLiteral("x"));
    // A complete answer lies ready, so a colouring that went ahead would show up in the checks
    // below.
    proben.zufall = Zufallswahl{{0}, 0, 0};
    probe().zufaellig()->trigger();
    // Still the starting value; had the question been asked for the default rosette, 3 would stand
    // here.
    EXPECT_EQ(proben.gefragteRinge, 0);
    EXPECT_TRUE(faerbung().empty());
}

TEST_F(Probefaerbungstest, DieBefehleStehenImMenueBearbeiten) {
    auto* menue = haupt().findChild<QMenu*>(QStringLiteral("mnuBearbeiten"));
    ASSERT_NE(menue, nullptr);
    QStringList texte;
    for (QAction* a : menue->actions()) {
        texte << a->text();
    }
    EXPECT_TRUE(texte.contains(QStringLiteral("Stoff tauschen …")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Zufällig färben …")));
}

// Qt's dialogs, answered as a user would: fabrics picked in the lists, one box unticked.
TEST_F(Probefaerbungstest, DieDialogeFragenStoffeRingUndWiederholung) {
    Probedialogfenster dialoge;
    const std::vector<Stoff> stoffe = standardstoffe();
    QWidget& fenster = form(); // shown before the timers are set, which showing would run
    // The timer has to be queued before the question, because that call returns only once the
    // dialog is closed. It fires inside the dialog's own event loop, when the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Stoff tauschen"));
        dialog->findChild<QComboBox*>(QStringLiteral("cmbStoffA"))->setCurrentIndex(3);
        dialog->findChild<QComboBox*>(QStringLiteral("cmbStoffB"))->setCurrentIndex(8);
        dialog->accept();
    });
    // The positions picked in the two lists come back as the fabric numbers, in the order A, B.
    EXPECT_EQ(dialoge.frageTausch(fenster, stoffe), (std::pair{3, 8}));
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* liste = dialog->findChild<QListWidget*>(QStringLiteral("lstZufallsstoffe"));
        ASSERT_EQ(liste->count(), 12);
        // Entries 2 to 11 lose their tick, which leaves fabrics 0 and 1 for the expected answer.
        for (int i = 2; i < 12; ++i) {
            liste->item(i)->setCheckState(Qt::Unchecked);
        }
        auto* ring = dialog->findChild<QComboBox*>(QStringLiteral("cmbZufallsring"));
        EXPECT_EQ(ring->count(), 4); // all rings, rings 1 to 3
        // Entry 0 stands for all rings, so the index is also the ring number.
        ring->setCurrentIndex(3);
        dialog->findChild<QSpinBox*>(QStringLiteral("spnWiederholung"))->setValue(6);
        dialog->accept();
    });
    EXPECT_EQ(dialoge.frageZufall(fenster, stoffe, 3), (Zufallswahl{{0, 1}, 3, 6}));
    // Closing the window without accepting counts as cancelling and must not return the values
    // shown.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(dialoge.frageZufall(fenster, stoffe, 3), std::nullopt);
}

} // namespace
} // namespace rosette::test
