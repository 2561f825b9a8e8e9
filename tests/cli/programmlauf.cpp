/*
 * Runs rosette-export as a child process and hands back its exit code and both output streams.
 * Both start functions set folder and environment on a QProcess and then pass it to laufe, which
 * waits for the end. When the tests run as root, starteExportAlsBenutzer puts setpriv in front of
 * the command, after a trial run has shown that the switch works.
 */
#include "programmlauf.h"

#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace rosette::test {

namespace {

constexpr unsigned niemand = 65534; // the user "nobody" and the group "nogroup"

// The options must stand before the command, since setpriv takes what follows the program's name
// as that program's arguments. Without --clear-groups root's supplementary groups would stay. The
// numbers repeat niemand as text.
QStringList alsNiemand(const QStringList& befehl) {
    return QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups")} +
           befehl;
}

bool kannAlsNiemandLaufen() {
    QProcess probe;
    probe.start(QStringLiteral("setpriv"), alsNiemand({QStringLiteral("true")}));
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

// A failed start, a crash or a run beyond 60 s gives the default Programmlauf: status -1, both
// outputs empty.
Programmlauf laufe(QProcess& prozess, const QString& programm, const QStringList& argumente) {
    prozess.start(programm, argumente);
    Programmlauf lauf;
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit) {
        return lauf;
    }
    lauf.status = prozess.exitCode();
    lauf.aus = prozess.readAllStandardOutput();
    lauf.fehler = prozess.readAllStandardError();
    return lauf;
}

} // namespace

Programmlauf starteExport(const QStringList& argumente, const QString& ordner,
                          const QProcessEnvironment& umgebung) {
    QProcess prozess;
    prozess.setWorkingDirectory(ordner);
    prozess.setProcessEnvironment(umgebung);
    return laufe(prozess, QStringLiteral(ROSETTE_EXPORT_PROGRAMM), argumente);
}

std::optional<Programmlauf> starteExportAlsBenutzer(const QStringList& argumente,
                                                    const QString& ordner,
                                                    const QProcessEnvironment& umgebung) {
    QProcess prozess;
    prozess.setWorkingDirectory(ordner);
    prozess.setProcessEnvironment(umgebung);
    // Runs in the child between fork and exec, so the test's own umask stays as it is. The mask
    // outlives exec, through setpriv too: a file created with 0666 ends up 0644.
    prozess.setChildProcessModifier([] { ::umask(022); });
    const QStringList befehl = QStringList{QStringLiteral(ROSETTE_EXPORT_PROGRAMM)} + argumente;
    if (::geteuid() != 0) {
        return laufe(prozess, befehl.front(), befehl.mid(1));
    }
    if (!kannAlsNiemandLaufen()) {
        return std::nullopt;
    }
    // The test's own runtime folder may lie where nobody cannot reach it, and Qt would say so
    // on the error output that the tests read.
    const QTemporaryDir laufzeit;
    // QTemporaryDir grants access to its owner alone, so nobody must own the folder to use it.
    if (!laufzeit.isValid() ||
        ::chown(laufzeit.path().toLocal8Bit().constData(), niemand, niemand) != 0) {
        return std::nullopt;
    }
    QProcessEnvironment eigene = umgebung;
    eigene.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    prozess.setProcessEnvironment(eigene);
    return laufe(prozess, QStringLiteral("setpriv"), alsNiemand(befehl));
}

unsigned gewoehnlicherBenutzer() {
    return ::geteuid() == 0 ? niemand : ::geteuid();
}

QProcessEnvironment ohneBildschirm() {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return umgebung;
}

} // namespace rosette::test
