// The real program's start, up to its first frame, without arguments as a maker starts it.
#include "erstes_bild.h"
#include "ui/programm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const int meldeweg = rosette::startzeit::meldeweg();
    QApplication anwendung(argc, argv);
    rosette::Programm programm;
    rosette::startzeit::ErstesBild erstesBild(programm.fenster(), meldeweg);
    programm.zeige();
    return QApplication::exec();
}
