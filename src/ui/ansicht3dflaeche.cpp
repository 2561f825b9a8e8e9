#include "ansicht3dflaeche.h"

#include "modell3d/kamerafuehrung.h"
#include "replay/wiedergabe.h"
#include "schablonen/schablonenuebersicht.h"

#include "schwenkzoom.h"

#include <QPainter>

namespace rosette {

namespace {

constexpr double tastenschritt = 10; // pixels of a drag an arrow key stands for

const QSize vorschlag(800, 600);

} // namespace

Ansicht3dFlaeche::Ansicht3dFlaeche(QWidget* eltern) : QWidget(eltern), kamera_(startansicht()) {
    setObjectName(QStringLiteral("ansicht3dflaeche"));
    setMinimumSize(320, 240);
    setCursor(Qt::OpenHandCursor);
    new Schwenkzoom(*this,
                    {[this](double f, Zeichenpunkt um) { zoome(f, QPointF(um.x, um.y)); },
                     [this](Zeichenpunkt weg, Qt::MouseButton taste) { ziehe(weg, taste); },
                     [this] { zeigeStartansicht(); }},
                    tastenschritt);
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

void Ansicht3dFlaeche::zoome(double faktor, QPointF um) {
    setzeKamera(gezoomt(kamera_, faktor, {um.x(), um.y()}, width(), height()));
}

void Ansicht3dFlaeche::zoomeInDerMitte(double faktor) {
    zoome(faktor, QPointF(width() / 2.0, height() / 2.0));
}

// The left button and the arrow keys turn and tilt, the middle and the right button move.
void Ansicht3dFlaeche::ziehe(Zeichenpunkt weg, Qt::MouseButton taste) {
    if (taste == Qt::LeftButton || taste == Qt::NoButton) {
        setzeKamera(gezogen(kamera_, weg.x, weg.y));
    } else {
        setzeKamera(verschoben(kamera_, weg.x, weg.y));
    }
}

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

} // namespace rosette
