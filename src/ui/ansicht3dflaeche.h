#pragma once

#include "modell3d/ansichtsbild.h"
#include "replay/bild.h"
#include "zeichnung/zeichnung.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

namespace rosette {

// The view of the 3D window: it paints the picture the core makes of the rosette for its size
// and camera, and turns a drag into turning the rosette, the wheel into zoom and a double
// click into the start view.
class Ansicht3dFlaeche final : public QWidget {
    Q_OBJECT

public:
    explicit Ansicht3dFlaeche(QWidget* eltern = nullptr);

    // Shows this rosette, seen as before.
    void zeigeSzene(Ansichtsszene szene);
    // Shows why there is no rosette to show.
    void zeigeHinweis(const QString& text);

    const Kamera& kamera() const { return kamera_; }
    void setzeKamera(const Kamera& kamera);
    void zeigeStartansicht();
    void zoome(double faktor);

    // What the view shows, as every picture of it shows it.
    Zeichnung zeichnung() const;
    Bildvorlage bildvorlage() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    std::optional<Ansichtsszene> szene_;
    QString hinweis_;
    Kamera kamera_;
    std::optional<QPointF> zug_;
};

} // namespace rosette
