#include "programm.h"

#include "startangaben.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTimer>

namespace rosette {

// The desktop menu's entry starts the program with the option that sends the report to the
// documents folder; from a terminal it goes to the current folder.
Programm::Programm() : hauptfenster_(schreiber_, meldungen_, dialoge_) {
    const Startangaben angaben =
        startangabenAus(QCoreApplication::arguments().mid(1),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    fenster().setzeBerichtsort(angaben.bericht);
}

void Programm::zeige() {
    fenster().installEventFilter(this);
    hauptfenster_.show();
}

bool Programm::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &fenster() && ereignis->type() == QEvent::Paint) {
        fenster().removeEventFilter(this);
        // The timer fires after this paint event, once the frame has gone to the screen.
        QTimer::singleShot(0, this, [this] { ladeUebersetzung(); });
    }
    return false;
}

void Programm::ladeUebersetzung() {
    // All texts are German whatever the user's locale, so Qt's own texts are German too.
    if (uebersetzung_.load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&uebersetzung_);
    }
}

} // namespace rosette
