#include "cli/exportlauf.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

// rosette-export never shows a window, so it always takes the offscreen platform: it runs the
// same on a desktop, over ssh and in a build job without a display. The arguments are kept
// from Qt, which would otherwise take some of them (such as "-platform") for its own.
namespace {

// Standard error carries the program's own German messages, one a line, so that a script can
// read them; Qt's notes (a missing runtime folder and the like) stay out of it.
void nurErnsteMeldungen(QtMsgType art, const QMessageLogContext& /*ort*/, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) {
        std::cerr << text.toStdString() << '\n';
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    qInstallMessageHandler(nurErnsteMeldungen);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgumente = 1;
    QGuiApplication anwendung(qtArgumente, argv);
    rosette::Dateisystemschreiber schreiber;
    const rosette::Sprache umgebung = rosette::spracheDerUmgebung(
        std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return static_cast<int>(
        rosette::rosetteExport(argumente, schreiber, std::cout, std::cerr, umgebung));
}
