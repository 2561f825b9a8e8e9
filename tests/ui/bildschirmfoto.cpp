// Shows the real window on the current X display, clicks "Schablonen" and "Grundriss", opens
// the design docs/stern.rosette and takes a screenshot of the window after each with
// ImageMagick's import, then clicks "Ende". Run it under xvfb-run with a screen at least the
// size of the window (see scripts/bildschirmfotos.sh); not a ctest entry, since it needs a
// display.

#include "ui/entwurfsaktionen.h"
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

// Without a window manager the window stands at the screen's top left, with no frame.
bool knipse(const QWidget& fenster, const QString& datei) {
    QTest::qWait(500); // let the X server show the repainted window
    const QRect r = fenster.frameGeometry();
    const QString ausschnitt =
        QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    return QProcess::execute(QStringLiteral("import"),
                             {QStringLiteral("-window"), QStringLiteral("root"),
                              QStringLiteral("-crop"), ausschnitt, datei}) == 0;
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
    const QString entwurf = ziel.filePath(QStringLiteral("stern.rosette"));
    QTemporaryDir arbeitsordner; // the report lands here, not in the source tree
    QDir::setCurrent(arbeitsordner.path());

    rosette::Programm programm;
    programm.zeige();
    bool erfolg = false;
    // The clicks run inside the event loop, as a user's would, so that "Ende" ends it.
    QTimer::singleShot(0, [&] {
        const QWidget& haupt = programm.hauptfenster();
        erfolg = QTest::qWaitForWindowExposed(&programm.fenster());
        klicke(programm.fenster(), "cmdRechnen");
        erfolg = knipse(haupt, ziel.filePath(QStringLiteral("schablonen.png"))) && erfolg;
        klicke(programm.fenster(), "cmdgrundr");
        erfolg = knipse(haupt, ziel.filePath(QStringLiteral("grundriss.png"))) && erfolg;
        erfolg = programm.hauptfenster().entwurfsaktionen().oeffne(entwurf) && erfolg;
        erfolg = knipse(haupt, ziel.filePath(QStringLiteral("faerbung.png"))) && erfolg;
        klicke(programm.fenster(), "cmdEnde");
    });
    const int ende = QApplication::exec();
    return erfolg && ende == 0 ? 0 : 1;
}
