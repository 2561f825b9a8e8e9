#include "stuetze/fenstertest.h"

#include "ui/programm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace rosette::test {
namespace {

// What the modal box showed, read while it is open.
struct Gesehen {
    bool offen = false;
    QString titel;
    QString text;
    QStringList knoepfe;
};

// Answers the next modal box from inside its own event loop, the way a user would.
void beantworteNaechsteMeldung(Gesehen& gesehen) {
    QTimer::singleShot(0, [&gesehen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        gesehen = {true, box->windowTitle(), box->text(), {}};
        for (QAbstractButton* knopf : box->buttons()) {
            gesehen.knoepfe.push_back(knopf->text());
        }
        box->button(QMessageBox::Ok)->click();
    });
}

TEST(Meldungsfenster, ModalMitTitelTextUndEinemOkKnopf) {
    QWidget fenster;
    fenster.show();
    Gesehen gesehen;
    beantworteNaechsteMeldung(gesehen);
    Meldungsfenster().zeige(fenster, QStringLiteral(" Unzulässiger Wert für Höhe am Aussenrand"));
    ASSERT_TRUE(gesehen.offen);
    EXPECT_EQ(gesehen.titel, QStringLiteral("Rotor"));
    EXPECT_EQ(gesehen.text, QStringLiteral(" Unzulässiger Wert für Höhe am Aussenrand"));
    EXPECT_EQ(gesehen.knoepfe, QStringList{QStringLiteral("OK")});
}

class Programmstart : public Fenstertest {};

TEST_F(Programmstart, QtsEigeneTexteSindNachDemErstenBildDeutsch) {
    Programm programm;
    programm.zeige();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&programm.fenster()));
    // QTRY_COMPARE would only tell Qt's own test log; a failure must reach GoogleTest.
    EXPECT_TRUE(QTest::qWaitFor([] {
        return QCoreApplication::translate("QLineEdit", "&Copy") == QStringLiteral("&Kopieren");
    }));
}

TEST_F(Programmstart, AbgelehnteEingabeErscheintImModalenFenster) {
    Programm programm;
    programm.zeige();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&programm.fenster()));
    auto* durchmesser = programm.fenster().findChild<QLineEdit*>(QStringLiteral("txtEingabe01"));
    durchmesser->setText(QStringLiteral("10"));
    Gesehen gesehen;
    beantworteNaechsteMeldung(gesehen);
    QTest::mouseClick(programm.fenster().findChild<QPushButton*>(QStringLiteral("cmdRechnen")),
                      Qt::LeftButton);
    ASSERT_TRUE(gesehen.offen);
    EXPECT_EQ(gesehen.text, QStringLiteral("unzulässiger Wert für Durchmesser"));
    EXPECT_TRUE(dateien().isEmpty());
}

// With the real box: once it is closed, the cursor stands in the refused field with its text
// selected, so that typing replaces it.
TEST_F(Programmstart, NachDerMeldungStehtDerCursorImAbgelehntenFeld) {
    Programm programm;
    programm.zeige();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&programm.fenster()));
    auto* ringe = programm.fenster().findChild<QLineEdit*>(QStringLiteral("txtEingabe02"));
    ringe->setText(QStringLiteral("12"));
    Gesehen gesehen;
    beantworteNaechsteMeldung(gesehen);
    QTest::mouseClick(programm.fenster().findChild<QPushButton*>(QStringLiteral("cmdRechnen")),
                      Qt::LeftButton);
    ASSERT_TRUE(gesehen.offen);
    EXPECT_EQ(gesehen.text, QStringLiteral("unzulässige Anzahl Ringe"));
    EXPECT_EQ(programm.fenster().focusWidget(), ringe);
    // The window becomes active again as the desktop gives it back; the field takes the keys.
    programm.hauptfenster().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&programm.hauptfenster()));
    EXPECT_EQ(QApplication::focusWidget(), ringe);
    EXPECT_EQ(ringe->selectedText(), QStringLiteral("12"));
    QTest::keyClicks(ringe, QStringLiteral("4"));
    EXPECT_EQ(ringe->text(), QStringLiteral("4"));
}

} // namespace
} // namespace rosette::test
