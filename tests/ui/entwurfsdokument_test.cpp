// The window's design document: one change is told once and every view shows it, undo takes
// back steps and nothing typed, what is saved is measured against the file, and inputs that
// drop rings keep the colouring that still fits.
#include "entwurfsfenster.h"

#include "ui/ansicht3dfenster.h"
#include "ui/ansicht3dflaeche.h"
#include "ui/uebersichtsfenster.h"
#include "ui/uebersichtsflaeche.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

#include <functional>

namespace rosette::test {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

class Entwurfsdokumenttest : public Entwurfsfenster {
protected:
    // What every view of the design shows at this moment.
    struct Ansichten {
        Zeichnung plan;
        Zeichnung uebersicht;
        Zeichnung modell;
    };

    void oeffneAlleAnsichten() {
        zeigeGrundriss();
        haupt().uebersicht().zeigeUndHoleNachVorn();
        haupt().ansicht3d().zeigeUndHoleNachVorn();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt().ansicht3d()));
    }
    Ansichten ansichten() {
        return {form().zeichnung(), haupt().uebersicht().flaeche().zeichnung(), modellbild()};
    }
    QLineEdit& feld(const char* name) {
        return *form().findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // One keystroke at the start of a field, as a maker puts a digit before a number.
    void tippeVorne(const char* name, Qt::Key taste) {
        QLineEdit& f = feld(name);
        f.setFocus();
        f.setCursorPosition(0);
        QTest::keyClick(&f, taste);
    }
    // The ring numbers of the colouring as saving would write it.
    std::vector<int> gesicherteRinge() {
        std::vector<int> ringe;
        for (const auto& [ring, flaechen] : dokument().zuSichern().faerbung) {
            ringe.push_back(ring);
        }
        return ringe;
    }
};

// Each row is one change a maker makes; the document tells it once, naming the parts it
// touched, and exactly the views that show those parts draw anew.
TEST_F(Entwurfsdokumenttest, EineAenderungWirdEinmalGemeldetUndJedeAnsichtZeigtSie) {
    oeffneAlleAnsichten();
    palette().waehle(0);
    struct Fall {
        const char* name;
        std::function<void()> aendere;
        Entwurfsteile teile;
        bool plan, uebersicht, modell;
    };
    const Fall faelle[] = {
        {"Durchmesser 160 getippt", [this] { tippeVorne("txtEingabe01", Qt::Key_1); },
         Entwurfsteil::eingaben, false, true, true},
        {"eine Fläche gefärbt", [this] { klickeAuf(flaeche(2, 3, tang)); }, Entwurfsteil::faerbung,
         true, false, true},
        {"die Farbe des Stoffs geändert",
         [this] {
             antworten.farbe = Farbe{10, 200, 30};
             palette().findChild<QPushButton*>(QStringLiteral("cmdStoffFarbe"))->click();
         },
         Entwurfsteil::stoffe, true, false, true},
        {"andere Bögen gewählt",
         [this] {
             dokument().setzeBogenwahl({Papierformat::a3, Ausrichtung::querformat, 1.0});
         },
         Entwurfsteil::bogen, false, false, false},
        {"die Farbe zurückgenommen", [this] { gestaltung().rueckgaengig()->trigger(); },
         Entwurfsteil::stoffe, true, false, true},
        {"der Stoff entfernt",
         [this] {
             Frage frage; // the fabric colours a face
             beantworteFrage(frage, "cmdEntfernen");
             palette().findChild<QPushButton*>(QStringLiteral("cmdStoffEntfernen"))->click();
             EXPECT_TRUE(frage.gestellt);
         },
         Entwurfsteil::stoffe | Entwurfsteil::faerbung, true, false, true},
        {"eine Ablehnung getippt", [this] { tippeVorne("txtEingabe02", Qt::Key_9); },
         Entwurfsteil::eingaben, false, true, true},
    };
    zeigeGrundriss();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Ansichten vorher = ansichten();
        QSignalSpy meldungen(&dokument(), &Entwurfsdokument::geaendert);
        fall.aendere();
        // The 3D view assembles its model on a worker and shows it when it is ready.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !haupt().ansicht3d().rechnet(); }, 10000));
        ASSERT_EQ(meldungen.count(), 1);
        EXPECT_EQ(meldungen.at(0).at(0).value<Entwurfsteile>(), fall.teile);
        const Ansichten nachher = ansichten();
        EXPECT_EQ(nachher.plan != vorher.plan, fall.plan);
        EXPECT_EQ(nachher.uebersicht != vorher.uebersicht, fall.uebersicht);
        EXPECT_EQ(nachher.modell != vorher.modell, fall.modell);
    }
    EXPECT_EQ(form().feldtexte(), (Feldtexte{"160", "903", "05", "15", "35", "35"}));
    EXPECT_EQ(dokument().entwurf().eingaben, form().feldtexte());
    EXPECT_TRUE(std::holds_alternative<Eingabefehler>(dokument().rosette()));
}

