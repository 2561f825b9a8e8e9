#include "programm.h"

#include "entwurfsaktionen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>

namespace rosette {

Programm::Programm()
    : einstellungen_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("rosette"),
                     QStringLiteral("rosette")),
      hauptfenster_(schreiber_, meldungen_, dialoge_, bilddialoge_, entwurfsdialoge_,
                    &einstellungen_) {}

void Programm::oeffneNachDemStart(const QString& pfad) {
    startentwurf_ = pfad;
}

void Programm::zeige() {
    fenster().installEventFilter(this);
    hauptfenster_.show();
}

bool Programm::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &fenster() && ereignis->type() == QEvent::Paint) {
        fenster().removeEventFilter(this);
        // The timer fires after this paint event, once the frame has gone to the screen.
        QTimer::singleShot(0, this, [this] { nachDemErstenBild(); });
    }
    return false;
}

void Programm::nachDemErstenBild() {
    ladeUebersetzung();
    if (startentwurf_) {
        hauptfenster_.entwurfsaktionen().oeffne(*startentwurf_);
    }
}

void Programm::ladeUebersetzung() {
    // All texts are German whatever the user's locale, so Qt's own texts are German too.
    if (uebersetzung_.load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&uebersetzung_);
    }
}

} // namespace rosette
