#pragma once

#include "bilddialoge.h"
#include "files/dateischreiber.h"
#include "rosette/flaechenkarte.h"
#include "rosette/rosette.h"

#include <QMainWindow>

#include <optional>

class QAction;

namespace rosette {

class Bildaktionen;
class Entwurfsdokument;
class Gestaltung;
class Grundrissflaeche;
class Hauptfenster;
class Meldungsanzeige;
class Statusleiste;
class Stoffpalette;

// "Grundriss groß": the plan of the window's design in a window of its own, at any size the
// user gives it, zoomed and moved at will, and coloured as in the main window, which keeps
// its fixed size. It reads the one design document, as the main window's plan does: a click in
// either colours the same face, and undo takes it back in both. Its palette is the main
// window's in another place: the fabric chosen, the eraser and the scope are one choice.
class Grundrissfenster final : public QMainWindow {
    Q_OBJECT

public:
    // `meldungen`, `dialoge` and `schreiber` must outlive the window; it closes with `haupt`.
    Grundrissfenster(Hauptfenster& haupt, Meldungsanzeige& meldungen, Bilddialoge& dialoge,
                     Dateischreiber& schreiber);

    // Shows the window and brings it forward.
    void zeigeUndHoleNachVorn();

    Grundrissflaeche& flaeche() const { return *flaeche_; }
    Stoffpalette& palette() const { return *palette_; }
    Statusleiste& statusleiste() const { return *statusleiste_; }
    Bildaktionen& bildaktionen() const { return *bilder_; }
    // The faces of the plan it shows; none while the fields are refused.
    const Flaechenkarte* karte() const { return karte_ ? &*karte_ : nullptr; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void erzeugeMenues(Hauptfenster& haupt);
    void erzeugeWerkzeugleiste();
    void verbindeFlaeche();
    void folgeDemEntwurf();
    // The plan of the design's rosette anew: after its inputs or how it shows its rings.
    void zeigeRosette();
    // The plan drawn again in the design's colours, with its numbers if they are shown.
    void male();
    void benenneBei(QPointF fensterpunkt);
    void sageHinweis(const QString& text);
    void klicke(QPointF fensterpunkt);

    const Entwurfsdokument& dokument_;
    Gestaltung& gestaltung_;
    QAction* nummern_ = nullptr; // the main window's "Nummern zeigen"
    Grundrissflaeche* flaeche_ = nullptr;
    Stoffpalette* palette_ = nullptr;
    Statusleiste* statusleiste_ = nullptr;
    Bildaktionen* bilder_ = nullptr;
    QAction* alles_ = nullptr;
    QAction* groesser_ = nullptr;
    QAction* kleiner_ = nullptr;
    std::optional<Rosette> gezeigt_; // turned as the design shows its rings
    std::optional<Flaechenkarte> karte_;
    QString hinweis_; // the face under the pointer, as told
};

} // namespace rosette
