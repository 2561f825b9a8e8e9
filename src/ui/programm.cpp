#include "programm.h"

#include "entwurfsaktionen.h"
#include "startangaben.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTimer>

namespace rosette {

// The desktop menu's entry starts the program with the option that sends the report to the
// documents folder; from a terminal it goes to the current folder. A design file named after
// the options is opened once the window stands.
Programm::Programm()
    : einstellungen_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("rosette"),
                     QStringLiteral("rosette")),
      sprache_(waehleUndInstalliereSprache()),
      hauptfenster_(schreiber_, meldungen_, dialoge_, bilddialoge_, entwurfsdialoge_,
                    &einstellungen_) {
    const Startangaben angaben =
        startangabenAus(ohneSprachoption(QCoreApplication::arguments().mid(1)),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    fenster().setzeBerichtsort(angaben.bericht);
    for (const QString& argument : angaben.uebrige) {
        if (!argument.startsWith(QLatin1Char('-'))) { // a test runner's own options stay out
            startentwurf_ = argument;
            break;
        }
    }
}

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

Sprache Programm::waehleUndInstalliereSprache() {
    const Sprache sprache = waehleSprache(QCoreApplication::arguments().mid(1), &einstellungen_);
    installiereSprache(sprache, programmtexte_);
    return sprache;
}

void Programm::ladeUebersetzung() {
    // The window's language, not the user's locale, decides the language of Qt's own texts.
    if (sprache_ == Sprache::deutsch &&
        uebersetzung_.load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&uebersetzung_);
    }
}

} // namespace rosette
