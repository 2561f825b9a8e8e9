/*
 * Runs the main window's template commands from the menu down to the files they write, with
 * prepared answers in place of the dialogs. An action first checks the input fields, then asks for
 * options and for a file or printer, and then writes. Schablonenantworten supplies those answers
 * and logs each question, while the fixture's message catcher collects what would be shown to the
 * user. Expected pages and SVG text are computed directly from the default input, so these
 * comparisons hold only while a test leaves the form's fields alone. The window is built on first
 * use, so a test that needs another file writer must set it before touching the window.
 */
#include "stuetze/fenstertest.h"
#include "stuetze/pdfseiten.h"
#include "stuetze/testgeometrie.h"

#include "bogen/bogen.h"
#include "replay/bogen_drucken.h"
#include "replay/bogen_svg.h"
#include "ui/hauptfenster.h"
#include "ui/schablonenaktionen.h"
#include "ui/statusleiste.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>

namespace rosette::test {
namespace {

// Answers the templates' dialogs as a test tells it, and remembers what was asked.
class Schablonenantworten final : public Schablonendialoge {
public:
    // Logs the target and the proposal, then returns the prepared options. The hint is evaluated
    // here as the real dialog would do it, for the options about to be returned or, when the
    // answer is to cancel, for the proposal.
    std::optional<Schablonenoptionen> frageOptionen(QWidget& /*fenster*/, Schablonenziel ziel,
                                                    const Schablonenoptionen& vorschlag,
                                                    const Optionenhinweis& hinweis) override {
        fragen.push_back(ziel);
        vorschlaege.push_back(vorschlag);
        hinweise.push_back(hinweis ? hinweis(optionen.value_or(vorschlag)) : QString());
        return optionen;
    }
    // Logs the suggested name and returns the prepared file; without one it acts as a cancelled
    // file dialog.
    std::optional<QString> frageDatei(QWidget& /*fenster*/, Schablonenziel ziel,
                                      const QString& vorschlag) override {
        fragen.push_back(ziel);
        dateivorschlaege.push_back(vorschlag);
        return datei;
    }
    // A printer that writes a PDF stands in for the print dialog's choice.
    bool frageDrucker(QWidget& /*fenster*/, QPrinter& drucker) override {
        // Logged before the answer is looked at, so a cancelled print dialog counts as asked too.
        // An empty log therefore proves that no question was reached.
        fragen.push_back(Schablonenziel::drucker);
        if (!druckdatei) {
            return false;
        }
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(*druckdatei);
        // Paper and margins are set here, after the options were chosen, just as a user would
        // change them in the print dialog. The sheets have to follow this page and not the one
        // from the options.
        drucker.setPageSize(QPageSize(druckpapier));
        drucker.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        // Read last, once format, paper and margins are in place, so that the test can compute its
        // expectation from the very page the program prints on.
        druckseite = seiteDesDruckers(drucker);
        return true;
    }

    // Options are accepted with their defaults unless a test says otherwise, while both file
    // answers start as cancelled. A test that wants output must name a file.
    std::optional<Schablonenoptionen> optionen = Schablonenoptionen{};
    std::optional<QString> datei;
    std::optional<QString> druckdatei;
    QPageSize::PageSizeId druckpapier = QPageSize::A4; // as chosen in the print dialog
    // Holds a real page only after frageDrucker has accepted.
    Seite druckseite;
    std::vector<Schablonenziel> fragen;
    std::vector<Schablonenoptionen> vorschlaege;
    QStringList dateivorschlaege;  // the names the file dialog started from
    std::vector<QString> hinweise; // what the dialog was to show for the options it returned
};

// The number of sheets the layout gives for the default input on this paper, orientation and
// allowance. It is computed without the menu or a file, to hold against the pages actually
// written.
int blaetter(const Schablonenoptionen& o) {
    return static_cast<int>(
        testgeometrie::bogen(Eingabedaten{}, {seite(o.papier, o.ausrichtung), o.nahtzugabe})
            .size());
}

// The main window with its menu, shown off screen, working in the test's folder.
class Schablonenmenue : public Fenstertest {
protected:
    // Builds and shows the window on the first call and returns the same one afterwards. The
    // writer is taken from `schreiber` at that moment, so replacing it later has no effect on a
    // window already built.
    Hauptfenster& haupt() {
        if (!haupt_) {
            haupt_ = std::make_unique<Hauptfenster>(*schreiber, fang, antworten);
            haupt_->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(haupt_.get()));
        }
        return *haupt_;
    }
    Form1& form() { return haupt().form1(); }
    Schablonenaktionen& aktionen() { return haupt().schablonenaktionen(); }
    // Clears the field first, as the typed keys would otherwise join the default value. Real key
    // events are sent so that the form reacts as it does to a user.
    void tippeInsMenuefenster(const char* feld, const QString& text) {
        auto* eingabe = form().findChild<QLineEdit*>(QString::fromLatin1(feld));
        eingabe->clear();
        QTest::keyClicks(eingabe, text);
    }
    QString pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }
    // The window was built on the base fixture's writer and message catcher, so it is destroyed
    // before the base class clears up.
    void TearDown() override {
        haupt_.reset();
        Fenstertest::TearDown();
    }

