#include "grundrissflaeche.h"

#include "replay/wiedergabe.h"
#include "schablonen/schablonenuebersicht.h"
#include "schwenkzoom.h"

#include <QMouseEvent>
#include <QPainter>

namespace rosette {

namespace {

constexpr double freierRand = 12;        // pixels kept free around the fitted plan
constexpr double groessterPlanzoom = 32; // times the fitted scale: a sliver of a base a finger wide
constexpr double tastenschritt = 40;     // pixels an arrow key moves the view

const QSize vorschlag(900, 700);

} // namespace

Grundrissflaeche::Grundrissflaeche(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("grundrissflaeche"));
    setMinimumSize(320, 240);
    setMouseTracking(true); // what lies under the pointer is told as it moves
    setCursor(Qt::PointingHandCursor);
    // An arrow key shows what lies that way: the plan moves the other way.
    new Schwenkzoom(*this,
                    {[this](double f, Zeichenpunkt um) { zoome(f, QPointF(um.x, um.y)); },
                     [this](Zeichenpunkt weg, Qt::MouseButton taste) {
                         verschiebe(taste == Qt::NoButton ? QPointF(-weg.x, -weg.y)
                                                          : QPointF(weg.x, weg.y));
                     },
                     {},
                     [this](Zeichenpunkt wo) { emit geklickt(imFenster(wo)); }},
                    tastenschritt);
}

QSize Grundrissflaeche::sizeHint() const {
    return vorschlag;
}

void Grundrissflaeche::zeigePlan(Zeichnung plan, const Rechteck& umfang) {
    plan_ = std::move(plan);
    umfang_ = umfang;
    hinweis_.clear();
    if (eingepasst_) {
        passeEin();
    }
    update();
}

void Grundrissflaeche::zeigeHinweis(const QString& text) {
    plan_ = {};
    hinweis_ = text;
    update();
}

Ausschnitt Grundrissflaeche::einpassung() const {
    return eingepasst(umfang_, width(), height(), freierRand);
}

void Grundrissflaeche::passeEin() {
    ausschnitt_ = einpassung();
    eingepasst_ = true;
    update();
}

// From the fitted scale, below which nothing more comes into view, to groessterPlanzoom times it.
void Grundrissflaeche::zoome(double faktor, QPointF um) {
    const double passend = einpassung().massstab;
    ausschnitt_ =
        gezoomt(ausschnitt_, {um.x(), um.y()}, faktor, {passend, groessterPlanzoom * passend});
    eingepasst_ = false;
    update();
}

void Grundrissflaeche::zoomeInDerMitte(double faktor) {
    zoome(faktor, QPointF(width() / 2.0, height() / 2.0));
}

void Grundrissflaeche::verschiebe(QPointF um) {
    ausschnitt_ = verschoben(ausschnitt_, um.x(), um.y());
    eingepasst_ = false;
    update();
}

QPointF Grundrissflaeche::imFenster(Zeichenpunkt bildpunkt) const {
    const Zeichenpunkt p = inEbene(ausschnitt_, bildpunkt);
    return {p.x, p.y};
}

Zeichnung Grundrissflaeche::zeichnung() const {
    if (!hinweis_.isEmpty()) {
        return uebersichtshinweis(hinweis_.toStdString(), width(), height());
    }
    return imBild(plan_, ausschnitt_);
}

Bildvorlage Grundrissflaeche::bildvorlage() const {
    return {size(), font(), Qt::white};
}

void Grundrissflaeche::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    spieleAb(maler, zeichnung(), font());
}

void Grundrissflaeche::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    if (eingepasst_) {
        passeEin();
    }
}

// Reaches here only without a button held: a drag is the view's own.
void Grundrissflaeche::mouseMoveEvent(QMouseEvent* ereignis) {
    emit bewegt(imFenster({ereignis->position().x(), ereignis->position().y()}));
    QWidget::mouseMoveEvent(ereignis);
}

void Grundrissflaeche::leaveEvent(QEvent* ereignis) {
    emit verlassen();
    QWidget::leaveEvent(ereignis);
}

} // namespace rosette
