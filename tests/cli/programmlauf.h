#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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

// The test's own environment without any display, so that only the program's own choice of
// platform lets it run.
QProcessEnvironment ohneBildschirm();

} // namespace rosette::test
