/*
 * Shows the cutting lines at true size through a projector and lets the user calibrate, move and
 * restyle the picture. Changes of rings or style go through erneuereBild(), which fetches the
 * canvas anew and builds the picture from it; moving and calibrating touch only the view or the
 * marks and just repaint. While `kalibrierung_` holds a length the window is calibrating: the
 * marks are painted on top, the left button drags them instead of stepping, and Enter or Escape
 * ends it. The marks are kept in window pixels, the picture in centimetres.
 */
#include "projektorfenster.h"

#include "replay/wiedergabe.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace rosette {

namespace {

constexpr double fanggrenze = 30; // pixels around a mark that pick it up
constexpr double markengroesse = 20;
constexpr double randanteil = 0.1; // a click this near an edge steps that way

QColor qfarbe(const Farbe& f) {
    return QColor(f.rot, f.gruen, f.blau);
}

struct Farbwahl {
    const char* name;
    Farbe farbe;
};
constexpr Farbwahl linienfarben[] = {{"Weiß", {255, 255, 255}},
                                     {"Gelb", {255, 235, 59}},
                                     {"Grün", {118, 255, 3}},
                                     {"Cyan", {0, 229, 255}}};
constexpr Farbwahl hintergruende[] = {{"Schwarz", {0, 0, 0}}, {"Dunkelgrau", {40, 40, 40}}};
// The menu shows these in millimetres, so 0.3 appears as "3 mm".
constexpr double linienbreiten[] = {0.1, 0.2, 0.3, 0.5}; // centimetres

} // namespace

Projektorfenster::Projektorfenster(Leinwandquelle quelle, int ringe, Projektoransicht ansicht,
                                   QWidget* parent)
    : QWidget(parent), quelle_(std::move(quelle)), ringzahl_(ringe), ansicht_(ansicht) {
    setObjectName(QStringLiteral("frmProjektor"));
    setWindowTitle(QStringLiteral("Projektor"));
    // Tells Qt not to clear the background first; paintEvent() must therefore fill the whole
    // window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // `ringe_` is still empty here, which means all rings, matching the ticks the menu starts
    // with.
    erneuereBild();
    erzeugeMenue();
}

void Projektorfenster::setzeWahl(const Projektorwahl& wahl) {
    wahl_ = wahl;
    erneuereBild();
}

void Projektorfenster::setzeRinge(const Ringauswahl& ringe) {
    ringe_ = ringe;
    erneuereBild();
}

void Projektorfenster::erneuereBild() {
    bild_ = projektorbild(quelle_(ringe_), wahl_);
    update();
}

void Projektorfenster::beginneKalibrierung(double laenge) {
    kalibrierung_ = laenge;
    const QPointF mitte(width() / 2.0, height() / 2.0);
    // The marks start where the present scale puts the ends of the line: 10 cm at 40 pixels per
    // centimetre gives 200 pixels to either side of the middle. If they already fit the measured
    // line, the scale is right.
    const double halb = laenge * ansicht_.pixelProZentimeter / 2;
    marken_ = {mitte - QPointF(halb, 0), mitte + QPointF(halb, 0)};
    update();
}

bool Projektorfenster::beendeKalibrierung() {
    if (!kalibrierung_) {
        return false;
    }
    const auto massstab = kalibriere({marken_[0].x(), marken_[0].y()},
                                     {marken_[1].x(), marken_[1].y()}, *kalibrierung_);
    // Calibration stays on after a failure, so the user can drag the marks apart and press Enter
    // again.
    if (!massstab) {
        return false;
    }
    // Marks 500 pixels apart on a 10 cm line give 50 pixels per centimetre.
    ansicht_.pixelProZentimeter = *massstab;
    kalibrierung_.reset();
    update();
    // Sent last, so that a receiver already finds the new scale in place and kalibriert() true.
    emit kalibriertAuf(*massstab);
    return true;
}

void Projektorfenster::schritt(int rechts, int unten) {
    ansicht_ = verschoben(ansicht_, rechts, unten, width(), height());
    update();
}

