// einfache_pdf SEITEN DATEI: writes the plain PDF of that many pages, so that a whole run of
// rosette-export --pdf can be timed against a whole run of writing as many pages.
#include "einfache_seiten.h"

#include <QFile>
#include <QGuiApplication>

#include <string>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    if (argc != 3) {
        return 2;
    }
    QFile datei(QString::fromLocal8Bit(argv[2]));
    const QByteArray pdf = rosette::einfacheSeiten(std::stoul(argv[1]));
    return datei.open(QIODevice::WriteOnly) && datei.write(pdf) == pdf.size() ? 0 : 1;
}
