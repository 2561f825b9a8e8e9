#include "ui/programm.h"

#include <QApplication>
#include <QFile>

// "rosette FILE.rosette" opens that design, as the desktop does for a design file. The
// application takes its own options (such as "-platform") out of argv first.
int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    rosette::Programm programm;
    if (argc > 1) {
        programm.oeffneNachDemStart(QFile::decodeName(argv[1]));
    }
    programm.zeige();
    return QApplication::exec();
}