    // Declared before the window, so that it is also destroyed after it.
    Schablonenantworten antworten;

private:
    std::unique_ptr<Hauptfenster> haupt_;
};

// Between the menu bar and the status bar below it, with the fabric palette to its right.
TEST_F(Schablonenmenue, ClientflaecheBleibt792Mal573UndDieSteuerelementeAnIhremPlatz) {
    // Both heights depend on style and font, so they are measured and the expected positions are
    // derived from them.
    const int menuehoehe = haupt().menuBar()->height();
    const int statushoehe = haupt().statusBar()->height();
    EXPECT_GT(menuehoehe, 0);
    EXPECT_GT(statushoehe, 0);
    EXPECT_EQ(form().size(), QSize(792, 573));
    EXPECT_EQ(form().mapTo(&haupt(), QPoint(0, 0)), QPoint(0, menuehoehe));
    const QWidget* palette = haupt().findChild<QWidget*>(QStringLiteral("dckStoffe"));
    ASSERT_NE(palette, nullptr);
    EXPECT_GE(palette->geometry().left(), 792); // beyond the main window's splitter
    EXPECT_EQ(palette->geometry().top(), menuehoehe);
    // QRect::right() is the last column inside the rectangle, so one is added to get the width up
    // to the palette's outer edge.
    const int breite = palette->geometry().right() + 1;
    EXPECT_EQ(haupt().statusBar()->geometry(), QRect(0, menuehoehe + 573, breite, statushoehe));
    EXPECT_EQ(haupt().size(), QSize(breite, 573 + menuehoehe + statushoehe));
    EXPECT_EQ(haupt().minimumSize(), haupt().maximumSize()) << "the window is not resizable";
    // Without a design file or changes the title is the program's own.
    EXPECT_FALSE(haupt().isWindowModified());
    // The [*] is Qt's placeholder for the mark of unsaved changes; windowTitle() returns it
    // literally.
    EXPECT_EQ(haupt().windowTitle(), QStringLiteral("Eingabedaten_Rotor  Wendhaker[*]"));
    // The same controls in the same places as in the window without a menu bar.
    const auto ohneMenue = fenster().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The count guards the loop below, which would pass without checking anything if the list were
    // empty.
    ASSERT_EQ(ohneMenue.size(), 17);
    for (const QWidget* allein : ohneMenue) {
        SCOPED_TRACE(allein->objectName().toStdString());
        // Matched by object name, since the two windows hold separate widgets.
        const auto* imMenuefenster = form().findChild<QWidget*>(allein->objectName());
        ASSERT_NE(imMenuefenster, nullptr);
        EXPECT_EQ(imMenuefenster->geometry(), allein->geometry());
    }
}

