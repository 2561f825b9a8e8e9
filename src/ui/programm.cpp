#include "programm.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTimer>

namespace rosette {

Programm::Programm() : fenster_(schreiber_, meldungen_) {}

void Programm::zeige() {
    fenster_.show();
    QTimer::singleShot(0, &fenster_, [this] { ladeUebersetzung(); });
}

void Programm::ladeUebersetzung() {
    // All texts are German whatever the user's locale, so Qt's own texts are German too.
    if (uebersetzung_.load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&uebersetzung_);
    }
}

} // namespace rosette
