#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace rosette::test {

// A font setup for a child process: fontconfig sees only the given font files, or no font at
// all, so that a test can run the programs as on a machine without Liberation Sans.
class Schriftumgebung {
public:
    // `schriftdateien`: names in the folder where Debian's fonts-liberation2 installs them.
    explicit Schriftumgebung(const QStringList& schriftdateien);

    // False where a font file is missing on this machine; the reason is then in `fehlt()`.
    bool gueltig() const { return fehlt_.isEmpty(); }
    QString fehlt() const { return fehlt_; }

    // `basis` with FONTCONFIG_FILE pointing at this setup.
    QProcessEnvironment umgebung(QProcessEnvironment basis) const;

private:
    QTemporaryDir ordner_;
    QString fehlt_;
};

// The four faces of one Liberation family ("Mono", "Serif", "Sans").
QStringList liberation(const QString& familie);

} // namespace rosette::test
