#pragma once

#include "replay/bild.h"
#include "schablonen/schablone.h"
#include "schablonen/schablonenuebersicht.h"
#include "zeichnung/zeichnung.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace rosette {

// The view of the overview of the templates: it paints the drawing the core makes for its
// size and view, and turns the wheel into zoom, a drag into panning and a double click into
// fitting everything in again.
class Uebersichtsflaeche final : public QWidget {
    Q_OBJECT

public:
    explicit Uebersichtsflaeche(QWidget* eltern = nullptr);

    // Shows these templates, fitted to the view.
    void zeigeSchablonen(std::vector<Schablone> schablonen);
    // Shows why there are no templates to show.
    void zeigeHinweis(const QString& text);

    void passeEin();
    // Zoomed by `faktor` about the view point `um`.
    void zoome(double faktor, QPointF um);
    void zoomeInDerMitte(double faktor);
    void verschiebe(QPointF um);

    const Uebersichtsansicht& ansicht() const { return ansicht_; }
    // What the view shows, as every picture of it shows it.
    Zeichnung zeichnung() const;
    Bildvorlage bildvorlage() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    Textmesser messer() const;

    std::vector<Schablone> schablonen_;
    QString hinweis_;
    Uebersichtsansicht ansicht_;
    bool eingepasst_ = true; // refitted when the view's size changes, until zoomed or moved
    std::optional<QPointF> zug_;
};

} // namespace rosette
