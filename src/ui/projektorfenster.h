#pragma once

#include "blatt/blatt.h"
#include "bogenwahl/ringauswahl.h"
#include "projektor/projektoransicht.h"
#include "projektor/projektorbild.h"

#include <QWidget>

#include <array>
#include <functional>

class QMenu;

namespace rosette {

// "Ansicht" → "Projektor": the canvas at true size on the surface a projector throws it on.
// Calibrated once by dragging two marks onto the ends of a line measured there (10 cm or
// 4 in), then moved in steps that keep the overlap in view: arrow keys, the mouse wheel, or a
// click near an edge. Light lines on black; line width and colours, the rings, the test square
// and the calibration frame in the context menu.
class Projektorfenster final : public QWidget {
    Q_OBJECT

public:
    // The canvas of the rings a choice names; `ringe` is the rosette's number of rings.
    using Leinwandquelle = std::function<Blatt(const Ringauswahl&)>;
    Projektorfenster(Leinwandquelle quelle, int ringe, Projektoransicht ansicht,
                     QWidget* parent = nullptr);

    const Projektoransicht& ansicht() const { return ansicht_; }
    const Projektorwahl& wahl() const { return wahl_; }
    void setzeWahl(const Projektorwahl& wahl);
    const Ringauswahl& ringe() const { return ringe_; }
    void setzeRinge(const Ringauswahl& ringe);
    const Blatt& bild() const { return bild_; }

    // Shows the two marks; `laenge` the measured line in centimetres.
    void beginneKalibrierung(double laenge = kalibrierlaengeCm);
    bool kalibriert() const { return !kalibrierung_; }
    // The marks' places in the picture, while calibrating.
    std::array<QPointF, 2> marken() const { return marken_; }
    // Takes the marks' distance as the measured length; false while they stand on one pixel.
    bool beendeKalibrierung();
    void schritt(int rechts, int unten);
    QMenu& menue() const { return *menue_; }

signals:
    // After a calibration, so that the next window starts from it.
    void kalibriertAuf(double pixelProZentimeter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void erzeugeMenue();
    void erzeugeWahlmenue(QMenu& menue);
    void erneuereBild();
    void maleKalibrierung(QPainter& maler) const;

    Leinwandquelle quelle_;
    int ringzahl_ = 0;
    Projektoransicht ansicht_;
    Projektorwahl wahl_;
    Ringauswahl ringe_;
    Blatt bild_;
    std::optional<double> kalibrierung_; // the measured length while calibrating
    std::array<QPointF, 2> marken_;
    int gezogen_ = -1; // the mark the mouse drags
    QMenu* menue_ = nullptr;
};

} // namespace rosette
