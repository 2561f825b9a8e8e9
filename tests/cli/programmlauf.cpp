#include "programmlauf.h"

#include <QProcess>

namespace rosette::test {

Programmlauf starteExport(const QStringList& argumente, const QString& ordner,
                          const QProcessEnvironment& umgebung) {
    QProcess prozess;
    prozess.setWorkingDirectory(ordner);
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(ROSETTE_EXPORT_PROGRAMM), argumente);
    Programmlauf lauf;
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit) {
        return lauf;
    }
    lauf.status = prozess.exitCode();
    lauf.aus = prozess.readAllStandardOutput();
    lauf.fehler = prozess.readAllStandardError();
    return lauf;
}

QProcessEnvironment ohneBildschirm() {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return umgebung;
}

} // namespace rosette::test
