/*
 * Builds the main window on first use and finds its actions, buttons and fields by object name, so
 * a test can drive it like a user.
 */
#include "stuetze/hauptfenstertest.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace rosette::test {

void Hauptfenstertest::TearDown() {
    // The main window holds references to the dialogs and the writer, so it goes before the base
    // class leaves the folder.
    haupt_.reset();
    Fenstertest::TearDown();
}

Hauptfenster& Hauptfenstertest::haupt() {
    if (!haupt_) {
        // `dialoge` is passed twice because it answers both dialog interfaces.
        haupt_ = std::make_unique<Hauptfenster>(*schreiber, fang, dialoge, dialoge);
        haupt_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(haupt_.get()));
    }
    return *haupt_;
}

QAction& Hauptfenstertest::aktion(const char* name) {
    // Searches one level deep; every menu bar entry must have a menu.
    for (const QAction* eintrag : haupt().menuBar()->actions()) {
        for (QAction* a : eintrag->menu()->actions()) {
            if (a->objectName() == QLatin1String(name)) {
                return *a;
            }
        }
    }
    throw std::runtime_error(std::string("keine Aktion ") + name);
}

void Hauptfenstertest::klickeImHauptfenster(const char* knopf) {
    QTest::mouseClick(form().findChild<QPushButton*>(QString::fromLatin1(knopf)), Qt::LeftButton);
}

void Hauptfenstertest::tippeImHauptfenster(const char* feld, const QString& text) {
    auto* eingabe = form().findChild<QLineEdit*>(QString::fromLatin1(feld));
    eingabe->clear();
    QTest::keyClicks(eingabe, text);
}

} // namespace rosette::test
