#include "ui/programm.h"

#include <QApplication>
#include <QStringList>

// "rosette FILE.rosette" opens that design, as the desktop does for a design file; Qt has
// taken its own options from the arguments by then.
int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    rosette::Programm programm;
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() > 1) {
        programm.oeffneNachDemStart(argumente.at(1));
    }
    programm.zeige();
    return QApplication::exec();
}
