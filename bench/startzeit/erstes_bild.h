#pragma once

#include "meldeweg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace rosette::startzeit {

// Tells the measuring program through a pipe when the window's first frame is on screen, and
// ends the program: the timer runs once the paint event is over and the frame has been handed
// to the window system.
class ErstesBild final : public QObject {
public:
    ErstesBild(QObject& fenster, int meldeweg) : meldeweg_(meldeweg) {
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*objekt*/, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !gemalt_) {
            gemalt_ = true;
            QTimer::singleShot(0, this, [this] { melde(); });
        }
        return false;
    }

private:
    void melde() {
        const char zeichen = 'x';
        if (::write(meldeweg_, &zeichen, 1) != 1) {
            std::abort();
        }
        QCoreApplication::quit();
    }

    int meldeweg_;
    bool gemalt_ = false;
};

} // namespace rosette::startzeit
