// "Datei" → the files for cutting machines and cutting rooms, from the window as it stands.
#include "entwurfsfenster.h"

#include "stuetze/pdfseiten.h"
#include "ui/ausgabeaktionen.h"
#include "ui/druckmassstab_einstellungen.h"
#include "ui/schablonenaktionen.h"
#include "ui/statusleiste.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace rosette::test {
namespace {

// Stands in for the output dialogs, so no window opens and blocks a test: each question returns
// the answer preset in a field and records what it was asked about.
class Dateiantwort final : public Ausgabedialoge {
public:
    std::optional<Ausgabedatei> frageDatei(QWidget& /*fenster*/, const QString& /*titel*/,
                                           const QStringList& arten,
                                           const QString& /*vorschlag*/) override {
        // Overwritten by each question, so it holds the kinds offered by the last one.
        angeboten = arten;
        return datei;
    }
    std::optional<std::pair<Papierformat, Druckmassstab>>
    frageMassstab(QWidget& /*fenster*/, Papierformat papier, const Druckmassstaebe& /*bisher*/,
                  Masseinheit /*einheit*/) override {
        gefragtFuer = papier;
        return massstab;
    }
    // An empty optional is the answer of a cancelled dialog, and also the default; a test that
    // expects a file must set the path first.
    std::optional<Ausgabedatei> datei;
    QStringList angeboten;
    std::optional<std::pair<Papierformat, Druckmassstab>> massstab;
    // Stays empty until the scale dialog is asked, so comparing it with a paper also proves that
    // the question came.
    std::optional<Papierformat> gefragtFuer;
};

class Ausgabetest : public Entwurfsfenster {
protected:
    // Finds the actions among the main window's child objects and hands them the preset answers on
    // each call. Tests reach the actions through here, so that no real dialog opens. It throws
    // where they are missing because it returns a reference, and ASSERT_ macros work in void
    // functions only.
    Ausgabeaktionen& aktionen() {
        auto* a = haupt().findChild<Ausgabeaktionen*>();
        if (a == nullptr) {
            throw std::runtime_error("keine Ausgabeaktionen");
        }
        a->setzeDialoge(antwort);
        return *a;
    }
    // A file that is missing or cannot be opened reads as empty. A check that some text is absent
    // would then pass too, so it needs a check for present text beside it.
    QByteArray lies(const char* name) const {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    Dateiantwort antwort;
};

TEST_F(Ausgabetest, DieBefehleStehenImDateimenue) {
    auto* datei = haupt().menuBar()->findChild<QMenu*>(QStringLiteral("mnuDatei"));
    ASSERT_NE(datei, nullptr);
    EXPECT_TRUE(datei->actions().contains(aktionen().schneideplotter()));
    EXPECT_TRUE(datei->actions().contains(aktionen().dxf()));
}

// The file's kind chooses the mat: the second kind is the long mat of 24 in.
TEST_F(Ausgabetest, SchneideplotterAufDerGewaehltenMatte) {
    // The index counts from 0, so 1 is the second kind offered.
    antwort.datei = Ausgabedatei{pfad("p.svg"), 1};
    aktionen().schneideplotter()->trigger();
    EXPECT_EQ(antwort.angeboten.size(), 3);
    const QByteArray svg = lies("p.svg");
    // 24 in × 25.4 mm = 609.6 mm; the start of the file is printed on failure.
    EXPECT_TRUE(svg.contains("height=\"609.6mm\"")) << svg.left(400).toStdString();
    EXPECT_FALSE(svg.contains("<text"));
    EXPECT_TRUE(haupt().statusleiste().text().contains(QStringLiteral("p.svg gespeichert")))
        << haupt().statusleiste().text().toStdString();
}

// A piece too large for the mat is told and nothing is written; cancelling writes nothing.
TEST_F(Ausgabetest, ZuGrossOderAbgebrochenSchreibtNichts) {
    // The fields are, in order: diameter, number of rings, height at the centre, height at the
    // rim, tangential angle and radial angle.
    for (const auto& [feld, text] : {std::pair{"txtEingabe01", "200"},
                                     {"txtEingabe02", "8"},
                                     {"txtEingabe03", "10"},
                                     {"txtEingabe04", "40"},
                                     {"txtEingabe05", "30"},
                                     {"txtEingabe06", "40"}}) {
        tippe(feld, QString::fromLatin1(text));
    }
    // A usable path is given, so the size of the pieces, not a cancelled dialog, has to be what
    // keeps the file from being written.
    antwort.datei = Ausgabedatei{pfad("p.svg"), 0};
    aktionen().schneideplotter()->trigger();
    // Stops the test here if nothing was reported, since back() on an empty list is undefined.
    ASSERT_FALSE(fang.meldungen.empty());
    EXPECT_TRUE(fang.meldungen.back().startsWith(QStringLiteral("„Ring 1“ passt auf keine Matte")))
        << fang.meldungen.back().toStdString();
    EXPECT_FALSE(QFile::exists(pfad("p.svg")));
    antwort.datei.reset();
    aktionen().dxf()->trigger();
    EXPECT_FALSE(QFile::exists(pfad("t.dxf")));
}

TEST_F(Ausgabetest, DxfDerRinge) {
    antwort.datei = Ausgabedatei{pfad("t.dxf"), 0};
    aktionen().dxf()->trigger();
    const QByteArray dxf = lies("t.dxf");
    // The count matches the three rings of the unchanged inputs, one piece name for each; the
    // status bar must name the same number.
    EXPECT_EQ(dxf.count("Piece Name: Ring "), 3);
    EXPECT_TRUE(
        haupt().statusleiste().text().endsWith(QStringLiteral("t.dxf gespeichert – 3 Teile")))
        << haupt().statusleiste().text().toStdString();
}

TEST_F(Ausgabetest, PapiereFuerHandnaehenAlsPdf) {
    antwort.datei = Ausgabedatei{pfad("h.pdf"), 0};
    aktionen().papiere()->trigger();
    // A PDF starts with the signature %PDF; an empty or missing file fails here.
    EXPECT_TRUE(lies("h.pdf").startsWith("%PDF"));
    EXPECT_TRUE(haupt().statusleiste().text().contains(QStringLiteral("h.pdf gespeichert – ")))
        << haupt().statusleiste().text().toStdString();
}

// One page of the canvas's size, black where nothing is drawn.
TEST_F(Ausgabetest, ProjektorPdfEineSeite) {
    antwort.datei = Ausgabedatei{pfad("pr.pdf"), 0};
    aktionen().projektorPdf()->trigger();
    EXPECT_TRUE(lies("pr.pdf").startsWith("%PDF"));
    EXPECT_EQ(seitenzahl(pfad("pr.pdf")), 1);
    EXPECT_TRUE(
        haupt().statusleiste().text().endsWith(QStringLiteral("pr.pdf gespeichert – 1 Seite")))
        << haupt().statusleiste().text().toStdString();
}

// The correction measured for A4 is kept for A4 only and taken by the sheets' PDF: same paper,
// same pages, other content; cancelling keeps it.
TEST_F(Ausgabetest, DruckmassstabJePapierFuerDieBlaetter) {
    // The sheets are written once before any correction is set, as the copy to compare with; this
    // has to come before the scale command.
    ausgaben.datei = pfad("ohne.pdf");
    haupt().schablonenaktionen().alsPdf()->trigger();
    antwort.massstab = std::pair{Papierformat::a4, Druckmassstab{1.02, 0.98}};
    aktionen().druckmassstab()->trigger();
    EXPECT_EQ(antwort.gefragtFuer, Papierformat::a4);
    EXPECT_EQ(aktionen().massstaebe().fuer(Papierformat::a4), (Druckmassstab{1.02, 0.98}));
    // A paper without a correction of its own yields the default scale.
    EXPECT_EQ(aktionen().massstaebe().fuer(Papierformat::a3), Druckmassstab{});
    EXPECT_TRUE(haupt().statusleiste().text().contains(QStringLiteral("waagerecht × 1.0200")))
        << haupt().statusleiste().text().toStdString();
    // Kept in the program's settings, for the next run.
    EXPECT_EQ(Druckmassstaebe(einstellungen.get()).fuer(Papierformat::a4),
              (Druckmassstab{1.02, 0.98}));
    // A new name keeps the first PDF on disk, since both are read below.
    ausgaben.datei = pfad("mit.pdf");
    haupt().schablonenaktionen().alsPdf()->trigger();
    ASSERT_TRUE(QFile::exists(pfad("mit.pdf")));
    EXPECT_EQ(seitenzahl(pfad("mit.pdf")), seitenzahl(pfad("ohne.pdf")));
    EXPECT_NE(lies("mit.pdf"), lies("ohne.pdf"));
    // Without an answer the dialog counts as cancelled.
    antwort.massstab.reset();
    aktionen().druckmassstab()->trigger();
    EXPECT_EQ(aktionen().massstaebe().fuer(Papierformat::a4), (Druckmassstab{1.02, 0.98}));
}

// The dialog reads the measured square: 4.9 cm across, 5.1 cm down, and refuses 3 cm.
TEST(Druckmassstabdialog, GemessenesPruefquadrat) {
    // No settings are passed here; the corrections live in this object alone.
    Druckmassstaebe bisher(nullptr);
    bisher.setze(Papierformat::a3, {1.1, 1});
    Druckmassstabdialog dialog(Papierformat::a4, bisher, Masseinheit::zentimeter);
    auto* w = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("spnWaagerecht"));
    auto* s = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("spnSenkrecht"));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(s, nullptr);
    // A4 has no correction yet, so the box starts at the square's nominal 5 cm.
    EXPECT_EQ(w->value(), 5);
    w->setValue(4.9);
    s->setValue(5.1);
    const auto e = dialog.ergebnis();
    ASSERT_TRUE(std::holds_alternative<Druckmassstab>(e));
    // The factor is nominal over measured: 5 / 4.9 ≈ 1.0204 enlarges a print that came out too
    // small, and 5 / 5.1 ≈ 0.9804 shrinks one that came out too large.
    EXPECT_NEAR(std::get<Druckmassstab>(e).waagerecht, 5 / 4.9, 1e-12);
    EXPECT_NEAR(std::get<Druckmassstab>(e).senkrecht, 5 / 5.1, 1e-12);
    // The result is worked out from the boxes at each call, so the same dialog can now yield the
    // error instead of a scale.
    s->setValue(3);
    EXPECT_TRUE(std::holds_alternative<Bogenfehler>(dialog.ergebnis()));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblFaktor"))
                    ->text()
                    .startsWith(QStringLiteral("Das gemessene Prüfquadrat ergibt")));
    auto* papier = dialog.findChild<QComboBox*>(QStringLiteral("cboPapier"));
    papier->setCurrentText(QStringLiteral("A3"));
    // 5 / 1.1 = 4.5454…; the tolerance leaves room for a box that rounds to two decimals, as 4.55
    // is about 0.0045 away.
    EXPECT_NEAR(w->value(), 5 / 1.1, 0.005); // A3's correction shown as it was measured
}

} // namespace
} // namespace rosette::test