// What leaves the design as it is tells nobody: the same text set again, a face filled with
// the fabric it has, the sheet choices it has.
TEST_F(Entwurfsdokumenttest, WasNichtsAendertWirdNichtGemeldet) {
    zeigeGrundriss();
    palette().waehle(4);
    klickeAuf(flaeche(1, 2, rad));
    QSignalSpy meldungen(&dokument(), &Entwurfsdokument::geaendert);
    klickeAuf(flaeche(1, 2, rad));
    feld("txtEingabe03").setText(QStringLiteral("05"));
    dokument().setzeBogenwahl(dokument().entwurf().bogen);
    dokument().gestalte(QStringLiteral("Färben"), dokument().gestaltung());
    dokument().setzeStoffbreite(99, 140); // no such fabric
    EXPECT_EQ(meldungen.count(), 0);
    EXPECT_EQ(gestaltung().rueckgaengig()->text(), QStringLiteral("Rückgängig: Färben"));
    gestaltung().rueckgaengig()->trigger();
    EXPECT_FALSE(gestaltung().rueckgaengig()->isEnabled()) << "the repeated click made no step";
}

// Undo takes back colouring steps only: what was typed since stays, and so does the rosette
// every command reads.
TEST_F(Entwurfsdokumenttest, RueckgaengigNimmtKeinGetipptesZurueck) {
    zeigeGrundriss();
    palette().waehle(1);
    klickeAuf(flaeche(3, 7, tang));
    const Faerbung gefaerbt = faerbung();
    tippe("txtEingabe01", QStringLiteral("90"));
    gestaltung().rueckgaengig()->trigger();
    EXPECT_TRUE(faerbung().empty());
    EXPECT_EQ(feld("txtEingabe01").text(), QStringLiteral("90"));
    ASSERT_NE(dokument().gueltigeRosette(), nullptr);
    EXPECT_EQ(dokument().gueltigeRosette()->daten.durchmesser, 90);
    gestaltung().wiederholen()->trigger();
    EXPECT_EQ(faerbung(), gefaerbt);
    EXPECT_EQ(feld("txtEingabe01").text(), QStringLiteral("90"));
    zeigeGrundriss();
    EXPECT_EQ(form().gezeigterGrundriss()->radiusGesamt, 45) << "Grundriss reads the document";
}

