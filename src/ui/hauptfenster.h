#pragma once

#include "bilddialoge.h"
#include "output/dateischreiber.h"

#include <QMainWindow>

class QMenu;

namespace rosette {

class Bildaktionen;
class Form1;
class Meldungsanzeige;
class Schablonenaktionen;
class Schablonendialoge;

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

    Form1& form1() const { return *form1_; }
    Schablonenaktionen& schablonenaktionen() const { return *schablonen_; }
    Bildaktionen& bildaktionen() const { return *bilder_; }

private:
    void erzeugeDateimenue();
    void erzeugeAnsichtsmenue();

    Bilddialogfenster qtBilddialoge_;
    Form1* form1_ = nullptr;
    Schablonenaktionen* schablonen_ = nullptr;
    Bildaktionen* bilder_ = nullptr;
};

} // namespace rosette