TEST_F(Schablonenmenue, DateiHatDieEintraegeInDieserFolge) {
    QList<QMenu*> menues;
    for (const QAction* aktion : haupt().menuBar()->actions()) {
        menues << aktion->menu();
    }
    ASSERT_EQ(menues.size(), 4);
    EXPECT_EQ(menues[0]->title(), QStringLiteral("&Datei")); // shown "Datei", Alt+D opens it
    EXPECT_EQ(menues[1]->title(), QStringLiteral("&Bearbeiten"));
    EXPECT_EQ(menues[2]->title(), QStringLiteral("&Ansicht"));
    EXPECT_EQ(menues[3]->title(), QStringLiteral("&Hilfe"));
    QStringList eintraege;
    for (const QAction* aktion : menues[0]->actions()) {
        // A separator carries no text, so a dash stands for it and the grouping is compared along
        // with the order.
        eintraege << (aktion->isSeparator() ? QStringLiteral("—") : aktion->text());
    }
    EXPECT_EQ(eintraege, (QStringList{QStringLiteral("Neu"),
                                      QStringLiteral("Öffnen …"),
                                      QStringLiteral("Zuletzt geöffnet"),
                                      QStringLiteral("Speichern"),
                                      QStringLiteral("Speichern unter …"),
                                      QStringLiteral("—"),
                                      QStringLiteral("Schablonen drucken …"),
                                      QStringLiteral("Schablonen als PDF speichern …"),
                                      QStringLiteral("Schablonen als SVG speichern …"),
                                      QStringLiteral("Stoffbedarf …"),
                                      QStringLiteral("Zuschnittplan speichern …"),
                                      QStringLiteral("—"),
                                      QStringLiteral("Bild kopieren"),
                                      QStringLiteral("Bild als PNG speichern …"),
                                      QStringLiteral("Bild als SVG speichern …"),
                                      QStringLiteral("3D-Modell als OBJ speichern …"),
                                      QStringLiteral("—"),
                                      QStringLiteral("Für den Schneideplotter speichern …"),
                                      QStringLiteral("Als DXF (AAMA) speichern …"),
                                      QStringLiteral("Papiere für Handnähen speichern …"),
                                      QStringLiteral("Projektor-PDF speichern …"),
                                      QStringLiteral("Druckmaßstab …"),
                                      QStringLiteral("—"),
                                      QStringLiteral("Ordner der letzten Datei öffnen"),
                                      QStringLiteral("—"),
                                      QStringLiteral("Beenden")}))
        << eintraege.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(aktionen().drucken()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST_F(Schablonenmenue, PdfHatEineSeiteJeBlattUndLaesstBerichtUndZeichnungInRuhe) {
    // Draws a plan first, so that there is something the saving could disturb.
    QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdgrundr")), Qt::LeftButton);
    const auto zeichnung = form().aufzeichnung().operationen();
    struct Fall {
        const char* datei;
        Schablonenoptionen optionen;
    };
    // The first case takes the defaults. The other two change paper, orientation and allowance
    // together, including the allowances 0 and 2.
    const Fall faelle[] = {
        {"a4.pdf", {}},
        {"a3quer.pdf", {Papierformat::a3, Ausrichtung::querformat, 2.0}},
        {"letter.pdf", {Papierformat::usLetter, Ausrichtung::hochformat, 0.0}},
    };
    QStringList geschrieben;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        antworten.optionen = fall.optionen;
        antworten.datei = pfad(fall.datei);
        aktionen().alsPdf()->trigger();
        // Pages counted in the written file against the sheets computed for the same options.
        EXPECT_EQ(seitenzahl(*antworten.datei), blaetter(fall.optionen));
        geschrieben << QString::fromLatin1(fall.datei);
    }
    // The cases run as a4, a3quer, letter, while the folder listing is compared in name order,
    // which puts a3quer first.
    geschrieben.sort();
    EXPECT_TRUE(fang.meldungen.empty());
    EXPECT_EQ(dateien(), geschrieben) << "no rotor.txt";
    EXPECT_EQ(form().aufzeichnung().operationen(), zeichnung);
    // The last proposal belongs to the third case and was made before that case was answered, so
    // it must equal what the second case returned.
    EXPECT_EQ(antworten.vorschlaege.back(), faelle[1].optionen) << "the last choice is offered";
}

TEST_F(Schablonenmenue, SvgSchreibtDieLeinwandMitDenBenanntenGruppen) {
    antworten.datei = pfad("schablonen.svg");
    aktionen().alsSvg()->trigger();
    QFile datei(*antworten.datei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray svg = datei.readAll();
    EXPECT_TRUE(svg.contains("<g id=\"Schnittlinie\""));
    EXPECT_TRUE(svg.contains("<g id=\"Nahtlinie\""));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("schablonen.svg")});
    // No button was clicked, so any recorded drawing would come from the export itself.
    EXPECT_TRUE(form().aufzeichnung().operationen().empty());
}

