/*
 * Helpers with which the window tests work a real main window: they find its widgets by object
 * name, click and type into them, and read back what it draws. haupt() builds and shows the window
 * on first use, and the other members reach it through there. zeigeGrundriss() comes first in a
 * test that clicks faces, since it fills the list flaeche() searches and puts up the plan
 * klickeAuf() measures by.
 */
#include "entwurfsfenster.h"

#include "grundriss/grundriss_masse.h"
#include "replay/bilddatei.h"
#include "ui/ansicht3dfenster.h"
#include "ui/ansicht3dflaeche.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

namespace rosette::test {

void Entwurfsfenster::TearDown() {
    // The window was built on the fixture's own objects, so it goes before the base class tears
    // down.
    haupt_.reset();
    Fenstertest::TearDown();
}

Zeichnung Entwurfsfenster::modellbild() {
    // Events keep running during the wait; after 10 seconds the test is marked failed, yet the
    // drawing is still returned.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !haupt().ansicht3d().rechnet(); }, 10000));
    return haupt().ansicht3d().flaeche().zeichnung();
}

Hauptfenster& Entwurfsfenster::haupt() {
    if (!haupt_) {
        // Settings a test has put in place before the first call are kept.
        if (!einstellungen) {
            einstellungen =
                std::make_unique<QSettings>(pfad("einstellungen.ini"), QSettings::IniFormat);
        }
        haupt_ = std::make_unique<Hauptfenster>(*schreiber, fang, ausgaben, ausgaben, antworten,
                                                einstellungen.get());
        haupt_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(haupt_.get()));
    }
    return *haupt_;
}

const std::vector<Flaeche>& Entwurfsfenster::zeigeGrundriss() {
    QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdgrundr")), Qt::LeftButton);
    // A further call refills this same list, so faces held by reference from an earlier call no
    // longer count.
    flaechen_ = grundrissFlaechen(*form().gezeigterGrundriss());
    return flaechen_;
}

void Entwurfsfenster::klickeAuf(const Flaeche& f) {
    const GrundrissWerte& w = *form().gezeigterGrundriss();
    const Planpunkt p = innererPunkt(f.teile.front());
    // Plan units become pixels: with scale 2 and centre (450, 300), the point (10.3, -5) gives
    // (471, 290).
    const QPoint ort(static_cast<int>(std::lround(w.massstab * p.x + grundrissMitte.x)),
                     static_cast<int>(std::lround(w.massstab * p.y + grundrissMitte.y)));
    QTest::mouseClick(&form(), Qt::LeftButton, Qt::NoModifier, ort);
}

const Flaeche& Entwurfsfenster::flaeche(int ring, int segment, Flaechenart art) const {
    for (const Flaeche& f : flaechen_) {
        if (f.ring == ring && f.segment == segment && f.art == art) {
            return f;
        }
    }
    throw std::runtime_error("keine solche Fläche");
}

void Entwurfsfenster::waehleBereich(const char* knopf) {
    palette().findChild<QRadioButton*>(QString::fromLatin1(knopf))->click();
}

void Entwurfsfenster::tippe(const char* feld, const QString& text) {
    auto* eingabe = form().findChild<QLineEdit*>(QString::fromLatin1(feld));
    eingabe->clear();
    QTest::keyClicks(eingabe, text);
}

QByteArray Entwurfsfenster::bildAlsPng() {
    const Bildvorlage vorlage{form().size(), form().font(),
                              form().palette().color(QPalette::Window)};
    return QByteArray::fromStdString(*alsPng(malBild(form().zeichnung(), vorlage)));
}

QString Entwurfsfenster::sichtbarerTitel() {
    QString titel = haupt().windowTitle();
    // Qt returns the title with its "[*]" placeholder still in it.
    return titel.replace(QStringLiteral("[*]"),
                         haupt().isWindowModified() ? QStringLiteral("*") : QString());
}

void beantworteFrage(Frage& frage, const char* knopf) {
    // Call this before the step that opens the box: the timer fires in the box's own event loop,
    // while the caller is blocked. Both arguments must live until then. With no message box open
    // at that moment, frage stays unasked.
    QTimer::singleShot(0, [&frage, knopf] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        frage = {true, box->text()};
        box->findChild<QAbstractButton*>(QString::fromLatin1(knopf))->click();
    });
}

} // namespace rosette::test
