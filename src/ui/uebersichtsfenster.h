#pragma once

#include "bilddialoge.h"
#include "files/dateischreiber.h"

#include <QMainWindow>

class QAction;

namespace rosette {

class Bildaktionen;
class Entwurfsdokument;
class Form1;
class Meldungsanzeige;
class Statusleiste;
class Uebersichtsflaeche;

// "Schablonenübersicht": a window of its own beside the main window, which keeps its fixed
// size, showing every template of the window's design, whole and at one scale, at any size the
// user gives the window. It follows the design's inputs as they are typed.
class Uebersichtsfenster final : public QMainWindow {
    Q_OBJECT

public:
    // `meldungen`, `dialoge` and `schreiber` must outlive the window; it closes with `form`'s
    // window.
    Uebersichtsfenster(Form1& form, Meldungsanzeige& meldungen, Bilddialoge& dialoge,
                       Dateischreiber& schreiber, QWidget* eltern);

    // Shows the window and brings it forward.
    void zeigeUndHoleNachVorn();

    Uebersichtsflaeche& flaeche() const { return *flaeche_; }
    Statusleiste& statusleiste() const { return *statusleiste_; }
    Bildaktionen& bildaktionen() const { return *bilder_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void folgeDenEingaben();
    void aktualisiere();
    void erzeugeMenues();

    const Entwurfsdokument& dokument_;
    Uebersichtsflaeche* flaeche_ = nullptr;
    Statusleiste* statusleiste_ = nullptr;
    Bildaktionen* bilder_ = nullptr;
};

} // namespace rosette
