/*
 * Turns a widget's wheel, mouse and key events into calls of the view's handlers. An event filter
 * passes presses, moves and releases to methods that share the held button and the last point of
 * the drag. A press notes its spot, a move makes it a drag once it has gone far enough, and a
 * release ends it or reports a click. What the filter answers with true does not reach the widget
 * itself.
 */
#include "schwenkzoom.h"

#include "zeichnung/ausschnitt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace rosette {

namespace {

Zeichenpunkt punkt(QPointF p) {
    return {p.x(), p.y()};
}

// The arrow keys as the direction of a drag.
std::optional<Zeichenpunkt> richtung(int taste) {
    switch (taste) {
    case Qt::Key_Left:
        return Zeichenpunkt{-1, 0};
    case Qt::Key_Right:
        return Zeichenpunkt{1, 0};
    case Qt::Key_Up:
        return Zeichenpunkt{0, -1};
    case Qt::Key_Down:
        return Zeichenpunkt{0, 1};
    default:
        return std::nullopt;
    }
}

} // namespace

// The widget becomes the parent, so the filter goes when the widget goes. The handlers for zooming
// and dragging are called unchecked and must be set; the other two may be empty.
Schwenkzoom::Schwenkzoom(QWidget& flaeche, Griffe griffe, double tastenschritt)
    : QObject(&flaeche), flaeche_(flaeche), griffe_(std::move(griffe)),
      tastenschritt_(tastenschritt) {
    flaeche_.setFocusPolicy(Qt::StrongFocus);
    flaeche_.installEventFilter(this);
}

bool Schwenkzoom::eventFilter(QObject* /*objekt*/, QEvent* ereignis) {
    switch (ereignis->type()) {
    case QEvent::Wheel: {
        auto* rad = static_cast<QWheelEvent*>(ereignis);
        // A wheel tilted sideways turns by 0 here: it zooms nothing, but the event is still used
        // up.
        if (const int achtelGrad = rad->angleDelta().y(); achtelGrad != 0) {
            griffe_.zoome(radzoom(achtelGrad), punkt(rad->position()));
        }
        return true;
    }
    case QEvent::MouseButtonPress:
        return drueckt(ereignis);
    case QEvent::MouseMove:
        return bewegt(ereignis);
    case QEvent::MouseButtonRelease:
        return laesstLos(ereignis);
    case QEvent::MouseButtonDblClick:
        // Qt sends the double click in place of the second press. Handled here it leaves no button
        // held, so the release that follows does nothing; without a handler it counts as a press,
        // and its release can be a second click.
        if (griffe_.passeEin) {
            griffe_.passeEin();
            return true;
        }
        return drueckt(ereignis);
    case QEvent::KeyPress:
        return taste(ereignis);
    default:
        return false;
    }
}

bool Schwenkzoom::drueckt(QEvent* ereignis) {
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    if (gehalten_ != Qt::NoButton) {
        return true; // a second button during a drag changes nothing
    }
    gehalten_ = maus->button();
    gedrueckt_ = maus->position();
    zug_.reset();
    return true;
}

// A drag starts once the pointer has left the press's spot, and moves by the whole way from
// there, so that a drag moves exactly as far as the hand.
bool Schwenkzoom::bewegt(QEvent* ereignis) {
    if (gehalten_ == Qt::NoButton) {
        return false; // the view may tell what lies under the pointer
    }
    const QPointF jetzt = static_cast<QMouseEvent*>(ereignis)->position();
    if (!zug_) {
        // With a start distance of 10, a move by (4, 5) adds up to 9 and is still a press; (5, 5)
        // starts the drag, whose first step is the whole (5, 5).
        if ((jetzt - gedrueckt_).manhattanLength() < QApplication::startDragDistance()) {
            return true;
        }
        zug_ = gedrueckt_;
        zeiger_ = flaeche_.cursor();
        flaeche_.setCursor(Qt::ClosedHandCursor);
    }
    const QPointF weg = jetzt - *zug_;
    zug_ = jetzt;
    griffe_.ziehe(punkt(weg), gehalten_);
    return true;
}

bool Schwenkzoom::laesstLos(QEvent* ereignis) {
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    // Letting go of another button leaves the drag running.
    if (maus->button() != gehalten_) {
        return true;
    }
    const bool klick = !zug_ && gehalten_ == Qt::LeftButton;
    if (zug_) {
        flaeche_.setCursor(zeiger_);
    }
    // The state is cleared before the handler runs, so a click handler finds no press pending.
    gehalten_ = Qt::NoButton;
    zug_.reset();
    if (klick && griffe_.klicke) {
        griffe_.klicke(punkt(maus->position()));
    }
    return true;
}

bool Schwenkzoom::taste(QEvent* ereignis) {
    const auto* k = static_cast<QKeyEvent*>(ereignis);
    const auto r = richtung(k->key());
    // The keypad flag is ignored, so arrows that carry it work too; with Shift, Ctrl or Alt the
    // key goes on to the widget.
    if (!r || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    griffe_.ziehe({r->x * tastenschritt_, r->y * tastenschritt_}, Qt::NoButton);
    return true;
}

} // namespace rosette
