#include "ui/programm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    // The desktop matches the window to its launcher and icon by these.
    QGuiApplication::setDesktopFileName(QStringLiteral("rosette"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("rosette")));
    rosette::Programm programm;
    programm.zeige();
    return QApplication::exec();
}