void Projektorfenster::paintEvent(QPaintEvent* /*event*/) {
    QPainter maler(this);
    maler.fillRect(rect(), qfarbe(wahl_.hintergrund));
    maler.save();
    // The drawing is replayed in centimetres at the device's dpi; the view scales that to the
    // calibrated pixels.
    const double geraet = logicalDpiX() / zentimeterProZoll;
    // The shift comes before the scaling and is thus in window pixels: a left edge at 20 cm and 50
    // pixels per centimetre moves the picture 1000 pixels to the left. At 96 dpi the drawing
    // arrives with about 37.8 pixels per centimetre, so it is then enlarged by about 1.32.
    maler.translate(-ansicht_.links.x * ansicht_.pixelProZentimeter,
                    -ansicht_.links.y * ansicht_.pixelProZentimeter);
    maler.scale(ansicht_.pixelProZentimeter / geraet, ansicht_.pixelProZentimeter / geraet);
    spieleAb(maler, bild_.zeichnung);
    // Takes shift and scale off again, because the marks and the hint are placed in window pixels.
    maler.restore();
    if (kalibrierung_) {
        maleKalibrierung(maler);
    }
}

void Projektorfenster::maleKalibrierung(QPainter& maler) const {
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(255, 64, 64), 2));
    maler.drawLine(marken_[0], marken_[1]);
    for (const QPointF& m : marken_) {
        maler.drawLine(m - QPointF(markengroesse, 0), m + QPointF(markengroesse, 0));
        maler.drawLine(m - QPointF(0, markengroesse), m + QPointF(0, markengroesse));
    }
    // Both lengths are in centimetres, 4 in being 10.16, so the tolerance only absorbs rounding
    // and cannot confuse them.
    const bool zoll = std::abs(*kalibrierung_ - kalibrierlaengeZoll) < 1e-9;
    const QRectF hinweis(10, 10, width() - 20, 40);
    maler.fillRect(hinweis, QColor(0, 0, 0, 200)); // readable over the lines beneath
    maler.drawText(hinweis.adjusted(10, 10, -10, 0), Qt::TextWordWrap,
                   QStringLiteral("Die beiden Marken auf die Enden einer gemessenen Linie von %1 "
                                  "ziehen, dann die Eingabetaste drücken.")
                       .arg(zoll ? QStringLiteral("4 in") : QStringLiteral("10 cm")));
}

void Projektorfenster::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        schritt(-1, 0);
        break;
    case Qt::Key_Right:
        schritt(1, 0);
        break;
    case Qt::Key_Up:
        schritt(0, -1);
        break;
    case Qt::Key_Down:
        schritt(0, 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Does nothing outside a calibration, so Enter needs no check here.
        beendeKalibrierung();
        break;
    case Qt::Key_K:
        beginneKalibrierung();
        break;
    case Qt::Key_Escape:
        // The first Escape only drops the calibration and keeps the old scale; the window closes
        // on the next one.
        if (kalibrierung_) {
            kalibrierung_.reset();
            update();
        } else {
            close();
        }
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Projektorfenster::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return QWidget::mousePressEvent(event);
    }
    const QPointF p = event->position();
    if (kalibrierung_) {
        // The loop does not stop at a hit, so with both marks in reach the second is taken. A
        // press away from both leaves `gezogen_` at -1, and the click never moves the view.
        for (int i = 0; i < 2; ++i) {
            const QPointF d = p - marken_[static_cast<std::size_t>(i)];
            if (std::hypot(d.x(), d.y()) <= fanggrenze) {
                gezogen_ = i;
            }
        }
        return;
    }
    // The comparison on the right yields 1 or 0, so the result is -1, 0 or 1. In a window 1000
    // pixels wide, x below 100 steps left, above 900 right, and between them not at all. A click
    // in a corner steps both ways at once.
    const int rechts = p.x() < width() * randanteil ? -1 : p.x() > width() * (1 - randanteil);
    const int unten = p.y() < height() * randanteil ? -1 : p.y() > height() * (1 - randanteil);
    if (rechts != 0 || unten != 0) {
        schritt(rechts, unten);
    }
}

void Projektorfenster::mouseMoveEvent(QMouseEvent* event) {
    // The calibration is checked as well, since Escape can end it while a mark is still held.
    if (kalibrierung_ && gezogen_ >= 0) {
        marken_[static_cast<std::size_t>(gezogen_)] = event->position();
        update();
    }
}

void Projektorfenster::mouseReleaseEvent(QMouseEvent* /*event*/) {
    gezogen_ = -1;
}

void Projektorfenster::wheelEvent(QWheelEvent* event) {
    // Turning the wheel towards the user gives a negative delta and moves down, or to the right
    // with Shift.
    const int richtung = event->angleDelta().y() < 0 ? 1 : -1;
    if (event->modifiers() & Qt::ShiftModifier) {
        schritt(richtung, 0);
    } else {
        schritt(0, richtung);
    }
}

