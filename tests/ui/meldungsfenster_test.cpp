#include "stuetze/fenstertest.h"

#include "ui/programm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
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
    QTRY_COMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopieren"));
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

} // namespace
} // namespace rosette::test
