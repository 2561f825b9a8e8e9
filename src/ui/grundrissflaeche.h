#pragma once

#include "replay/bild.h"
#include "zeichnung/ausschnitt.h"
#include "zeichnung/zeichnung.h"

#include <QPointF>
#include <QString>
#include <QWidget>

namespace rosette {

// The view of "Grundriss groß": the plan as the main window draws it, in that window's pixels,
// shown through an Ausschnitt at any size. The wheel zooms about the pointer, a drag moves the
// plan, a click names the point of the plan it hit; the arithmetic is the core's.
class Grundrissflaeche final : public QWidget {
    Q_OBJECT

public:
    explicit Grundrissflaeche(QWidget* eltern = nullptr);

    // Shows `plan`, drawn in the main window's pixels; fitting shows `umfang` whole. A view
    // zoomed or moved stays where it is.
    void zeigePlan(Zeichnung plan, const Rechteck& umfang);
    // Shows why there is no plan to show.
    void zeigeHinweis(const QString& text);

    void passeEin();
    // Zoomed by `faktor` about the view point `um`.
    void zoome(double faktor, QPointF um);
    void zoomeInDerMitte(double faktor);
    void verschiebe(QPointF um);

    // From the main window's pixels of the plan to this view's.
    const Ausschnitt& ausschnitt() const { return ausschnitt_; }
    // What the view shows, as every picture of it shows it.
    Zeichnung zeichnung() const;
    Bildvorlage bildvorlage() const;

    QSize sizeHint() const override;

signals:
    // A click, or the pointer moved, at `fensterpunkt`: the main window's pixel of the plan
    // that the view shows there.
    void geklickt(QPointF fensterpunkt);
    void bewegt(QPointF fensterpunkt);
    void verlassen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    Ausschnitt einpassung() const;
    QPointF imFenster(Zeichenpunkt bildpunkt) const;

    Zeichnung plan_;
    Rechteck umfang_;
    QString hinweis_;
    Ausschnitt ausschnitt_;
    bool eingepasst_ = true; // refitted when the view's size changes, until zoomed or moved
};

} // namespace rosette
