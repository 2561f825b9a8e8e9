/*
 * Splits the start arguments: the documents option, wherever and however often it stands, sets the
 * report's folder if a documents folder is known, and the rest is passed on in order.
 */
#include "startangaben.h"

#include <QDir>
#include <QFile>

namespace rosette {

Startangaben startangabenAus(const QStringList& argumente, const QString& dokumentenordner) {
    Startangaben angaben;
    for (const QString& argument : argumente) {
        if (argument == QLatin1String(dokumentenoption)) {
            if (!dokumentenordner.isEmpty()) {
                const QString ordner = QDir(dokumentenordner).filePath(berichtsunterordner);
                angaben.bericht.ordner = QFile::encodeName(ordner).toStdString();
            }
        } else {
            angaben.uebrige.append(argument);
        }
    }
    return angaben;
}

} // namespace rosette
