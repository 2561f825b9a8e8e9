#pragma once

#include "bilddialoge.h"
#include "files/dateischreiber.h"

#include <QMainWindow>

class QAction;

namespace rosette {

class Ansicht3dFlaeche;
class Bildaktionen;
class Entwurfsdokument;
class Form1;
class Meldungsanzeige;
class Modellaktionen;
class Modellrechnung;
class Statusleiste;

// "3D-Ansicht": a window of its own beside the main window, which keeps its fixed size,
// showing the sewn rosette of the window's design in its fabrics, turned in the hand. It
// follows the design as the fields are typed and the colouring is changed.
class Ansicht3dFenster final : public QMainWindow {
    Q_OBJECT

public:
    // `meldungen`, `dialoge`, `schreiber` and `modell` must outlive the window; it closes with
    // `form`'s window.
    Ansicht3dFenster(Form1& form, Modellaktionen& modell, Meldungsanzeige& meldungen,
                     Bilddialoge& dialoge, Dateischreiber& schreiber, QWidget* eltern);

    // Shows the window and brings it forward.
    void zeigeUndHoleNachVorn();

    Ansicht3dFlaeche& flaeche() const { return *flaeche_; }
    Statusleiste& statusleiste() const { return *statusleiste_; }
    Bildaktionen& bildaktionen() const { return *bilder_; }
    // "Startansicht": back to the view the window starts with.
    QAction* startansicht() const { return startansicht_; }
    // "Dehnung zeigen": the faces in the colours of their stretch, with a legend.
    QAction* dehnungZeigen() const { return dehnung_; }
    // The model is being assembled for the latest fields; the view shows the last one meanwhile.
    bool rechnet() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void erzeugeBildaktionen(Meldungsanzeige& meldungen, Bilddialoge& dialoge,
                             Dateischreiber& schreiber);
    void erzeugeMenues(Modellaktionen& modell);
    void erzeugeWerkzeugleiste();
    void folgeDerRosette();
    void aktualisiere();

    const Entwurfsdokument& dokument_;
    Ansicht3dFlaeche* flaeche_ = nullptr;
    Statusleiste* statusleiste_ = nullptr;
    Bildaktionen* bilder_ = nullptr;
    QAction* startansicht_ = nullptr;
    QAction* groesser_ = nullptr;
    QAction* kleiner_ = nullptr;
    QAction* dehnung_ = nullptr;
    Modellrechnung* rechnung_ = nullptr;
};

} // namespace rosette
