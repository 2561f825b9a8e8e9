#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QWidget>

namespace rosette {

// An action of a side window, named so that tests and the tooltips' table find it.
inline QAction* benannteAktion(QObject& besitzer, const QString& text, const char* name,
                               const QKeySequence& taste) {
    auto* a = new QAction(text, &besitzer);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(taste);
    return a;
}

// A side window asked for again comes to the front, where it may stand behind the main window.
inline void holeNachVorn(QWidget& fenster) {
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

} // namespace rosette
