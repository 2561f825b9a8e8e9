#pragma once

#include "programmlauf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace rosette::test {

// A fresh folder for each test that rosette-export runs in, and what the test finds there.
class Exportordner : public ::testing::Test {
protected:
    Programmlauf starte(const QStringList& argumente,
                        const QProcessEnvironment& umgebung = ohneBildschirm()) const {
        return starteExport(argumente, ordner.path(), umgebung);
    }
    QString pfad(const QString& name) const { return ordner.filePath(name); }
    QByteArray datei(const QString& name) const {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void legeAn(const QString& name, const QByteArray& inhalt) const {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // The files in the folder, hidden ones too, by name.
    QStringList dateien() const {
        return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir ordner;
};

} // namespace rosette::test
