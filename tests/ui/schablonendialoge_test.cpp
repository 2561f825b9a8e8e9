/*
 * Opens the real options dialog for templates and operates it from within its own modal loop. Each
 * test goes through frageMit, which queues a timer, asks the question and blocks until the dialog
 * closes; meanwhile the timer records what the dialog showed at first and hands it to the test's
 * answer function. That function has to accept or reject the dialog, or the call never returns.
 * Results reach the test in two ways: the options returned, and the locals that the answer
 * function fills by reference.
 */
#include "stuetze/fenstertest.h"

#include "ui/schablonendialoge.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QTimer>

#include <functional>

namespace rosette::test {
namespace {

// What the options dialog showed when it opened.
struct Dialogbeobachtung {
    // The text as displayed, not the number, so that the decimal comma, the unit and the word
    // shown for zero can be checked.
    QString nahtzugabe;
    bool mitPapier = false;
};

// Asks through Qt's real dialog and answers it with `antwort` once it is shown modally.
std::optional<Schablonenoptionen> frageMit(QWidget& fenster, Schablonenziel ziel,
                                           const Schablonenoptionen& vorschlag,
                                           Dialogbeobachtung& gesehen,
                                           const std::function<void(QDialog&)>& antwort,
                                           const Optionenhinweis& hinweis = {}) {
    // Capturing by reference works because frageOptionen returns only after the dialog has closed,
    // so the arguments and the caller's locals outlive the timer's run. The order matters too: set
    // after the question, the timer would start only when the dialog was already gone.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        // Read before the answer function runs, since that usually changes the field.
        gesehen.nahtzugabe =
            dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spnNahtzugabe"))->text();
        // Whether the paper list exists at all is the point here; for SVG and for the printer the
        // dialog is built without it.
        gesehen.mitPapier = dialog->findChild<QComboBox*>(QStringLiteral("cboPapier")) != nullptr;
        antwort(*dialog);
    });
    Schablonendialogfenster dialoge;
    return dialoge.frageOptionen(fenster, ziel, vorschlag, hinweis);
}

class Optionsdialog : public Fenstertest {};

TEST_F(Optionsdialog, ZeigtDieNahtzugabeMitDeutschemKommaUndGibtDieWahlZurueck) {
    Dialogbeobachtung gesehen;
    // The empty proposal stands for default options, whose allowance of 0.75 is what the field
    // shows on opening.
    const auto wahl = frageMit(fenster(), Schablonenziel::pdf, {}, gesehen, [](QDialog& d) {
        d.findChild<QDoubleSpinBox*>(QStringLiteral("spnNahtzugabe"))->setValue(1.5);
        // Position 2 in the paper list is US Letter, and position 1 in the list below is
        // landscape, as the expected options show.
        d.findChild<QComboBox*>(QStringLiteral("cboPapier"))->setCurrentIndex(2);
        d.findChild<QComboBox*>(QStringLiteral("cboAusrichtung"))->setCurrentIndex(1);
        d.accept();
    });
    EXPECT_EQ(gesehen.nahtzugabe, QStringLiteral("0,75 cm"));
    EXPECT_TRUE(gesehen.mitPapier);
    EXPECT_EQ(wahl, (Schablonenoptionen{Papierformat::usLetter, Ausrichtung::querformat, 1.5}));
}

