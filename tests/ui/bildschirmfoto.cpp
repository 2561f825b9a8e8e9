// Shows the real window on the current X display, clicks "Schablonen" and "Grundriss" and
// takes a screenshot of the whole screen after each with ImageMagick's import, then clicks
// "Ende". Run it under xvfb-run with a screen the size of the window (see
// scripts/bildschirmfotos.sh); not a ctest entry, since it needs a display.

#include "ui/programm.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

bool knipse(const QString& datei) {
    QTest::qWait(500); // let the X server show the repainted window
    return QProcess::execute(QStringLiteral("import"),
                             {QStringLiteral("-window"), QStringLiteral("root"), datei}) == 0;
}

void klicke(QWidget& fenster, const char* name) {
    QTest::mouseClick(fenster.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zielordner der Bilder>\n", argv[0]);
        return 2;
    }
    const QDir ziel(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    QTemporaryDir arbeitsordner; // the report lands here, not in the source tree
    QDir::setCurrent(arbeitsordner.path());

    rosette::Programm programm;
    programm.zeige();
    bool erfolg = false;
    // The clicks run inside the event loop, as a user's would, so that "Ende" ends it.
    QTimer::singleShot(0, [&] {
        erfolg = QTest::qWaitForWindowExposed(&programm.fenster());
        klicke(programm.fenster(), "cmdRechnen");
        erfolg = knipse(ziel.filePath(QStringLiteral("schablonen.png"))) && erfolg;
        klicke(programm.fenster(), "cmdgrundr");
        erfolg = knipse(ziel.filePath(QStringLiteral("grundriss.png"))) && erfolg;
        klicke(programm.fenster(), "cmdEnde");
    });
    const int ende = QApplication::exec();
    return erfolg && ende == 0 ? 0 : 1;
}