// Fewer rings drop the outer rings' colours from what is saved and shown, but not from the
// design: typing the count back, or undoing it in the field, brings them back; a step taken
// meanwhile and undone keeps them. Another diameter keeps every colour.
TEST_F(Entwurfsdokumenttest, WenigerRingeBehaltenWasPasstUndRueckgaengigHoltDenRestZurueck) {
    tippe("txtEingabe02", QStringLiteral("4"));
    zeigeGrundriss();
    palette().waehle(2);
    klickeAuf(flaeche(4, 5, rad));
    klickeAuf(flaeche(1, 1, tang));
    const Faerbung beide = faerbung();
    ASSERT_EQ(gesicherteRinge(), (std::vector<int>{1, 4}));

    tippe("txtEingabe01", QStringLiteral("250"));
    EXPECT_EQ(gesicherteRinge(), (std::vector<int>{1, 4}));
    EXPECT_EQ(dokument().zuSichern().faerbung, normalisiert(beide));

    QApplication::setActiveWindow(&haupt());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt()));
    QLineEdit& ringe = feld("txtEingabe02");
    ringe.setFocus();
    ringe.selectAll();
    QTest::keyClick(&ringe, Qt::Key_3);
    EXPECT_EQ(gesicherteRinge(), std::vector<int>{1});
    zeigeGrundriss();
    EXPECT_EQ(form().gezeigterGrundriss()->ringe, 3);
    palette().waehle(5);
    klickeAuf(flaeche(2, 2, tang));
    gestaltung().rueckgaengig()->trigger();
    EXPECT_EQ(faerbung(), beide) << "the step kept ring 4's colours";

    QTest::keyClick(&ringe, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ringe.text(), QStringLiteral("4"));
    EXPECT_EQ(gesicherteRinge(), (std::vector<int>{1, 4}));
    EXPECT_EQ(faerbung(), beide);
}

// Saved is what the file holds: a step away and its undoing leave nothing unsaved, and a new
// design starts with nothing to undo.
TEST_F(Entwurfsdokumenttest, DerGesicherteStandIstDerDerDatei) {
    zeigeGrundriss();
    EXPECT_FALSE(dokument().ungesichert());
    palette().waehle(3);
    klickeAuf(flaeche(2, 4, rad));
    EXPECT_TRUE(dokument().ungesichert()) << "a colour counts without a file";
    QSignalSpy sicherung(&dokument(), &Entwurfsdokument::sicherungGeaendert);
    antworten.speichern = pfad("dokument.rosette");
    ASSERT_TRUE(entwurf().speichere());
    EXPECT_EQ(sicherung.count(), 1);
    EXPECT_EQ(dokument().datei(), pfad("dokument.rosette"));
    EXPECT_FALSE(dokument().ungesichert());

    klickeAuf(flaeche(2, 5, rad));
    EXPECT_TRUE(dokument().ungesichert());
    gestaltung().rueckgaengig()->trigger();
    EXPECT_FALSE(dokument().ungesichert());
    gestaltung().rueckgaengig()->trigger();
    EXPECT_TRUE(dokument().ungesichert()) << "before the save, the face was uncoloured";
    gestaltung().wiederholen()->trigger();
    EXPECT_FALSE(dokument().ungesichert());

    entwurf().beginneNeu();
    EXPECT_TRUE(dokument().datei().isEmpty());
    EXPECT_FALSE(dokument().ungesichert());
    EXPECT_FALSE(gestaltung().rueckgaengig()->isEnabled());
    EXPECT_EQ(dokument().entwurf(), Entwurf{});
}

// A design the document is given elsewhere shows in the fields, and the commands draw it.
TEST_F(Entwurfsdokumenttest, DieFelderZeigenDenEntwurfUndDieBefehleZeichnenIhn) {
    Entwurf e;
    e.eingaben = {"100", "10", "20", "75", "45", "45"};
    e.faerbung = {{10, {{rad, {0}}}}};
    QSignalSpy meldungen(&dokument(), &Entwurfsdokument::geaendert);
    dokument().beginne(e, QString());
    ASSERT_EQ(meldungen.count(), 1);
    EXPECT_EQ(meldungen.at(0).at(0).value<Entwurfsteile>(),
              Entwurfsteil::eingaben | Entwurfsteil::faerbung);
    EXPECT_EQ(form().feldtexte(), e.eingaben);
    EXPECT_FALSE(feld("txtEingabe02").isUndoAvailable()) << "as if newly opened";
    zeigeGrundriss();
    EXPECT_EQ(form().gezeigterGrundriss()->ringe, 10);
    EXPECT_EQ(form().zeichnung().inhalt.gruppen.at(0).name, "Färbung");
    QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdRechnen")), Qt::LeftButton);
    EXPECT_FALSE(form().gezeigterGrundriss());
    EXPECT_EQ(bericht(), QByteArray::fromStdString(
                             erstelleBericht(std::get<Rosette>(rosetteAus(e.eingaben)))));
}

} // namespace
} // namespace rosette::test
