/*
 * Paints the rosette and turns mouse, wheel and arrow keys into camera moves. Each of these moves
 * ends in setzeKamera, which stores the camera and schedules a repaint; the drawing is then made
 * anew from scene, camera and widget size. Scene and hint exclude each other, as setting one
 * clears the other, while the camera outlasts both.
 */
#include "ansicht3dflaeche.h"

#include "modell3d/kamerafuehrung.h"
#include "replay/wiedergabe.h"
#include "schablonen/schablonenuebersicht.h"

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
constexpr double tastenschritt = 10; // pixels of a drag an arrow key stands for

const QSize vorschlag(800, 600);

} // namespace

Ansicht3dFlaeche::Ansicht3dFlaeche(QWidget* eltern) : QWidget(eltern), kamera_(startansicht()) {
    setObjectName(QStringLiteral("ansicht3dflaeche"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    setCursor(Qt::OpenHandCursor);
}

QSize Ansicht3dFlaeche::sizeHint() const {
    return vorschlag;
}

void Ansicht3dFlaeche::zeigeSzene(Ansichtsszene szene) {
    szene_ = std::move(szene);
    hinweis_.clear();
    update();
}

void Ansicht3dFlaeche::zeigeHinweis(const QString& text) {
    szene_.reset();
    hinweis_ = text;
    update();
}

void Ansicht3dFlaeche::setzeKamera(const Kamera& kamera) {
    kamera_ = kamera;
    update();
}

void Ansicht3dFlaeche::zeigeStartansicht() {
    setzeKamera(startansicht());
}

void Ansicht3dFlaeche::zoome(double faktor) {
    setzeKamera(gezoomt(kamera_, faktor));
}

// Serves the screen and the exported pictures alike. Before the first scene arrives it draws the
// hint picture with an empty text.
Zeichnung Ansicht3dFlaeche::zeichnung() const {
    if (!szene_) {
        return uebersichtshinweis(hinweis_.toStdString(), width(), height());
    }
    return ansichtsbild(*szene_, kamera_, width(), height());
}

Bildvorlage Ansicht3dFlaeche::bildvorlage() const {
    return {size(), font(), Qt::white};
}

void Ansicht3dFlaeche::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    spieleAb(maler, zeichnung(), font());
}

void Ansicht3dFlaeche::wheelEvent(QWheelEvent* ereignis) {
    // One notch up is 120 / 120 = 1 and zooms by 1.25, one down by 0.8; a touchpad step of 30
    // zooms by 1.25^0.25, about 1.057, so four of them make one notch.
    const double raste = ereignis->angleDelta().y() / achtelGradJeRaste;
    // A purely sideways turn has y = 0 and leaves the camera alone.
    if (raste != 0) {
        zoome(std::pow(zoomJeRaste, raste));
    }
    ereignis->accept();
}

void Ansicht3dFlaeche::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        zug_ = ereignis->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void Ansicht3dFlaeche::mouseMoveEvent(QMouseEvent* ereignis) {
    if (zug_) {
        const QPointF weg = ereignis->position() - *zug_;
        setzeKamera(gezogen(kamera_, weg.x(), weg.y()));
        // The start moves along, since the camera already contains the way so far: positions 100,
        // 103, 107 give steps of 3 and 4, not 3 and 7.
        zug_ = ereignis->position();
    }
}

void Ansicht3dFlaeche::mouseReleaseEvent(QMouseEvent* /*ereignis*/) {
    zug_.reset();
    setCursor(Qt::OpenHandCursor);
}

// Qt sends this event in place of the second press, so zug_ stays empty and no drag begins.
void Ansicht3dFlaeche::mouseDoubleClickEvent(QMouseEvent* /*ereignis*/) {
    zeigeStartansicht();
}

// The arrow keys turn and tilt as a short drag would.
void Ansicht3dFlaeche::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Left:
        return setzeKamera(gezogen(kamera_, -tastenschritt, 0));
    case Qt::Key_Right:
        return setzeKamera(gezogen(kamera_, tastenschritt, 0));
    case Qt::Key_Up:
        return setzeKamera(gezogen(kamera_, 0, -tastenschritt));
    case Qt::Key_Down:
        return setzeKamera(gezogen(kamera_, 0, tastenschritt));
    default:
        // The base class ignores the key, so that it can reach the parent.
        QWidget::keyPressEvent(ereignis);
    }
}

} // namespace rosette
