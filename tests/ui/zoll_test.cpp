// A maker who counts in inches, from the sheets' options to the fabric to buy, and the help
// the window gives: the tooltips of its controls and the menu "Hilfe".
#include "entwurfsfenster.h"

#include "rosette/naehanleitung.h"
#include "rosette/sechszahlen.h"
#include "ui/anordnungslauf.h"
#include "ui/hilfefenster.h"
#include "ui/schablonenaktionen.h"
#include "ui/stoffbedarfsaktionen.h"
#include "ui/stoffbedarfsdialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace rosette::test {
namespace {

constexpr int laufgrenzeMs = 60000;

// Qt's real options dialog, answered by `antwort` once it is shown modally.
std::optional<Schablonenoptionen> frageOptionen(QWidget& fenster, const Schablonenoptionen& v,
                                                const std::function<void(QDialog&)>& antwort) {
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        antwort(*dialog);
    });
    Schablonendialogfenster dialoge;
    return dialoge.frageOptionen(fenster, Schablonenziel::pdf, v, {});
}

class Zollwahl : public Entwurfsfenster {
protected:
    Stoffbedarfsaktionen& stoff() { return haupt().stoffbedarfsaktionen(); }
    void warteAufDenLauf() { QTRY_VERIFY_WITH_TIMEOUT(!stoff().lauf().laeuft(), laufgrenzeMs); }
    Stoffbedarfsdialog& zeigeStoffbedarf() {
        stoff().stoffbedarf()->trigger();
        warteAufDenLauf();
        return *stoff().dialog();
    }
    QString zelle(int zeile, int spalte) {
        const QTableWidgetItem* z = stoff().dialog()->tabelle().item(zeile, spalte);
        return z != nullptr ? z->text() : QString();
    }
    void zaehleInZoll() {
        Schablonenoptionen o = dokument().entwurf().bogen;
        o.einheit = Masseinheit::zoll;
        o.nahtzugabe = 0.25 * 2.54;
        dokument().setzeBogenwahl(o);
    }
};

// Inches chosen in the dialog: the allowance becomes 1/4 in and its arrows step by eighths,
// through 3/8 and 1/2 and back; the choice comes back in centimetres.
TEST_F(Zollwahl, ViertelZollImDialog) {
    QStringList gesehen;
    const auto wahl = frageOptionen(haupt(), {}, [&](QDialog& d) {
        auto* zugabe = d.findChild<QDoubleSpinBox*>(QStringLiteral("spnNahtzugabe"));
        gesehen << zugabe->text();
        d.findChild<QComboBox*>(QStringLiteral("cboEinheit"))->setCurrentIndex(1);
        gesehen << zugabe->text();
        for (const Qt::Key taste : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
            QTest::keyClick(zugabe, taste);
            gesehen << zugabe->text();
        }
        d.accept();
    });
    EXPECT_EQ(gesehen, (QStringList{"0,75 cm", "0,25 in", "0,375 in", "0,5 in", "0,375 in"}));
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(wahl->einheit, Masseinheit::zoll);
    EXPECT_NEAR(wahl->nahtzugabe, 0.375 * 2.54, 1e-12);
}

// An allowance between the steps of inches (0.75 cm, as a design made in centimetres and then
// switched kept it) steps onto the eighths rather than on from 0.295 in.
TEST_F(Zollwahl, ZwischenDenAchtelnGehenDiePfeileAufsRaster) {
    QStringList gesehen;
    Schablonenoptionen vorschlag;
    vorschlag.einheit = Masseinheit::zoll;
    frageOptionen(haupt(), vorschlag, [&](QDialog& d) {
        auto* zugabe = d.findChild<QDoubleSpinBox*>(QStringLiteral("spnNahtzugabe"));
        gesehen << zugabe->text();
        QTest::keyClick(zugabe, Qt::Key_Up);
        gesehen << zugabe->text();
        d.reject();
    });
    EXPECT_EQ(gesehen, (QStringList{"0,295 in", "0,375 in"}));
    // and taken as shown, it stays the allowance it was to the last digit
    const auto wahl = frageOptionen(haupt(), vorschlag, [](QDialog& d) { d.accept(); });
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(wahl->nahtzugabe, 0.75);
}

// The fabric in inches: widths of 44 in offered beside 42, 54 and 60, lengths to buy in yards
// with inches beside; the unit chosen there is the design's and the sheets'.
TEST_F(Zollwahl, StoffbedarfInYardUndZoll) {
    zaehleInZoll();
    Stoffbedarfsdialog& d = zeigeStoffbedarf();
    EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("cboEinheit"))->currentText(), "Zoll");
    EXPECT_EQ(zelle(0, 0), QStringLiteral("ohne Farbe"));
    EXPECT_TRUE(zelle(0, 3).endsWith(QStringLiteral(" in"))) << zelle(0, 3).toStdString();
    EXPECT_TRUE(zelle(0, 4).contains(QStringLiteral(" yd ("))) << zelle(0, 4).toStdString();
    auto* breite = d.findChild<QComboBox*>(QStringLiteral("cboBreite1"));
    ASSERT_NE(breite, nullptr);
    EXPECT_EQ(breite->currentText(), QStringLiteral("44 in"));
    QStringList angeboten;
    for (int i = 0; i < breite->count(); ++i) {
        angeboten << breite->itemText(i);
    }
    EXPECT_EQ(angeboten, (QStringList{"42 in", "44 in", "54 in", "60 in"}));
    const QString vorher = zelle(0, 3);
    breite->setCurrentIndex(3);
    emit breite->activated(3);
    warteAufDenLauf();
    EXPECT_EQ(stoff().dialog()->findChild<QComboBox*>(QStringLiteral("cboBreite1"))->currentText(),
              QStringLiteral("60 in"));
    EXPECT_NE(zelle(0, 3), vorher) << "a wider fabric lays out shorter";

    stoff().dialog()->findChild<QComboBox*>(QStringLiteral("cboEinheit"))->setCurrentIndex(0);
    warteAufDenLauf();
    EXPECT_EQ(dokument().entwurf().bogen.einheit, Masseinheit::zentimeter);
    EXPECT_EQ(dokument().entwurf().bogen.nahtzugabe, 0.75);
    EXPECT_TRUE(zelle(0, 4).endsWith(QStringLiteral(" m"))) << zelle(0, 4).toStdString();
    EXPECT_NE(stoff().dialog()->findChild<QDoubleSpinBox*>(QStringLiteral("spnBreite1")), nullptr);
}

