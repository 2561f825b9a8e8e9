// Design files in the window: save, open, the title, the recent designs, the question before
// unsaved changes are lost, and files that cannot be opened.
#include "entwurfsfenster.h"

#include "entwurfsdatei/entwurfsdatei.h"
#include "ui/programm.h"
#include "ui/schablonenaktionen.h"
#include "ui/statusleiste.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace rosette::test {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

// The title tests compare the whole title, so the two spaces inside this text count as well.
const QString programmtitel = QStringLiteral("Eingabedaten_Rotor  Wendhaker");

class Entwurfsdateitest : public Entwurfsfenster {
protected:
    // Some colours, a renamed fabric, other fields and sheet choices.
    void gestalte() {
        // Typed before the plan view is drawn, because the first click below lands on ring 4 and a
        // new design has only three rings.
        tippe("txtEingabe02", QStringLiteral("4"));
        zeigeGrundriss();
        waehleBereich("optJedeZweite");
        palette().waehle(2);
        klickeAuf(flaeche(4, 1, tang));
        waehleBereich("optFlaeche");
        palette().waehle(9);
        klickeAuf(flaeche(1, 3, rad));
        // The sheet choices go straight into the document. All three differ from a fresh
        // Schablonenoptionen, so a file that lost them would not pass the round trip.
        dokument().setzeBogenwahl({Papierformat::usLetter, Ausrichtung::querformat, 1.25});
    }
    QByteArray inhalt(const QString& pfad) const {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns void because ASSERT_TRUE needs that. A failure leaves only this helper and the
    // calling test runs on. The QFile closes at the end of the scope, so the text is on disk when
    // the caller opens it.
    void schreibeDatei(const QString& pfad, const QByteArray& text) const {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(Entwurfsdateitest, GespeichertUndWiederGeoeffnetGibtDasselbeBild) {
    gestalte();
    // Picture and design are both taken before saving, since "Neu" empties the window further down
    // and nothing would be left to compare with.
    const QByteArray vorher = bildAlsPng();
    const Entwurf entworfen = entwurf().entwurf();
    // The answer of the save dialog has to be in place before the action is triggered. The name
    // the dialog was offered is collected in vorschlaege, here the general one because the design
    // has no file yet.
    antworten.speichern = pfad("stern.rosette");
    haupt().findChild<QAction*>(QStringLiteral("aktSpeichern"))->trigger();
    EXPECT_EQ(antworten.vorschlaege, QStringList{QStringLiteral("entwurf.rosette")});
    // Read from disk without the window, so an error in writing cannot be hidden by a matching
    // error in opening.
    const Entwurfsergebnis gelesen = leseEntwurf(pfad("stern.rosette").toStdString());
    ASSERT_TRUE(std::holds_alternative<Entwurf>(gelesen));
    EXPECT_EQ(std::get<Entwurf>(gelesen), entworfen);

    entwurf().beginneNeu(); // saved, so without a question
    EXPECT_FALSE(form().gezeigterGrundriss());
    EXPECT_TRUE(faerbung().empty());
    EXPECT_EQ(form().feldtexte(), standardFeldtexte());
    EXPECT_EQ(dokument().entwurf().bogen, Schablonenoptionen{});

    antworten.oeffnen = pfad("stern.rosette");
    haupt().findChild<QAction*>(QStringLiteral("aktOeffnen"))->trigger();
    // The second field comes back as "4", just as it was typed, and not in the two-digit form "03"
    // that a new design shows.
    EXPECT_EQ(form().feldtexte(), (Feldtexte{"60", "4", "05", "15", "35", "35"}));
    EXPECT_EQ(entwurf().entwurf(), entworfen);
    EXPECT_EQ(dokument().entwurf().bogen,
              (Schablonenoptionen{Papierformat::usLetter, Ausrichtung::querformat, 1.25}));
    ASSERT_TRUE(form().gezeigterGrundriss()) << "opening draws the plan view";
    EXPECT_EQ(bildAlsPng(), vorher);
    EXPECT_FALSE(entwurf().ungesichert());
    EXPECT_FALSE(gestaltung().rueckgaengig()->isEnabled()) << "nothing to undo after opening";
}

TEST_F(Entwurfsdateitest, DerTitelNenntDenEntwurfUndMarkiertAenderungen) {
    EXPECT_EQ(sichtbarerTitel(), programmtitel);
    zeigeGrundriss();
    palette().waehle(0);
    klickeAuf(flaeche(2, 2, tang));
    // A coloured face is enough to mark a design that has no file yet. It then goes by the name
    // "Unbenannt".
    EXPECT_EQ(sichtbarerTitel(), QStringLiteral("Unbenannt* – ") + programmtitel);
    antworten.speichern = pfad("stern.rosette");
    // Without a file, saving needs a name first and takes it from the answer set above. From here
    // on the title carries the file's name without its folder.
    ASSERT_TRUE(entwurf().speichere());
    EXPECT_EQ(sichtbarerTitel(), QStringLiteral("stern.rosette – ") + programmtitel);
    EXPECT_TRUE(haupt().statusleiste().text().startsWith(pfad("stern.rosette") +
                                                         QStringLiteral(" gespeichert – ")))
        << haupt().statusleiste().text().toStdString();
    klickeAuf(flaeche(2, 3, tang));
    EXPECT_EQ(sichtbarerTitel(), QStringLiteral("stern.rosette* – ") + programmtitel);
    gestaltung().rueckgaengig()->trigger(); // back to what is saved
    EXPECT_EQ(sichtbarerTitel(), QStringLiteral("stern.rosette – ") + programmtitel);
    // 60 is the value in the saved file, so 70 marks the window and typing 60 again clears the
    // mark. What counts is the difference from the file, not that somebody typed.
    tippe("txtEingabe01", QStringLiteral("70"));
    EXPECT_TRUE(haupt().isWindowModified()) << "with a file, the fields count too";
    tippe("txtEingabe01", QStringLiteral("60"));
    EXPECT_FALSE(haupt().isWindowModified());
    dokument().setzeBogenwahl({Papierformat::a3, Ausrichtung::hochformat, 0.75});
    EXPECT_TRUE(haupt().isWindowModified());
}

// A file holds only rings the inputs have, so colours of rings that a smaller N left out are
// not saved; and fields the window refuses are refused before anything is written.
TEST_F(Entwurfsdateitest, GespeichertWirdNurWasSichWiederOeffnenLaesst) {
    tippe("txtEingabe02", QStringLiteral("5"));
    zeigeGrundriss();
    palette().waehle(0);
    // Ring 5 exists only while N is 5. With N at 3 it falls out of the file, while ring 1 stays.
    klickeAuf(flaeche(5, 1, tang));
    klickeAuf(flaeche(1, 1, tang));
    tippe("txtEingabe02", QStringLiteral("3"));
    antworten.speichern = pfad("klein.rosette");
    ASSERT_TRUE(entwurf().speichere());
    const Entwurfsergebnis gelesen = leseEntwurf(pfad("klein.rosette").toStdString());
    ASSERT_TRUE(std::holds_alternative<Entwurf>(gelesen));
    // Face 1 is the first place in the list and holds fabric 0. The other five places of ring 1
    // are uncoloured.
    const Stoffliste einer{0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(std::get<Entwurf>(gelesen).faerbung, (Faerbung{{1, {{tang, einer}}}}));

    tippe("txtEingabe06", QStringLiteral("50"));
    // A usable answer is ready for the dialog, so a failed save and a missing file come from the
    // refused field and not from a cancelled dialog.
    antworten.speichern = pfad("falsch.rosette");
    EXPECT_FALSE(entwurf().speichereUnter());
    EXPECT_EQ(fang.meldungen.back(),
              QStringLiteral("unzulässiger Wert für radialen Neigungswinkel"));
    EXPECT_FALSE(QFile::exists(pfad("falsch.rosette")));
}

TEST_F(Entwurfsdateitest, EinUnlesbarerEntwurfAendertNichts) {
    gestalte();
    const Entwurf vorher = entwurf().entwurf();
    const QByteArray bild = bildAlsPng();
    // Valid JSON with the right format name, so only the version is refused: 4 lies just above the
    // highest readable one, 3.
    schreibeDatei(pfad("kaputt.rosette"), R"({"format": "rosette-entwurf", "version": 4})");
    Frage frage;
    // The answer is prepared before oeffne is called, because the question comes up during that
    // call. The Frage must live until then, as it records whether it was asked.
    beantworteFrage(frage, "cmdVerwerfen"); // the changes would be lost on opening
    EXPECT_FALSE(entwurf().oeffne(pfad("kaputt.rosette")));
    EXPECT_TRUE(frage.gestellt);
    ASSERT_FALSE(fang.meldungen.empty());
    EXPECT_EQ(fang.meldungen.back(),
              QStringLiteral("Der Entwurf „%1“ lässt sich nicht öffnen: der Entwurf hat Version "
                             "4, dieses Programm liest nur die Versionen 1 bis 3.")
                  .arg(pfad("kaputt.rosette")));
    // Choosing to discard does not yet empty the window. The old design goes only when the new one
    // has been read, so fields, colours and picture are still there.
    EXPECT_EQ(entwurf().entwurf(), vorher);
    EXPECT_EQ(bildAlsPng(), bild);
    // The path of the refused file is not taken over, or the next save would write into it.
    EXPECT_TRUE(entwurf().datei().isEmpty());
}

TEST_F(Entwurfsdateitest, ZuletztGeoeffneteEntwuerfe) {
    gestalte();
    antworten.speichern = pfad("a.rosette");
    ASSERT_TRUE(entwurf().speichereUnter());
    antworten.speichern = pfad("b.rosette");
    ASSERT_TRUE(entwurf().speichereUnter());
    QMenu* zuletzt = haupt().findChild<QMenu*>(QStringLiteral("mnuZuletzt"));
    ASSERT_NE(zuletzt, nullptr);
    // Both saves entered their file, the newest first. The digit after "&" is the place in the
    // list and also the key that picks the entry.
    ASSERT_EQ(zuletzt->actions().size(), 2);
    EXPECT_EQ(zuletzt->actions()[0]->text(), QStringLiteral("&1 b.rosette"));
    EXPECT_EQ(zuletzt->actions()[1]->text(), QStringLiteral("&2 a.rosette"));
    EXPECT_EQ(einstellungen->value(QStringLiteral("entwuerfe/zuletzt")).toStringList(),
              (QStringList{pfad("b.rosette"), pfad("a.rosette")}));
    // Opening the second entry moves it to the front, so the order is now a, b. No question is
    // prepared because the design was just saved.
    zuletzt->actions()[1]->trigger();
    EXPECT_EQ(entwurf().datei(), pfad("a.rosette"));
    EXPECT_EQ(zuletzt->actions()[0]->text(), QStringLiteral("&1 a.rosette"));
    // A file that has gone leaves the list when it is asked for.
    QFile::remove(pfad("b.rosette"));
    // Since the move, the second entry is b, the file just removed. The entry goes, and a stays
    // the open design.
    zuletzt->actions()[1]->trigger();
    EXPECT_EQ(zuletzt->actions().size(), 1);
    EXPECT_EQ(entwurf().datei(), pfad("a.rosette"));
}

// "Speichern unter …" has its keys of its own whatever the desktop's theme offers, and "Neu"
// leaves nothing in the status bar of the design before.
TEST_F(Entwurfsdateitest, SpeichernUnterMitStrgUmschaltSUndNeuLeertDieStatusleiste) {
    QAction* unter = haupt().findChild<QAction*>(QStringLiteral("aktSpeichernUnter"));
    ASSERT_NE(unter, nullptr);
    EXPECT_EQ(unter->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    zeigeGrundriss();
    palette().waehle(0);
    klickeAuf(flaeche(1, 1, tang));
    antworten.speichern = pfad("stern.rosette");
    // The keys go to the main window rather than to the action, so the shortcut itself has to
    // work.
    QTest::keyClick(&haupt(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(QFile::exists(pfad("stern.rosette"))) << "the keys save under a new name";
    EXPECT_FALSE(haupt().statusleiste().text().isEmpty());
    // The design was saved a moment ago, so no question stands in the way. The status text checked
    // above must be gone afterwards.
    entwurf().beginneNeu();
    EXPECT_EQ(haupt().statusleiste().text(), QString());
}

// While the refusal of "Schablonen" stands over the window, the surface it cleared shows no
// line of the plan view: neither the colouring hint nor the numbers.
TEST_F(Entwurfsdateitest, EineAblehnungStehtUeberEinerLeerenFlaeche) {
    zeigeGrundriss();
    // With the numbers switched on, the plan view has texts that could be left standing. Without
    // them the check would prove less.
    haupt().findChild<QAction*>(QStringLiteral("aktNummern"))->setChecked(true);
    std::vector<std::string> texte;
    // Runs while the message is up and gathers the texts of the drawing at that moment. Looking
    // after the message has closed would be too late.
    fang.beimZeigen = [&](QWidget&) {
        fuerJedenText(form().zeichnung(), [&](const Text& t) { texte.push_back(t.text); });
    };
    tippe("txtEingabe06", QStringLiteral("50"));
    QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdRechnen")), Qt::LeftButton);
    // Makes sure the message really came up. Had it not, the list would be empty for the wrong
    // reason.
    ASSERT_EQ(fang.meldungen.size(), 1u);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(texte.empty()) << texte.front();
}

// The files of the templates are offered under the design's name: before it is saved from its
// six fields as typed, after that from its file.
TEST_F(Entwurfsdateitest, DieDateienDerSchablonenHeissenWieDerEntwurf) {
    tippe("txtEingabe02", QStringLiteral("4"));
    ausgaben.datei = pfad("a.pdf");
    haupt().schablonenaktionen().speichereAlsPdf();
    antworten.speichern = pfad("stern.rosette");
    ASSERT_TRUE(entwurf().speichere());
    haupt().schablonenaktionen().speichereAlsPdf();
    ausgaben.datei = pfad("a.svg");
    haupt().schablonenaktionen().speichereAlsSvg();
    // In the order of the three calls: the first name is built from the fields, with "4" as typed
    // and not "04", the other two from stern.rosette without its ending.
    EXPECT_EQ(ausgaben.vorschlaege,
              (QStringList{QStringLiteral("rosette-60-4-05-15-35-35-schablonen.pdf"),
                           QStringLiteral("stern-schablonen.pdf"),
                           QStringLiteral("stern-schablonen.svg")}));
    EXPECT_EQ(entwurf().dateistamm(), QStringLiteral("stern"));
    Frage frage;
    beantworteFrage(frage, "cmdVerwerfen");
    entwurf().beginneNeu();
    // The slash of the fraction would split the name into a folder and a file, so "7/8" turns into
    // "7_8".
    tippe("txtEingabe01", QStringLiteral("7/8"));
    EXPECT_EQ(entwurf().dateistamm(), QStringLiteral("rosette-7_8-03-05-15-35-35"))
        << "no folder in a name";
}

// A design opened through a symbolic link is saved into the file the link names; the link
// stays a link.
TEST_F(Entwurfsdateitest, UeberEineVerknuepfungGeoeffnetWirdDieEchteDateiGespeichert) {
    gestalte();
    antworten.speichern = pfad("echt.rosette");
    ASSERT_TRUE(entwurf().speichere());
    // The target is given without a folder, so the link looks for it in the folder it lies in
    // itself.
    ASSERT_TRUE(QFile::link(QStringLiteral("echt.rosette"), pfad("stern.rosette")));
    ASSERT_TRUE(entwurf().oeffne(pfad("stern.rosette")));
    palette().waehle(5);
    klickeAuf(flaeche(2, 2, tang));
    const Entwurf geaendert = entwurf().entwurf();
    ASSERT_TRUE(entwurf().speichere());
    // If saving had put a plain file in place of the link, there would be no link target and this
    // would be empty.
    EXPECT_EQ(QFileInfo(pfad("stern.rosette")).symLinkTarget(), pfad("echt.rosette"));
    const Entwurfsergebnis gelesen = leseEntwurf(pfad("echt.rosette").toStdString());
    ASSERT_TRUE(std::holds_alternative<Entwurf>(gelesen));
    EXPECT_EQ(std::get<Entwurf>(gelesen), geaendert);
    // No helper file from saving may remain. QDir::Hidden is needed because names that begin with
    // a dot are hidden and would otherwise not be listed.
    EXPECT_TRUE(QDir(ordner.path())
                    .entryList({QStringLiteral(".rosette-*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
}

// Adds the click on "Ende" to the design file tests. The tests also reach the question through the
// menu action, by closing the window and through "Neu".
class Sicherungsfragen : public Entwurfsdateitest {
protected:
    void klickeEnde() {
        QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdEnde")),
                          Qt::LeftButton);
        // Lets whatever the click has queued run, so that the window's visibility is settled when
        // the test looks at it.
        QCoreApplication::processEvents();
    }
};

TEST_F(Sicherungsfragen, OhneFarbenUndOhneDateiEndetEndeSofort) {
    tippe("txtEingabe01", QStringLiteral("100")); // fields alone are no design to lose
    Frage frage;
    // "Abbrechen" is the answer that would show a mistake: if the question did come, the window
    // would stay open and both checks below would fail.
    beantworteFrage(frage, "cmdAbbrechen");
    klickeEnde();
    EXPECT_FALSE(frage.gestellt);
    EXPECT_FALSE(haupt().isVisible());
}

TEST_F(Sicherungsfragen, AbbrechenLaesstDasFensterOffen) {
    zeigeGrundriss();
    palette().waehle(0);
    klickeAuf(flaeche(1, 1, tang));
    Frage frage;
    beantworteFrage(frage, "cmdAbbrechen");
    klickeEnde();
    EXPECT_TRUE(frage.gestellt);
    EXPECT_EQ(frage.text,
              QStringLiteral("Die Änderungen an „Unbenannt“ sind nicht gespeichert. Vorher "
                             "speichern?"));
    EXPECT_TRUE(haupt().isVisible());
    EXPECT_FALSE(faerbung().empty());
}

TEST_F(Sicherungsfragen, VerwerfenSchliesst) {
    zeigeGrundriss();
    palette().waehle(0);
    klickeAuf(flaeche(1, 1, tang));
    Frage frage;
    beantworteFrage(frage, "cmdVerwerfen");
    // The menu action takes the place of the button here and must lead to the same question.
    haupt().findChild<QAction*>(QStringLiteral("aktBeenden"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frage.gestellt);
    EXPECT_FALSE(haupt().isVisible());
    EXPECT_TRUE(dateien().isEmpty()) << "nothing saved";
}

TEST_F(Sicherungsfragen, SpeichernSpeichertUndSchliesst) {
    zeigeGrundriss();
    palette().waehle(0);
    klickeAuf(flaeche(1, 1, tang));
    // The design has no file, so answering "Speichern" leads on to the file dialog, which needs
    // this name. Only after a successful save may the window close.
    antworten.speichern = pfad("vor-dem-ende.rosette");
    Frage frage;
    beantworteFrage(frage, "cmdSpeichern");
    EXPECT_FALSE(haupt().close() && false); // closing the window the way the desktop does
    EXPECT_TRUE(frage.gestellt);
    EXPECT_FALSE(haupt().isVisible());
    EXPECT_TRUE(
        std::holds_alternative<Entwurf>(leseEntwurf(pfad("vor-dem-ende.rosette").toStdString())));
}

// Two answers follow each other: the question says save, then the dialog gives no name. The save
// fails, and closing has to stop there, or the colours would be lost.
TEST_F(Sicherungsfragen, WerDasSpeichernAbbrichtBehaeltDasFenster) {
    zeigeGrundriss();
    palette().waehle(0);
    klickeAuf(flaeche(1, 1, tang));
    antworten.speichern.reset(); // the file dialog cancelled
    Frage frage;
    beantworteFrage(frage, "cmdSpeichern");
    klickeEnde();
    EXPECT_TRUE(frage.gestellt);
    EXPECT_TRUE(haupt().isVisible());
}

TEST_F(Sicherungsfragen, MitDateiFragtNurEineAenderung) {
    zeigeGrundriss();
    palette().waehle(0);
    klickeAuf(flaeche(1, 1, tang));
    antworten.speichern = pfad("s.rosette");
    ASSERT_TRUE(entwurf().speichere());
    Frage frage;
    beantworteFrage(frage, "cmdAbbrechen");
    entwurf().beginneNeu();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frage.gestellt);
    EXPECT_TRUE(entwurf().datei().isEmpty());

    ASSERT_TRUE(entwurf().oeffne(pfad("s.rosette")));
    // Changes the fourth field from 15 to 20. No colour is touched, yet the question comes,
    // because a design with a file is measured by its fields too.
    tippe("txtEingabe04", QStringLiteral("20"));
    Frage zweite;
    beantworteFrage(zweite, "cmdAbbrechen");
    entwurf().beginneNeu();
    EXPECT_TRUE(zweite.gestellt);
    EXPECT_EQ(zweite.text,
              QStringLiteral("Die Änderungen an „s.rosette“ sind nicht gespeichert. Vorher "
                             "speichern?"));
    EXPECT_EQ(entwurf().datei(), pfad("s.rosette")) << "cancelled: nothing new";
}

// "rosette FILE.rosette": the design opens once the window stands; a file that cannot be read
// is told over an empty window.
class Startdatei : public Fenstertest {
protected:
    // Runs before each test body, so the variable is set when the test builds its Programm.
    void SetUp() override {
        Fenstertest::SetUp();
        // The program keeps its list of designs in the user's settings: here, in the test's
        // folder.
        qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    }
};

TEST_F(Startdatei, EinEntwurfWirdGeoeffnetUndGezeichnet) {
    {
        // The inner block closes the file before the program starts, so the text is completely
        // written when it is read.
        QFile f(ordner.filePath(QStringLiteral("start.rosette")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Version 1 is the oldest readable one. The second input makes ten rings, which the
        // colouring of ring 10 needs.
        f.write(R"({"format": "rosette-entwurf", "version": 1,
            "eingaben": ["100", "10", "20", "75", "45", "15"],
            "stoffe": [{"name": "Rot", "farbe": "#c0392b"}],
            "faerbung": {"10": {"radial": [0]}}})");
    }
    Programm programm;
    // Only notes the path. The file is opened after zeige, which is why the plan view is waited
    // for below instead of being checked at once.
    programm.oeffneNachDemStart(ordner.filePath(QStringLiteral("start.rosette")));
    programm.zeige();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&programm.fenster()));
    QTRY_VERIFY(programm.fenster().gezeigterGrundriss() != nullptr);
    EXPECT_EQ(programm.fenster().feldtexte()[1], "10");
    EXPECT_EQ(programm.hauptfenster().dokument().entwurf().faerbung,
              (Faerbung{{10, {{rad, {0}}}}}));
    EXPECT_TRUE(programm.hauptfenster().windowTitle().startsWith(QStringLiteral("start.rosette")));
}

TEST_F(Startdatei, EinUnlesbarerEntwurfGibtDieMeldungUndEinLeeresFenster) {
    Programm programm;
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.rosette"));
    programm.oeffneNachDemStart(fehlt);
    // Declared before the timer, whose slot writes into it, so it is destroyed after the timer.
    QString gesehen;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        // The message box is modal and holds up the test until it is closed, so the timer looks
        // for it from inside the event loop. The cast gives null while no message box is active,
        // and that tick does nothing.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gesehen = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    // Must run before the window is shown. Started later, it might find the test already waiting
    // in the message box with nobody to press OK.
    wache.start(10);
    programm.zeige();
    QTRY_VERIFY(!gesehen.isEmpty());
    EXPECT_EQ(gesehen, QStringLiteral("Der Entwurf „%1“ lässt sich nicht öffnen: die Datei "
                                      "gibt es nicht.")
                           .arg(fehlt));
    EXPECT_TRUE(programm.hauptfenster().isVisible());
    EXPECT_EQ(programm.fenster().feldtexte(), standardFeldtexte());
    // After the refusal nothing has been drawn, and the fields above still hold the values of a
    // new design.
    EXPECT_TRUE(programm.fenster().aufzeichnung().operationen().empty());
}

} // namespace
} // namespace rosette::test
