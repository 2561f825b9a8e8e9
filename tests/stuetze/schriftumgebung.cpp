/*
 * Builds a private font world in a temporary folder: links to the chosen fonts, and a fontconfig
 * file that names only this folder. A child process enters it through its environment, so the
 * object must outlive the child, as its folder is deleted with it.
 */
#include "stuetze/schriftumgebung.h"

#include <QDir>
#include <QFile>

namespace rosette::test {

namespace {

const QString liberationOrdner = QStringLiteral("/usr/share/fonts/truetype/liberation2");

QString konfiguration(const QString& schriften, const QString& zwischenspeicher) {
    // The cache lies in the same folder, apart from the machine's own. Both paths are put in by
    // one arg call, so a %2 inside the first would stay as it is.
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                          "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
        .arg(schriften, zwischenspeicher);
}

} // namespace

Schriftumgebung::Schriftumgebung(const QStringList& schriftdateien) {
    const QDir ordner(ordner_.path());
    ordner.mkdir(QStringLiteral("schriften"));
    for (const QString& datei : schriftdateien) {
        const QString quelle = QDir(liberationOrdner).filePath(datei);
        if (!QFile::exists(quelle)) {
            // The loop goes on, so with several missing files the last one is reported.
            fehlt_ = quelle + QStringLiteral(" fehlt (Paket fonts-liberation2)");
        }
        QFile::link(quelle, ordner.filePath(QStringLiteral("schriften/") + datei));
    }
    QFile datei(ordner.filePath(QStringLiteral("fonts.conf")));
    if (!datei.open(QIODevice::WriteOnly)) {
        fehlt_ = QStringLiteral("fonts.conf lässt sich nicht anlegen");
        return;
    }
    datei.write(konfiguration(ordner.filePath(QStringLiteral("schriften")),
                              ordner.filePath(QStringLiteral("zwischenspeicher")))
                    .toUtf8());
}

QProcessEnvironment Schriftumgebung::umgebung(QProcessEnvironment basis) const {
    basis.insert(QStringLiteral("FONTCONFIG_FILE"),
                 QDir(ordner_.path()).filePath(QStringLiteral("fonts.conf")));
    return basis;
}

QStringList liberation(const QString& familie) {
    QStringList dateien;
    // For "Mono" the first name is LiberationMono-Regular.ttf.
    for (const char* schnitt : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        dateien << QStringLiteral("Liberation%1-%2.ttf").arg(familie, QLatin1String(schnitt));
    }
    return dateien;
}

} // namespace rosette::test