// Whatever locale the process runs in, the dialogs write the numbers as German texts do.
TEST_F(Zollwahl, DieZahlenDerDialogeFolgenKeinemGebietsschema) {
    const QLocale bisher;
    for (const QLocale& gebiet : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(gebiet.name().toStdString());
        QLocale::setDefault(gebiet);
        Stoffbedarfsdialog dialog(&haupt());
        Stoffbedarf bedarf;
        bedarf.stoffe.push_back({"Stoff 1", 110, 4, 30, 40, 12});
        bedarf.summe = {"Summe", 110, 4, 30, 40, 12};
        dialog.zeige(bedarf, {}, {}, {std::nullopt, 2.5, true, std::nullopt});
        EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("spnBreite1"))->text(),
                  QStringLiteral("110,0 cm"));
        EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("spnEinlaufzugabe"))->text(),
                  QStringLiteral("2,5 %"));
        EXPECT_EQ(dialog.tabelle().item(0, 3)->text(), QStringLiteral("0,30 m"));
    }
    QLocale::setDefault(bisher);
}

// Every control a maker can use says what it does when the mouse rests on it: the main
// window's, the palette's, the sheets' options and the fabric dialog's.
void erwarteKurzhilfen(const QWidget& wurzel) {
    for (const QWidget* w : wurzel.findChildren<QWidget*>()) {
        const bool bedienbar = qobject_cast<const QAbstractButton*>(w) != nullptr ||
                               qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
                               qobject_cast<const QComboBox*>(w) != nullptr ||
                               qobject_cast<const QAbstractItemView*>(w) != nullptr ||
                               (qobject_cast<const QLineEdit*>(w) != nullptr &&
                                qobject_cast<const QAbstractSpinBox*>(w->parent()) == nullptr &&
                                qobject_cast<const QComboBox*>(w->parent()) == nullptr);
        if (!bedienbar || w->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<const QAbstractItemView*>(w->parentWidget()) != nullptr ||
            w->objectName().isEmpty()) {
            continue;
        }
        EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    }
}

TEST_F(Zollwahl, JedesSteuerelementHatEineKurzhilfe) {
    erwarteKurzhilfen(haupt());
    for (const char* feld : {"txtEingabe01", "txtEingabe06", "cmdRechnen", "cmdgrundr", "cmdEnde",
                             "lstStoffe", "cmdRadierer"}) {
        const auto* w = haupt().findChild<QWidget*>(QString::fromLatin1(feld));
        ASSERT_NE(w, nullptr) << feld;
        EXPECT_FALSE(w->toolTip().isEmpty()) << feld;
    }
    frageOptionen(haupt(), {}, [](QDialog& d) {
        erwarteKurzhilfen(d);
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("spnNahtzugabe"))->toolTip().isEmpty());
        d.reject();
    });
    erwarteKurzhilfen(zeigeStoffbedarf());
    zaehleInZoll();
    erwarteKurzhilfen(zeigeStoffbedarf());
}

// "Hilfe" last in the menu bar; F1 opens the six numbers drawn for the fields, the sewing
// guide shows what the core writes for them, and both follow the fields.
TEST_F(Zollwahl, HilfeMitDenSechsZahlenUndDerNaehanleitung) {
    const QList<QAction*> menues = haupt().menuBar()->actions();
    ASSERT_FALSE(menues.isEmpty());
    EXPECT_EQ(menues.back()->text(), QStringLiteral("&Hilfe"));
    QAction* sechs = haupt().hilfe().sechsZahlen();
    EXPECT_EQ(sechs->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(menues.back()->menu()->actions().contains(sechs));
    sechs->trigger();
    SechsZahlenFenster& fenster = haupt().hilfe().sechsZahlenFenster();
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Die sechs Zahlen"));
    const Zeichnung vorher = fenster.bild().zeichnung();
    EXPECT_EQ(vorher, sechsZahlenBild(berechneRosette(Eingabedaten{}), 2));
    tippe("txtEingabe01", QStringLiteral("200"));
    EXPECT_EQ(fenster.bild().zeichnung(),
              sechsZahlenBild(berechneRosette(Eingabedaten{200, 3, 5, 15, 35, 35}), 2));

    haupt().hilfe().naehanleitung()->trigger();
    Naehanleitungsfenster& anleitung = haupt().hilfe().naehanleitungsfenster();
    EXPECT_TRUE(anleitung.isVisible());
    const QString text = anleitung.text().toPlainText();
    for (const std::string& absatz :
         naehanleitung(berechneRosette(Eingabedaten{200, 3, 5, 15, 35, 35}))) {
        EXPECT_TRUE(text.contains(QString::fromStdString(absatz))) << absatz;
    }
    tippe("txtEingabe02", QStringLiteral("1"));
    EXPECT_TRUE(anleitung.text().toPlainText().startsWith(
        QStringLiteral("Die Felder ergeben noch keine Rosette:")));
    erwarteKurzhilfen(fenster);
    erwarteKurzhilfen(anleitung);
}

} // namespace
} // namespace rosette::test