TEST_F(Schablonenmenue, DruckenLegtDieBlaetterAufDieSeiteDesDruckers) {
    antworten.druckdatei = pfad("druck.pdf");
    aktionen().drucken()->trigger();
    EXPECT_TRUE(fang.meldungen.empty());
    // The printer's 5 mm margins, less a rounding in the last place of millimetres to cm.
    constexpr double umrechnung = 1e-12;
    // The printable area in centimetres on upright A4: 0.5 from the left and top, 21.0 − 2 × 0.5 =
    // 20.0 wide and 29.7 − 2 × 0.5 = 28.7 high.
    const Rechteck& bereich = antworten.druckseite.druckbereich;
    EXPECT_NEAR(bereich.links, 0.5, umrechnung);
    EXPECT_NEAR(bereich.oben, 0.5, umrechnung);
    EXPECT_NEAR(bereich.breite, 20.0, umrechnung);
    EXPECT_NEAR(bereich.hoehe, 28.7, umrechnung);
    // The sheets are computed for the printer's page with the default allowance of 0.75, not for
    // the paper in the options.
    EXPECT_EQ(seitenzahl(*antworten.druckdatei),
              static_cast<int>(
                  testgeometrie::bogen(Eingabedaten{}, {antworten.druckseite, 0.75}).size()));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("druck.pdf")});
}

// The paper chosen in the print dialog, after the options counted the sheets for another: the
// sheets are laid out for it, and what is told is how many went on which paper.
TEST_F(Schablonenmenue, NachDemDruckenZaehltDasPapierDesDruckers) {
    antworten.druckdatei = pfad("druck.pdf");
    // Only the printer's paper changes; the options stay at their default of A4.
    antworten.druckpapier = QPageSize::A3;
    QStringList gemeldet;
    // Connected before the trigger, because the signal is sent while the action runs. The
    // printer's name is ignored and just the extent is kept.
    QObject::connect(&aktionen(), &Schablonenaktionen::gedruckt, &aktionen(),
                     [&](const QString&, const QString& umfang) { gemeldet << umfang; });
    aktionen().drucken()->trigger();
    ASSERT_TRUE(fang.meldungen.empty());
    const int seiten = seitenzahl(*antworten.druckdatei);
    EXPECT_EQ(seiten,
              static_cast<int>(
                  testgeometrie::bogen(Eingabedaten{}, {antworten.druckseite, 0.75}).size()));
    // Makes sure that the two papers really differ in sheets; otherwise the check above could not
    // tell which of them was used.
    EXPECT_LT(seiten,
              static_cast<int>(
                  testgeometrie::bogen(Eingabedaten{}, {seite(Papierformat::a4), 0.75}).size()))
        << "A3 takes fewer sheets than the A4 the options were counted for";
    EXPECT_EQ(gemeldet, QStringList{QStringLiteral("%1 Blätter A3").arg(seiten)});
}

TEST(Statusleiste, GedrucktNenntDruckerBlaetterUndPapier) {
    Meldungsfang meldungen;
    Statusleiste leiste(meldungen, nullptr);
    leiste.gedruckt(QStringLiteral("Büro"), QStringLiteral("3 Blätter A3"));
    EXPECT_EQ(leiste.text(), QStringLiteral("Schablonen gedruckt auf „Büro“ – 3 Blätter A3"));
}

// A disk that is full, as the writer meets it, without touching anything.
class VollerDatentraeger final : public Dateischreiber {
public:
    // Refuses every write and leaves the file system alone, so whatever stood at the path stays
    // there. The system's code for a full disk is turned into text by the same function the
    // message is built with.
    std::optional<Schreibfehler> schreibe(const std::string& pfad, std::string_view) override {
        return Schreibfehler{schreibfehlerMeldung(pfad, fehlergrund(ENOSPC))};
    }
};

