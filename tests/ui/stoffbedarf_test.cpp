// "Datei" → "Stoffbedarf …" and "Zuschnittplan speichern …": the figures in a dialog, the
// layouts in a file, the nesting off the window's thread with a progress bar that cancels.
#include "entwurfsfenster.h"

#include "ui/anordnungslauf.h"
#include "ui/statusleiste.h"
#include "ui/stoffbedarfsaktionen.h"
#include "ui/stoffbedarfsdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableWidget>

namespace rosette::test {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;
// A layout of the defaults takes a tenth of a second, of D 500 a second or two; a run is given
// far longer before the test gives up on it.
constexpr int laufgrenzeMs = 60000;

class Planantwort final : public Stoffdialoge {
public:
    std::optional<QString> frageZuschnittplan(QWidget& /*fenster*/,
                                              const QString& vorschlag) override {
        ++gefragt;
        vorschlaege.push_back(vorschlag);
        return datei;
    }
    std::optional<QString> datei;
    int gefragt = 0;
    QStringList vorschlaege;
};

class Stoffbedarfstest : public Entwurfsfenster {
protected:
    Stoffbedarfsaktionen& aktionen() { return haupt().stoffbedarfsaktionen(); }
    Anordnungslauf& lauf() { return aktionen().lauf(); }
    void warteAufDenLauf() { QTRY_VERIFY_WITH_TIMEOUT(!lauf().laeuft(), laufgrenzeMs); }
    Stoffbedarfsdialog& zeigeStoffbedarf() {
        aktionen().stoffbedarf()->trigger();
        warteAufDenLauf();
        EXPECT_NE(aktionen().dialog(), nullptr);
        return *aktionen().dialog();
    }
    QString zelle(int zeile, int spalte) {
        const QTableWidgetItem* z = aktionen().dialog()->tabelle().item(zeile, spalte);
        return z != nullptr ? z->text() : QString();
    }
    QDoubleSpinBox& breitenfeld(int zeile) {
        auto* feld = aktionen().dialog()->findChild<QDoubleSpinBox*>(
            QStringLiteral("spnBreite%1").arg(zeile + 1));
        if (feld == nullptr) {
            throw std::runtime_error("kein Breitenfeld");
        }
        return *feld;
    }
    void setzeGross() {
        for (const auto& [feld, text] : {std::pair{"txtEingabe01", "500"},
                                         {"txtEingabe02", "10"},
                                         {"txtEingabe03", "20"},
                                         {"txtEingabe04", "75"},
                                         {"txtEingabe05", "45"},
                                         {"txtEingabe06", "45"}}) {
            tippe(feld, QString::fromLatin1(text));
        }
    }

    Planantwort plan;
};

TEST_F(Stoffbedarfstest, DieBefehleStehenImDateimenueNachDenSchablonen) {
    auto* datei = haupt().menuBar()->findChild<QMenu*>(QStringLiteral("mnuDatei"));
    ASSERT_NE(datei, nullptr);
    QStringList namen;
    for (const QAction* a : datei->actions()) {
        namen << a->objectName();
    }
    const auto svg = namen.indexOf(QStringLiteral("aktSchablonenSvg"));
    ASSERT_GE(svg, 0);
    EXPECT_EQ(namen.value(svg + 1), QStringLiteral("aktStoffbedarf"));
    EXPECT_EQ(namen.value(svg + 2), QStringLiteral("aktZuschnittplan"));
    EXPECT_EQ(aktionen().stoffbedarf()->text(), QStringLiteral("Stoffbedarf …"));
}

// Without colours the defaults' 36 pieces are one fabric, "ohne Farbe", of 110 cm; the lengths
// are in metres with a comma, the length to buy is whole 10 cm above the layout's.
TEST_F(Stoffbedarfstest, DerDialogZeigtJedenStoffUndDieSumme) {
    Stoffbedarfsdialog& d = zeigeStoffbedarf();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Stoffbedarf"));
    ASSERT_EQ(d.tabelle().rowCount(), 2);
    EXPECT_EQ(zelle(0, 0), QStringLiteral("ohne Farbe"));
    EXPECT_EQ(breitenfeld(0).value(), 110);
    EXPECT_EQ(zelle(0, 2), QStringLiteral("36"));
    EXPECT_TRUE(zelle(0, 3).endsWith(QStringLiteral(" m")));
    EXPECT_TRUE(zelle(0, 4).contains(QRegularExpression(QStringLiteral("^\\d+,\\d0 m$"))));
    EXPECT_EQ(zelle(1, 0), QStringLiteral("Summe"));
    EXPECT_EQ(zelle(1, 2), QStringLiteral("36"));
    EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("chkFadenlauf"))->isChecked());
}

