#include "uebersichtsflaeche.h"

#include "replay/schriftrollen.h"
#include "replay/wiedergabe.h"

#include "schwenkzoom.h"

#include <QPainter>

namespace rosette {

namespace {

constexpr double tastenschritt = 40; // pixels an arrow key moves the view

const QSize vorschlag(900, 600);

} // namespace

Uebersichtsflaeche::Uebersichtsflaeche(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("uebersichtsflaeche"));
    setMinimumSize(320, 240);
    setCursor(Qt::OpenHandCursor);
    // An arrow key shows what lies that way: the templates move the other way.
    new Schwenkzoom(*this,
                    {[this](double f, Zeichenpunkt um) { zoome(f, QPointF(um.x, um.y)); },
                     [this](Zeichenpunkt weg, Qt::MouseButton taste) {
                         verschiebe(taste == Qt::NoButton ? QPointF(-weg.x, -weg.y)
                                                          : QPointF(weg.x, weg.y));
                     },
                     [this] { passeEin(); }},
                    tastenschritt);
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

} // namespace rosette