// "Print to file" goes through the program's writer like "Als PDF speichern": on a full disk
// the earlier file stays, the message names it, and the status never says "gedruckt".
TEST_F(Schablonenmenue, EinDruckInEineVolleDateiSagtNichtGedruckt) {
    // Needs no valid content, as it is only compared byte for byte afterwards.
    const QByteArray alt = QByteArrayLiteral("%PDF-1.4 vom letzten Mal\n");
    {
        // The inner scope closes the file, so its content is on disk before the print begins.
        QFile datei(pfad("keep.pdf"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(alt);
    }
    VollerDatentraeger voll;
    // Set before the first use of the window, which takes its writer when it is built.
    schreiber = &voll;
    antworten.druckdatei = pfad("keep.pdf");
    aktionen().drucken()->trigger();
    // Exactly one message, and the test stops here otherwise, because the next line reads it by
    // index.
    ASSERT_EQ(fang.meldungen.size(), 1u);
    EXPECT_EQ(fang.meldungen[0].toStdString(),
              schreibfehlerMeldung(QFile::encodeName(pfad("keep.pdf")).toStdString(),
                                   "Kein Speicherplatz mehr auf dem Datenträger"));
    // Checks the text itself and not only the message, since a success text in the status bar
    // would contradict it.
    EXPECT_FALSE(haupt().statusleiste().text().contains(QStringLiteral("gedruckt")))
        << haupt().statusleiste().text().toStdString();
    QFile datei(pfad("keep.pdf"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), alt);
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("keep.pdf")});
}

TEST_F(Schablonenmenue, AbbrechenSchreibtNichtsUndMeldetNichts) {
    // Covers both places to cancel. Without options each of the three actions ends at the first
    // question, even though a file answer is ready; further down the options are accepted and the
    // file or the printer is refused.
    antworten.optionen.reset();
    antworten.datei = pfad("schablonen.pdf");
    aktionen().alsPdf()->trigger();
    aktionen().alsSvg()->trigger();
    aktionen().drucken()->trigger();
    antworten.optionen = Schablonenoptionen{};
    // `druckdatei` was never set, so the print dialog needs no change to count as cancelled.
    antworten.datei.reset();
    aktionen().alsPdf()->trigger();
    aktionen().drucken()->trigger(); // the print dialog is cancelled
    EXPECT_TRUE(fang.meldungen.empty());
    EXPECT_TRUE(dateien().isEmpty());
}

TEST_F(Schablonenmenue, UnschreibbareDateiNenntDateiUndGrund) {
    // The folder "fehlt" is never created, so the write fails whichever format is asked for.
    for (const char* name : {"fehlt/schablonen.pdf", "fehlt/schablonen.svg"}) {
        antworten.datei = pfad(name);
        const bool pdf = QString::fromLatin1(name).endsWith(QLatin1String(".pdf"));
        (pdf ? aktionen().alsPdf() : aktionen().alsSvg())->trigger();
        ASSERT_FALSE(fang.meldungen.empty());
        EXPECT_EQ(fang.meldungen.back().toStdString(),
                  schreibfehlerMeldung(pfad(name).toStdString(), "Der Ordner existiert nicht"));
    }
    // One message per attempt, neither repeated nor swallowed.
    EXPECT_EQ(fang.meldungen.size(), 2u);
    EXPECT_TRUE(dateien().isEmpty());
}

