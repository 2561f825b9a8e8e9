#pragma once

#include "zeichnung/zeichnung.h"

#include <QCursor>
#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QWidget;

namespace rosette {

// The one way the side windows' views take the hand: the wheel zooms about the pointer, a drag
// moves the view (or, in the 3D view, turns it), a double click shows everything again, the
// arrow keys stand for a short drag, and a press released where it was pressed is a click. Each
// view says what these do to it; the arithmetic of zooming and moving is the core's (Ausschnitt).
class Schwenkzoom final : public QObject {
    Q_OBJECT

public:
    struct Griffe {
        // Zoomed by `faktor` about the view's pixel `um`.
        std::function<void(double faktor, Zeichenpunkt um)> zoome;
        // Dragged by `weg` pixels with `taste` held; an arrow key is a drag by `tastenschritt`
        // pixels its way with no button.
        std::function<void(Zeichenpunkt weg, Qt::MouseButton taste)> ziehe;
        // A double click; none: a double click is two clicks.
        std::function<void()> passeEin = {};
        // A press of the left button released without a drag, at the view's pixel `wo`.
        std::function<void(Zeichenpunkt wo)> klicke = {};
    };

    // Takes the hand for `flaeche`, which it belongs to.
    Schwenkzoom(QWidget& flaeche, Griffe griffe, double tastenschritt);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool drueckt(QEvent* ereignis);
    bool bewegt(QEvent* ereignis);
    bool laesstLos(QEvent* ereignis);
    bool taste(QEvent* ereignis);

    QWidget& flaeche_;
    Griffe griffe_;
    double tastenschritt_;
    Qt::MouseButton gehalten_ = Qt::NoButton;
    QPointF gedrueckt_;          // where the button went down
    std::optional<QPointF> zug_; // where the drag stood last, once it is one
    QCursor zeiger_;             // the view's own, while a drag shows the closed hand
};

} // namespace rosette
