#pragma once

#include "bilddialoge.h"
#include "entwurfsdialoge.h"
#include "files/dateischreiber.h"
#include "modelldialoge.h"
#include "probedialoge.h"

#include <QMainWindow>

#include <functional>

class QMenu;
class QSettings;

namespace rosette {

class Ansicht3dFenster;
class Bildaktionen;
class Entwurfsaktionen;
class Entwurfsdokument;
class Farbvariantenleiste;
class Form1;
class Gestaltung;
class Helligkeitspruefung;
class Hilfeaktionen;
class Meldungsanzeige;
class Modellaktionen;
class Probefaerbung;
class Schablonenaktionen;
class Schablonendialoge;
class Statusleiste;
class Stoffbedarfsaktionen;
class Stoffpalette;
class Uebersichtsfenster;

// The program's top-level window: the menu bar above Form1, whose client area keeps its size
// and its controls their places. Closing it ends the program.
class Hauptfenster final : public QMainWindow {
    Q_OBJECT

public:
    // `schreiber`, `meldungen` and the dialogs must outlive the window. Without picture
    // dialogs of its own choosing, the window asks through Qt's.
    Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen, Schablonendialoge& dialoge);
    Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen, Schablonendialoge& dialoge,
                 Bilddialoge& bilddialoge);
    // With the design dialogs of its own choosing, and settings that keep the designs opened
    // last from run to run (none: for this run only).
    Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen, Schablonendialoge& dialoge,
                 Bilddialoge& bilddialoge, Entwurfsdialoge& entwurfsdialoge,
                 QSettings* einstellungen);

    Form1& form1() const { return *form1_; }
    // The design the window works on.
    Entwurfsdokument& dokument() const { return *dokument_; }
    Schablonenaktionen& schablonenaktionen() const { return *schablonen_; }
    Bildaktionen& bildaktionen() const { return *bilder_; }
    Entwurfsaktionen& entwurfsaktionen() const { return *entwurf_; }
    Gestaltung& gestaltung() const { return *gestaltung_; }
    // "Bearbeiten" → "Stoff tauschen …" and "Zufällig färben …".
    Probefaerbung& probefaerbung() const { return *probe_; }
    // "Ansicht" → "Helligkeit prüfen" and its panel.
    Helligkeitspruefung& helligkeitspruefung() const { return *helligkeit_; }
    // The strip of colourways below the window.
    Farbvariantenleiste& farbvarianten() const { return *varianten_; }
    Stoffpalette& stoffpalette() const { return *palette_; }
    Statusleiste& statusleiste() const { return *statusleiste_; }
    Stoffbedarfsaktionen& stoffbedarfsaktionen() const { return *stoffbedarf_; }
    // The overview window, made the first time it is asked for.
    Uebersichtsfenster& uebersicht();
    Modellaktionen& modellaktionen() const { return *modell_; }
    // The 3D view's window, made the first time it is asked for.
    Ansicht3dFenster& ansicht3d();
    Hilfeaktionen& hilfe() const { return *hilfe_; }

protected:
    // Closing, also by "Ende" and "Beenden", asks first about unsaved changes to the design.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void erzeugeEntwurf(Dateischreiber& schreiber, Entwurfsdialoge& dialoge,
                        QSettings* einstellungen);
    void erzeugeDateimenue();
    void erzeugeBearbeitenmenue();
    void meldeEntwurfInDerStatusleiste();
    // The bar below the client area, told what the commands and the saves did, and the item
    // that opens the folder of the last file written.
    void erzeugeStatusleiste(Meldungsanzeige& meldungen);
    void fuegeOrdnerbefehlEin();
    // "Ansicht" → "Schablonenübersicht", which opens the overview of the templates in a window
    // of its own; the window is only made then, off the path to the first frame.
    void erzeugeUebersichtsbefehl(Meldungsanzeige& meldungen, Bilddialoge& bilddialoge,
                                  Dateischreiber& schreiber);
    QMenu* menue(const QString& titel, const QString& name);
    // "Datei" → "Stoffbedarf …" and "Zuschnittplan speichern …", after the templates' items.
    void erzeugeStoffbedarf(Dateischreiber& schreiber);
    void erzeugeAnsichtsmenue();
    // "Ansicht" → "Ringe wie genäht": the plan turns each ring to where the seam table sews it.
    void erzeugeAnsichtWieGenaeht(QMenu& ansicht);
    // "Ansicht" → "3D-Ansicht" and the button beside the plan that open the 3D view in a window
    // of its own, made only then; "Datei" → "3D-Modell als OBJ speichern …".
    void erzeugeAnsicht3d(Meldungsanzeige& meldungen, Bilddialoge& bilddialoge,
                          Dateischreiber& schreiber);
    void fuegeModellbefehlEin();
    // "Hilfe" → "Die sechs Zahlen" (F1) and "Nähanleitung", last in the menu bar.
    void erzeugeHilfemenue();

    Bilddialogfenster qtBilddialoge_;
    Entwurfsdialogfenster qtEntwurfsdialoge_;
    Modelldialogfenster qtModelldialoge_;
    Probedialogfenster qtProbedialoge_;
    Entwurfsdokument* dokument_ = nullptr;
    Form1* form1_ = nullptr;
    Schablonenaktionen* schablonen_ = nullptr;
    Bildaktionen* bilder_ = nullptr;
    Stoffpalette* palette_ = nullptr;
    Gestaltung* gestaltung_ = nullptr;
    Probefaerbung* probe_ = nullptr;
    Helligkeitspruefung* helligkeit_ = nullptr;
    Farbvariantenleiste* varianten_ = nullptr;
    Entwurfsaktionen* entwurf_ = nullptr;
    Statusleiste* statusleiste_ = nullptr;
    Uebersichtsfenster* uebersicht_ = nullptr;
    Stoffbedarfsaktionen* stoffbedarf_ = nullptr;
    std::function<Uebersichtsfenster*()> baueUebersicht_;
    Modellaktionen* modell_ = nullptr;
    Ansicht3dFenster* ansicht3d_ = nullptr;
    std::function<Ansicht3dFenster*()> baueAnsicht3d_;
    Hilfeaktionen* hilfe_ = nullptr;
};

} // namespace rosette