// Before the options are chosen the dialog is to warn of pieces narrower than four allowances,
// and the choice of grainline reaches the sheets.
TEST_F(Schablonenmenue, DerDialogWarntVorZuSchmalenTeilenUndDerFadenlaufKommtAufDieBlaetter) {
    antworten.datei = pfad("s.svg");
    antworten.optionen = Schablonenoptionen{};
    // The first save uses the default allowance of 0.75 and must give no warning. The second uses
    // 2.0, where pieces narrower than 4 × 2.0 = 8 cm are to be named.
    aktionen().speichereAlsSvg();
    antworten.optionen->nahtzugabe = 2.0;
    antworten.optionen->fadenlauf = Fadenlauf::unterkante;
    aktionen().speichereAlsSvg();
    ASSERT_EQ(antworten.hinweise.size(), 2u);
    EXPECT_TRUE(antworten.hinweise[0].isEmpty());
    // The expected text is built from the rings computed for the same rosette and allowance, so
    // the test does not fix which rings they are.
    EXPECT_EQ(antworten.hinweise[1].toStdString(),
              schmalhinweis(zuSchmaleRinge(berechneRosette(Eingabedaten{}), 2.0)));
    EXPECT_TRUE(antworten.hinweise[1].startsWith(QStringLiteral("Teil schmaler als 4 ×")));
    QFile datei(pfad("s.svg"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const std::string svg = datei.readAll().toStdString();
    // Both saves go to the same file, so what is read back is the second one. It has to match the
    // canvas drawn directly with allowance 2.0 and the lower edge as grainline, character for
    // character.
    const std::string soll = blattAlsSvg(std::get<Blatt>(
        erstelleLeinwand(berechneRosette(Eingabedaten{}), {2.0, Fadenlauf::unterkante})));
    EXPECT_EQ(svg, soll);
}

TEST_F(Schablonenmenue, BeendenUndEndeSchliessenDasFenster) {
    aktionen(); // shows the window
    haupt().findChild<QAction*>(QStringLiteral("aktBeenden"))->trigger();
    EXPECT_FALSE(haupt().isVisible());
    // Closing only hides the window, which the fixture still owns, so it can be shown again for
    // the second way out.
    haupt().show();
    QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdEnde")), Qt::LeftButton);
    EXPECT_FALSE(haupt().isVisible());
}

// One row per field: a value outside its range and the message "Schablonen" gives for it.
struct Ablehnung {
    // The field's object name, which also serves as the name of the test case.
    const char* feld;
    // UTF-16 text, as QString::fromUtf16 expects it, so the umlauts in the messages do not depend
    // on a narrow character set.
    const char16_t* text;
    const char16_t* meldung;
};

// Each row spoils one field and leaves the other five at their defaults, so the message can only
// come from that field. The texts are compared letter for letter, including the space that starts
// the fourth one.
const Ablehnung ablehnungen[] = {
    {"txtEingabe01", u"10", u"unzulässiger Wert für Durchmesser"},
    {"txtEingabe02", u"2", u"unzulässige Anzahl Ringe"},
    {"txtEingabe03", u"0,5", u"unzulässiger Wert für Höhe im Mittelpunkt"},
    {"txtEingabe04", u"80", u" Unzulässiger Wert für Höhe am Aussenrand"},
    {"txtEingabe05", u"50", u"unzulässiger Wert für tangentialen Neigingswinkel"},
    {"txtEingabe06", u"abc", u"unzulässiger Wert für radialen Neigungswinkel"},
};

class MenueAbgelehnt : public Schablonenmenue, public ::testing::WithParamInterface<Ablehnung> {};

// Refused before any dialog opens, with the message of "Schablonen"; nothing is written and
// the drawing stays.
TEST_P(MenueAbgelehnt, JedeAktionZeigtDieMeldungDesFeldesWieSchablonen) {
    // Drawn while the input is still valid; after the field is changed there would be no plan to
    // compare.
    QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdgrundr")), Qt::LeftButton);
    const auto zeichnung = form().aufzeichnung().operationen();
    tippeInsMenuefenster(GetParam().feld, QString::fromUtf16(GetParam().text));
    // Both file answers lie ready, so that a missing answer cannot be the reason why nothing is
    // written.
    antworten.datei = pfad("schablonen");
    antworten.druckdatei = pfad("druck.pdf");
    for (QAction* aktion : {aktionen().drucken(), aktionen().alsPdf(), aktionen().alsSvg()}) {
        aktion->trigger();
    }
    // Compared before cmdRechnen is clicked, so the check covers the three menu actions alone.
    EXPECT_EQ(form().aufzeichnung().operationen(), zeichnung);
    QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdRechnen")), Qt::LeftButton);
    const QString meldung = QString::fromUtf16(GetParam().meldung);
    // The button's own refusal is the fourth entry; that all four are equal shows that the menu
    // words it the same way.
    EXPECT_EQ(fang.meldungen, std::vector<QString>(4, meldung)) << "three actions, then Schablonen";
    EXPECT_TRUE(antworten.fragen.empty()) << "a dialog was shown";
    EXPECT_TRUE(dateien().isEmpty());
}

// Names each case after its field, such as txtEingabe01. GoogleTest wants these names unique and
// made of letters, digits and underscores, so a second row for the same field would need another
// scheme.
INSTANTIATE_TEST_SUITE_P(JedesFeld, MenueAbgelehnt, ::testing::ValuesIn(ablehnungen),
                         [](const auto& info) { return std::string(info.param.feld); });

} // namespace
} // namespace rosette::test
