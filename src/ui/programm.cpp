#include "programm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>

namespace rosette {

Programm::Programm() : hauptfenster_(schreiber_, meldungen_, dialoge_) {}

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