// Every paper is offered, sizes in centimetres; a size of one's own is typed only while it is
// chosen, and comes back with the choice.
TEST_F(Optionsdialog, JedesPapierUndEinEigenesFormat) {
    Dialogbeobachtung gesehen;
    QStringList angeboten;
    // Starts as true so that the check for false fails if the answer function never ran.
    bool offenBeiA4 = true;
    const auto wahl = frageMit(fenster(), Schablonenziel::pdf, {}, gesehen, [&](QDialog& d) {
        auto* papier = d.findChild<QComboBox*>(QStringLiteral("cboPapier"));
        for (int i = 0; i < papier->count(); ++i) {
            angeboten << papier->itemText(i);
        }
        auto* breite = d.findChild<QDoubleSpinBox*>(QStringLiteral("spnPapierBreite"));
        auto* hoehe = d.findChild<QDoubleSpinBox*>(QStringLiteral("spnPapierHoehe"));
        offenBeiA4 = breite->isEnabled();
        // The size of one's own is the last entry, found by count so that papers added before it
        // do not matter. Choosing it is what enables the two size fields.
        papier->setCurrentIndex(papier->count() - 1);
        EXPECT_TRUE(breite->isEnabled());
        breite->setValue(60);
        hoehe->setValue(90.5);
        d.accept();
    });
    EXPECT_FALSE(offenBeiA4);
    EXPECT_EQ(angeboten.size(), 16);
    EXPECT_TRUE(angeboten.contains(QStringLiteral("A0 (84,1 × 118,9 cm)")));
    EXPECT_TRUE(angeboten.contains(QStringLiteral("Rolle 91,4 cm (36 in)")));
    EXPECT_TRUE(angeboten.contains(QStringLiteral("ARCH-D (61 × 91,4 cm)")));
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(wahl->papier, Papierformat::eigenes);
    EXPECT_EQ(wahl->eigenesPapier, (Papiermass{60, 90.5}));
}

TEST_F(Optionsdialog, FragtFuerSvgUndDruckerNurNachDerNahtzugabe) {
    for (Schablonenziel ziel : {Schablonenziel::svg, Schablonenziel::drucker}) {
        Dialogbeobachtung gesehen;
        // Paper and orientation differ from the defaults on purpose. The dialog has no fields for
        // them here, so they must pass through from the proposal untouched; an allowance of 0 is
        // displayed as a word instead of a length.
        const Schablonenoptionen vorschlag{Papierformat::a3, Ausrichtung::querformat, 0.0};
        const auto wahl =
            frageMit(fenster(), ziel, vorschlag, gesehen, [](QDialog& d) { d.accept(); });
        EXPECT_FALSE(gesehen.mitPapier);
        EXPECT_EQ(gesehen.nahtzugabe, QStringLiteral("keine"));
        EXPECT_EQ(wahl, vorschlag);
    }
}

TEST_F(Optionsdialog, AbbrechenGibtNichts) {
    Dialogbeobachtung gesehen;
    // An empty result keeps cancelling apart from accepting the defaults, which would return
    // options.
    EXPECT_EQ(frageMit(fenster(), Schablonenziel::pdf, {}, gesehen, [](QDialog& d) { d.reject(); }),
              std::nullopt);
}

TEST_F(Optionsdialog, NahtzugabeBleibtZwischenNullUndZwei) {
    Dialogbeobachtung gesehen;
    const auto wahl = frageMit(fenster(), Schablonenziel::svg, {}, gesehen, [](QDialog& d) {
        auto* feld = d.findChild<QDoubleSpinBox*>(QStringLiteral("spnNahtzugabe"));
        // The spin box itself limits the value: 5 is above its maximum, so it takes 2.00, and that
        // is what accepting returns.
        feld->setValue(5);
        EXPECT_EQ(feld->text(), QStringLiteral("2,00 cm"));
        d.accept();
    });
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(wahl->nahtzugabe, 2.0);
}

TEST_F(Optionsdialog, FragtNachDemFadenlaufFuerJedesZiel) {
    for (Schablonenziel ziel :
         {Schablonenziel::svg, Schablonenziel::drucker, Schablonenziel::pdf}) {
        Dialogbeobachtung gesehen;
        QStringList eintraege;
        const auto wahl = frageMit(fenster(), ziel, {}, gesehen, [&](QDialog& d) {
            auto* auswahl = d.findChild<QComboBox*>(QStringLiteral("cboFadenlauf"));
            for (int i = 0; i < auswahl->count(); ++i) {
                eintraege << auswahl->itemText(i);
            }
            // The fold edge is preselected; the second entry has to come back as
            // Fadenlauf::unterkante.
            EXPECT_EQ(auswahl->currentIndex(), 0);
            auswahl->setCurrentIndex(1);
            d.accept();
        });
        EXPECT_EQ(eintraege, (QStringList{QStringLiteral("parallel zur Knickkante 1–4"),
                                          QStringLiteral("parallel zur Unterkante 1–2")}));
        ASSERT_TRUE(wahl.has_value());
        EXPECT_EQ(wahl->fadenlauf, Fadenlauf::unterkante);
    }
}

