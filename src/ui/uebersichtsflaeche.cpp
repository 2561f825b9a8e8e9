/*
 * Keeps either the templates or a hint, together with ansicht_, the zoom and position the
 * templates are drawn at. Mouse, wheel and keys change ansicht_ and ask for a repaint; paintEvent
 * then draws what zeichnung builds from that state, the same drawing that callers get for
 * pictures. eingepasst_ records whether the view is still fitted: passeEin sets it, zoome and
 * verschiebe clear it, and resizeEvent refits only while it is set.
 */
#include "uebersichtsflaeche.h"

#include "replay/schriftrollen.h"
#include "replay/wiedergabe.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace rosette {

namespace {

// One notch of a mouse wheel (120 eighths of a degree) zooms by a quarter; a touchpad's
// finer steps zoom by their share of it.
constexpr double zoomJeRaste = 1.25;
constexpr double achtelGradJeRaste = 120;
constexpr double tastenschritt = 40; // pixels an arrow key moves the view

const QSize vorschlag(900, 600);

} // namespace

Uebersichtsflaeche::Uebersichtsflaeche(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("uebersichtsflaeche"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    setCursor(Qt::OpenHandCursor);
}

QSize Uebersichtsflaeche::sizeHint() const {
    return vorschlag;
}

// The texts measured as the replay sets them in the view's font.
Textmesser Uebersichtsflaeche::messer() const {
    return svgTextmesser(font());
}

void Uebersichtsflaeche::zeigeSchablonen(std::vector<Schablone> schablonen) {
    schablonen_ = std::move(schablonen);
    // The old hint has to go, since zeichnung prefers a hint to the templates.
    hinweis_.clear();
    passeEin();
}

void Uebersichtsflaeche::zeigeHinweis(const QString& text) {
    schablonen_.clear();
    hinweis_ = text;
    passeEin();
}

void Uebersichtsflaeche::passeEin() {
    ansicht_ = eingepassteAnsicht(schablonen_, width(), height(), messer());
    eingepasst_ = true;
    update();
}

void Uebersichtsflaeche::zoome(double faktor, QPointF um) {
    ansicht_ = gezoomt(ansicht_, {um.x(), um.y()}, faktor);
    eingepasst_ = false;
    update();
}

void Uebersichtsflaeche::zoomeInDerMitte(double faktor) {
    zoome(faktor, QPointF(width() / 2.0, height() / 2.0));
}

void Uebersichtsflaeche::verschiebe(QPointF um) {
    ansicht_ = verschoben(ansicht_, um.x(), um.y());
    eingepasst_ = false;
    update();
}

Zeichnung Uebersichtsflaeche::zeichnung() const {
    if (!hinweis_.isEmpty()) {
        return uebersichtshinweis(hinweis_.toStdString(), width(), height());
    }
    return schablonenuebersicht(schablonen_, ansicht_, messer());
}

Bildvorlage Uebersichtsflaeche::bildvorlage() const {
    return {size(), font(), Qt::white};
}

void Uebersichtsflaeche::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    spieleAb(maler, zeichnung(), font());
}

void Uebersichtsflaeche::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    if (eingepasst_) {
        passeEin();
    }
}

void Uebersichtsflaeche::wheelEvent(QWheelEvent* ereignis) {
    // 120 gives one notch and the factor 1.25, -120 gives 0.8, and 60 gives the root of 1.25,
    // about 1.12. A purely sideways turn gives 0 and leaves a fitted view fitted.
    const double raste = ereignis->angleDelta().y() / achtelGradJeRaste;
    if (raste != 0) {
        zoome(std::pow(zoomJeRaste, raste), ereignis->position());
    }
    // Accepted even without a zoom, so that the turn does not go on to the parent widget.
    ereignis->accept();
}

void Uebersichtsflaeche::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton || ereignis->button() == Qt::MiddleButton) {
        zug_ = ereignis->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void Uebersichtsflaeche::mouseMoveEvent(QMouseEvent* ereignis) {
    if (zug_) {
        verschiebe(ereignis->position() - *zug_);
        // The start follows the pointer, so each move pans by the last step alone: a press at x =
        // 100 and moves to 110 and 115 pan by 10 and then by 5, not 15.
        zug_ = ereignis->position();
    }
}

void Uebersichtsflaeche::mouseReleaseEvent(QMouseEvent* /*ereignis*/) {
    zug_.reset();
    setCursor(Qt::OpenHandCursor);
}

// Qt sends this in place of a second press, so no drag starts here.
void Uebersichtsflaeche::mouseDoubleClickEvent(QMouseEvent* /*ereignis*/) {
    passeEin();
}

void Uebersichtsflaeche::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Left:
        // To look further left, the drawing itself moves right by 40 pixels; the other keys work
        // the same way.
        return verschiebe({tastenschritt, 0});
    case Qt::Key_Right:
        return verschiebe({-tastenschritt, 0});
    case Qt::Key_Up:
        return verschiebe({0, tastenschritt});
    case Qt::Key_Down:
        return verschiebe({0, -tastenschritt});
    default:
        QWidget::keyPressEvent(ereignis);
    }
}

} // namespace rosette
