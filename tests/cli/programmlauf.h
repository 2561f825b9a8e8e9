#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace rosette::test {

// What one run of rosette-export left behind.
struct Programmlauf {
    int status = -1;
    QByteArray aus;
    QByteArray fehler;
};

// Runs rosette-export with `argumente` in the folder `ordner`, in `umgebung`.
Programmlauf starteExport(const QStringList& argumente, const QString& ordner,
                          const QProcessEnvironment& umgebung);

// Runs rosette-export as an ordinary user with umask 022: as the user nobody through setpriv
// when the tests run as root, who may write anywhere; as the test's own user otherwise. None
// where the switch to nobody is not allowed here.
std::optional<Programmlauf> starteExportAlsBenutzer(const QStringList& argumente,
                                                    const QString& ordner,
                                                    const QProcessEnvironment& umgebung);

// The user the tests act as where they need an ordinary user: nobody, or the test's own.
unsigned gewoehnlicherBenutzer();

// The test's own environment without any display, so that only the program's own choice of
// platform lets it run.
QProcessEnvironment ohneBildschirm();

} // namespace rosette::test