void Projektorfenster::contextMenuEvent(QContextMenuEvent* event) {
    menue_->exec(event->globalPos());
}

void Projektorfenster::erzeugeMenue() {
    menue_ = new QMenu(this);
    menue_->setObjectName(QStringLiteral("mnuProjektor"));
    menue_->addAction(QStringLiteral("Kalibrieren (10 cm)"), this,
                      [this] { beginneKalibrierung(kalibrierlaengeCm); });
    menue_->addAction(QStringLiteral("Kalibrieren (4 in)"), this,
                      [this] { beginneKalibrierung(kalibrierlaengeZoll); });
    menue_->addSeparator();
    erzeugeWahlmenue(*menue_);
    QMenu* ringe = menue_->addMenu(QStringLiteral("Ringe"));
    for (int ring = 1; ring <= ringzahl_; ++ring) {
        QAction* a = ringe->addAction(QStringLiteral("Ring %1").arg(ring));
        a->setCheckable(true);
        // Ticked before the connection is made, so building the menu does not trigger a rebuild of
        // the picture per ring.
        a->setChecked(true);
        connect(a, &QAction::toggled, this, [this, ringe, a] {
            Ringauswahl auswahl;
            // Entry i stands for ring i + 1, so this submenu may hold nothing but the ring
            // entries, in order. Of five rings, unticking the third leaves {1, 2, 4, 5}.
            for (int i = 0; i < ringe->actions().size(); ++i) {
                if (ringe->actions()[i]->isChecked()) {
                    auswahl.ringe.push_back(i + 1);
                }
            }
            if (auswahl.ringe.empty()) {
                // Ticking it again emits toggled once more; that nested call finds one ring and
                // sets it, so this one can simply return.
                a->setChecked(true); // the last ring shown stays: an empty choice means all
                return;
            }
            // A full set is passed as the empty choice, the form that stands for all rings.
            setzeRinge(auswahl.ringe.size() == static_cast<std::size_t>(ringzahl_) ? Ringauswahl{}
                                                                                   : auswahl);
        });
    }
    menue_->addSeparator();
    menue_->addAction(QStringLiteral("Schließen"), this, &QWidget::close);
}

void Projektorfenster::erzeugeWahlmenue(QMenu& menue) {
    QMenu* breite = menue.addMenu(QStringLiteral("Linienbreite"));
    for (const double b : linienbreiten) {
        QAction* a = breite->addAction(QStringLiteral("%1 mm").arg(b * 10));
        connect(a, &QAction::triggered, this, [this, b] {
            // Each entry copies the choice as it stands at the click and changes one field, so
            // what was picked in the other menus is kept. The lambdas hold their value by copy
            // because the loop variable is gone by then.
            Projektorwahl w = wahl_;
            w.linienbreite = b;
            setzeWahl(w);
        });
    }
    QMenu* farbe = menue.addMenu(QStringLiteral("Linienfarbe"));
    for (const Farbwahl& f : linienfarben) {
        // The names contain umlauts and ß in UTF-8, so fromLatin1() would garble them.
        connect(farbe->addAction(QString::fromUtf8(f.name)), &QAction::triggered, this, [this, f] {
            Projektorwahl w = wahl_;
            w.linie = f.farbe;
            setzeWahl(w);
        });
    }
    QMenu* grund = menue.addMenu(QStringLiteral("Hintergrund"));
    for (const Farbwahl& f : hintergruende) {
        connect(grund->addAction(QString::fromUtf8(f.name)), &QAction::triggered, this, [this, f] {
            Projektorwahl w = wahl_;
            w.hintergrund = f.farbe;
            setzeWahl(w);
        });
    }
    QAction* quadrat = menue.addAction(QStringLiteral("Prüfquadrat"));
    quadrat->setObjectName(QStringLiteral("aktProjektorPruefquadrat"));
    quadrat->setCheckable(true);
    connect(quadrat, &QAction::toggled, this, [this](bool an) {
        Projektorwahl w = wahl_;
        w.pruefquadrat = an;
        setzeWahl(w);
    });
    QAction* rahmen = menue.addAction(QStringLiteral("Kalibrierrahmen 40 × 60 cm"));
    rahmen->setObjectName(QStringLiteral("aktProjektorRahmen"));
    rahmen->setCheckable(true);
    connect(rahmen, &QAction::toggled, this, [this](bool an) {
        Projektorwahl w = wahl_;
        w.rahmen = an;
        setzeWahl(w);
    });
}

} // namespace rosette
