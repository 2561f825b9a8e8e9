/*
 * Keeps absolute paths, newest first, and writes the list out after every change if there are
 * settings.
 */
#include "zuletztliste.h"

#include <QFileInfo>
#include <QSettings>

namespace rosette {

namespace {

const QString schluessel = QStringLiteral("entwuerfe/zuletzt");

QString absolut(const QString& pfad) {
    return QFileInfo(pfad).absoluteFilePath();
}

} // namespace

Zuletztliste::Zuletztliste(QSettings* einstellungen) : einstellungen_(einstellungen) {
    if (einstellungen_ != nullptr) {
        pfade_ = einstellungen_->value(schluessel).toStringList().mid(0, hoechstens);
    }
}

void Zuletztliste::merke(const QString& pfad) {
    const QString ganz = absolut(pfad);
    // Removing the path first moves a known file to the front instead of listing it twice; a ninth
    // file pushes out the oldest.
    pfade_.removeAll(ganz);
    pfade_.prepend(ganz);
    pfade_ = pfade_.mid(0, hoechstens);
    sichere();
}

void Zuletztliste::vergiss(const QString& pfad) {
    pfade_.removeAll(absolut(pfad));
    sichere();
}

void Zuletztliste::sichere() {
    if (einstellungen_ != nullptr) {
        einstellungen_->setValue(schluessel, pfade_);
        einstellungen_->sync();
    }
}

} // namespace rosette