// The hint below the fields follows the allowance as the user changes it, and is hidden while
// it has nothing to say.
TEST_F(Optionsdialog, DerHinweisFolgtDerNahtzugabe) {
    Dialogbeobachtung gesehen;
    // Speaks up only above 1 cm. On opening, 0.75 gives an empty text and a hidden label, 1.5
    // gives "zu breit 1.5", and 0.5 empties it again.
    const Optionenhinweis hinweis = [](const Schablonenoptionen& o) {
        return o.nahtzugabe > 1 ? QStringLiteral("zu breit %1").arg(o.nahtzugabe) : QString();
    };
    QStringList gezeigt;
    frageMit(
        fenster(), Schablonenziel::pdf, {}, gesehen,
        [&](QDialog& d) {
            auto* text = d.findChild<QLabel*>(QStringLiteral("lblHinweis"));
            // A hidden label is noted as a dash, whatever text it may still hold. The new state
            // can be read straight after setValue, because the change is signalled within that
            // call.
            gezeigt << (text->isHidden() ? QStringLiteral("-") : text->text());
            d.findChild<QDoubleSpinBox*>(QStringLiteral("spnNahtzugabe"))->setValue(1.5);
            gezeigt << (text->isHidden() ? QStringLiteral("-") : text->text());
            d.findChild<QDoubleSpinBox*>(QStringLiteral("spnNahtzugabe"))->setValue(0.5);
            gezeigt << (text->isHidden() ? QStringLiteral("-") : text->text());
            d.accept();
        },
        hinweis);
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("-"), QStringLiteral("zu breit 1.5"),
                                    QStringLiteral("-")}));
}

// Typing a ring list that cannot be read shows its refusal whole (the dialog grows to it) and
// no page count, also where a count begun for the list before ends only afterwards.
TEST_F(Optionsdialog, EineFalscheRinglisteZeigtIhreMeldungGanzUndKeineBlattzahl) {
    Dialogbeobachtung gesehen;
    Optionenhinweis hinweis;
    // Only the page count is supplied and no hint function, so a message in the label must come
    // from the dialog's own reading of the ring list.
    hinweis.blattzahl = [](const Schablonenoptionen&, const Abbruchfrage&) {
        QThread::msleep(60); // a count takes its time
        return QStringLiteral("3 Blätter A4");
    };
    bool ganz = false;
    QString blaetter;
    QString meldung;
    frageMit(
        fenster(), Schablonenziel::pdf, {}, gesehen,
        [&](QDialog& d) {
            auto* ringe = d.findChild<QLineEdit*>(QStringLiteral("txtRinge"));
            // First a list that can be read, so that a count may be under way, then at once the
            // same list with an open range.
            ringe->setText(QStringLiteral("1,3"));
            ringe->setText(QStringLiteral("1,3-"));
            QElapsedTimer uhr;
            uhr.start();
            // Events have to be processed while waiting, as a plain sleep would keep a late result
            // from being delivered. 200 ms leave room for the 60 ms count to end after the list
            // has become unreadable.
            while (uhr.elapsed() < 200) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            auto* text = d.findChild<QLabel*>(QStringLiteral("lblHinweis"));
            auto* zahl = d.findChild<QLabel*>(QStringLiteral("lblBlaetter"));
            meldung = text->text();
            blaetter = zahl->isVisible() ? zahl->text() : QString();
            // Whole means that the label is at least as high as its wrapped text needs at its
            // present width, and that it lies entirely inside the dialog. This is measured before
            // the reject, while the dialog is still laid out on screen.
            ganz = text->isVisible() && text->height() >= text->heightForWidth(text->width()) &&
                   d.rect().contains(text->geometry());
            d.reject();
        },
        hinweis);
    EXPECT_FALSE(meldung.isEmpty());
    EXPECT_TRUE(ganz) << meldung.toStdString();
    EXPECT_EQ(blaetter, QString());
}

} // namespace
} // namespace rosette::test
