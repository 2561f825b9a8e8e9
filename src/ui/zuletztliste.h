#pragma once

#include <QStringList>

class QSettings;

namespace rosette {

// The design files opened or saved last, newest first. Kept in `einstellungen` from run to
// run if the window is given them, else for this run only.
class Zuletztliste {
public:
    static constexpr qsizetype hoechstens = 8;

    explicit Zuletztliste(QSettings* einstellungen);

    const QStringList& pfade() const { return pfade_; }
    // The file goes to the front, by its absolute path.
    void merke(const QString& pfad);
    void vergiss(const QString& pfad);

private:
    void sichere();

    QSettings* einstellungen_;
    QStringList pfade_;
};

} // namespace rosette