// The pieces per fabric follow the colouring: ring 1's tangential faces in Stoff 1 over radial
// ones left uncoloured split its six segments.
TEST_F(Stoffbedarfstest, DieTeileJeStoffFolgenDerFaerbung) {
    zeigeGrundriss();
    waehleBereich("optRingsum");
    klickeAuf(flaeche(1, 1, tang));
    ASSERT_EQ(stoffBei(faerbung(), {1, 4, tang}), 0);
    zeigeStoffbedarf();
    ASSERT_EQ(aktionen().dialog()->tabelle().rowCount(), 3);
    EXPECT_EQ(zelle(0, 0), QStringLiteral("Stoff 1"));
    EXPECT_EQ(zelle(0, 2), QStringLiteral("6"));
    EXPECT_EQ(zelle(1, 0), QStringLiteral("ohne Farbe"));
    EXPECT_EQ(zelle(1, 2), QStringLiteral("36"));
    EXPECT_EQ(zelle(2, 2), QStringLiteral("42"));
    // A colour given while the dialog is open shows at once.
    klickeAuf(flaeche(1, 1, rad));
    warteAufDenLauf();
    EXPECT_EQ(zelle(0, 2), QStringLiteral("6"));
    EXPECT_EQ(zelle(1, 2), QStringLiteral("30"));
    EXPECT_EQ(zelle(2, 2), QStringLiteral("36"));
}

// A width typed into the table goes into the design once its layout is done, as a step that
// can be undone; the narrower fabric needs more length.
TEST_F(Stoffbedarfstest, EineBreiteGehtInDenEntwurf) {
    zeigeGrundriss();
    waehleBereich("optRingsum");
    for (const Flaechenart art : {tang, rad}) {
        klickeAuf(flaeche(3, 1, art));
    }
    zeigeStoffbedarf();
    ASSERT_EQ(zelle(0, 0), QStringLiteral("Stoff 1"));
    const QString vorher = zelle(0, 3);
    breitenfeld(0).setValue(60);
    warteAufDenLauf();
    EXPECT_EQ(dokument().entwurf().stoffe[0].breite, 60);
    EXPECT_EQ(breitenfeld(0).value(), 60);
    EXPECT_GT(zelle(0, 3).remove(QStringLiteral(" m")).replace(',', '.').toDouble(),
              QString(vorher).remove(QStringLiteral(" m")).replace(',', '.').toDouble());
    EXPECT_TRUE(haupt().isWindowModified());
    gestaltung().rueckgaengig()->trigger();
    EXPECT_EQ(dokument().entwurf().stoffe[0].breite, std::nullopt);
}

// The shrinkage allowance lengthens what to buy without laying anything out again.
TEST_F(Stoffbedarfstest, DieEinlaufzugabeVerlaengertNurDenKauf) {
    zeigeStoffbedarf();
    const QString laenge = zelle(0, 3);
    auto* einlauf =
        aktionen().dialog()->findChild<QDoubleSpinBox*>(QStringLiteral("spnEinlaufzugabe"));
    einlauf->setValue(20);
    EXPECT_FALSE(lauf().laeuft());
    EXPECT_EQ(zelle(0, 3), laenge);
    const double l = QString(laenge).remove(QStringLiteral(" m")).replace(',', '.').toDouble();
    const double k = zelle(0, 4).remove(QStringLiteral(" m")).replace(',', '.').toDouble();
    EXPECT_GE(k, l * 1.2 - 1e-9);
    EXPECT_LT(k, l * 1.2 + 0.1);
}

TEST_F(Stoffbedarfstest, FalscheFelderWerdenAbgelehnt) {
    tippe("txtEingabe01", QStringLiteral("14"));
    aktionen().stoffbedarf()->trigger();
    EXPECT_FALSE(lauf().laeuft());
    EXPECT_EQ(aktionen().dialog(), nullptr);
    ASSERT_EQ(fang.meldungen.size(), 1u);
    EXPECT_EQ(fang.meldungen[0], QStringLiteral("unzulässiger Wert für Durchmesser"));
}

