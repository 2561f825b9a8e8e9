#pragma once

#include "output/dateischreiber.h"

#include <QMainWindow>

class QMenu;

namespace rosette {

class Form1;
class Meldungsanzeige;
class Schablonenaktionen;
class Schablonendialoge;

// The program's top-level window: the menu bar above Form1, whose client area keeps its size
// and its controls their places. Closing it ends the program.
class Hauptfenster final : public QMainWindow {
    Q_OBJECT

public:
    // `schreiber`, `meldungen` and `dialoge` must outlive the window.
    Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen, Schablonendialoge& dialoge);

    Form1& form1() const { return *form1_; }
    Schablonenaktionen& schablonenaktionen() const { return *schablonen_; }

private:
    void erzeugeDateimenue();

    Form1* form1_ = nullptr;
    Schablonenaktionen* schablonen_ = nullptr;
};

} // namespace rosette
