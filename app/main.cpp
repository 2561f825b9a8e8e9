#include "ui/programm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    rosette::Programm programm;
    programm.zeige();
    return QApplication::exec();
}