// The menu's command lays the design out and writes the layouts, PDF or SVG by the ending, and
// the status bar tells; cancelled in the file dialog, nothing is laid out.
TEST_F(Stoffbedarfstest, DerZuschnittplanWirdGespeichert) {
    aktionen().setzeDialoge(plan);
    aktionen().zuschnittplan()->trigger();
    EXPECT_FALSE(lauf().laeuft());
    plan.datei = pfad("plan.pdf");
    aktionen().zuschnittplan()->trigger();
    warteAufDenLauf();
    QFile pdf(*plan.datei);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(
        haupt().statusleiste().text().endsWith(QStringLiteral("plan.pdf gespeichert – 1 Blatt")))
        << haupt().statusleiste().text().toStdString();
    plan.datei = pfad("plan.svg");
    aktionen().zuschnittplan()->trigger();
    warteAufDenLauf();
    EXPECT_TRUE(QFile::exists(*plan.datei));
    EXPECT_EQ(plan.gefragt, 3);
    // Named from the design: before a first save from its six fields.
    EXPECT_EQ(plan.vorschlaege.front(),
              QStringLiteral("rosette-60-03-05-15-35-35-zuschnittplan.pdf"));
}

// A large design takes longer than half a second: the window keeps answering, a progress bar
// with "Abbrechen" appears, and cancelling leaves no dialog, no file and the design as it was.
TEST_F(Stoffbedarfstest, EinLangerLaufZeigtSeinenFortschrittUndLaesstSichAbbrechen) {
    setzeGross();
    aktionen().setzeDialoge(plan);
    plan.datei = pfad("gross.pdf");
    aktionen().zuschnittplan()->trigger();
    ASSERT_TRUE(lauf().laeuft()) << "the run keeps off the window's thread";
    EXPECT_EQ(lauf().fortschrittsanzeige(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(
        lauf().fortschrittsanzeige() != nullptr && lauf().fortschrittsanzeige()->isVisible(), 5000);
    QDialog* anzeige = lauf().fortschrittsanzeige();
    EXPECT_NE(anzeige->findChild<QProgressBar*>(QStringLiteral("barFortschritt")), nullptr);
    QTest::mouseClick(anzeige->findChild<QPushButton*>(QStringLiteral("btnAbbrechen")),
                      Qt::LeftButton);
    warteAufDenLauf();
    EXPECT_FALSE(anzeige->isVisible());
    EXPECT_FALSE(QFile::exists(*plan.datei));
    EXPECT_EQ(aktionen().dialog(), nullptr);
    EXPECT_TRUE(fang.meldungen.empty());
}

// A width whose layout is cancelled leaves the table as it showed before.
TEST_F(Stoffbedarfstest, EineAbgebrocheneBreiteAendertNichts) {
    setzeGross();
    zeigeStoffbedarf();
    const QString vorher = zelle(0, 3);
    breitenfeld(0).setValue(150);
    ASSERT_TRUE(lauf().laeuft());
    QTRY_VERIFY_WITH_TIMEOUT(
        lauf().fortschrittsanzeige() != nullptr && lauf().fortschrittsanzeige()->isVisible(), 5000);
    lauf().fortschrittsanzeige()->findChild<QPushButton*>(QStringLiteral("btnAbbrechen"))->click();
    warteAufDenLauf();
    EXPECT_EQ(breitenfeld(0).value(), 110);
    EXPECT_EQ(zelle(0, 3), vorher);
    EXPECT_TRUE(fang.meldungen.empty());
    EXPECT_TRUE(aktionen().dialog()->isVisible());
}

// A width too narrow for a piece is told, and the table and the design stay as they were.
TEST_F(Stoffbedarfstest, EinZuSchmalerStoffWirdGemeldet) {
    tippe("txtEingabe01", QStringLiteral("200"));
    tippe("txtEingabe02", QStringLiteral("8"));
    zeigeStoffbedarf();
    const QString vorher = zelle(0, 3);
    breitenfeld(0).setValue(20);
    warteAufDenLauf();
    ASSERT_EQ(fang.meldungen.size(), 1u);
    EXPECT_TRUE(fang.meldungen[0].startsWith(
        QStringLiteral("„Ring 1“ passt in keiner erlaubten Drehung auf „ohne Farbe“")))
        << fang.meldungen[0].toStdString();
    warteAufDenLauf();
    EXPECT_EQ(breitenfeld(0).value(), 110);
    EXPECT_EQ(zelle(0, 3), vorher);
}

} // namespace
} // namespace rosette::test
