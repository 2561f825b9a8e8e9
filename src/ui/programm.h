#pragma once

#include "form1.h"
#include "meldungsanzeige.h"
#include "output/dateischreiber.h"

#include <QTranslator>

namespace rosette {

// What the program sets up before its event loop runs, in one place, so that main() and the
// start-up measurement take the very same path to the first frame.
class Programm {
public:
    Programm();
    // Shows the window; the German translation of Qt's own texts (the OK button, the fields'
    // context menu) is installed only once the event loop has drawn it.
    void zeige();
    Form1& fenster() { return fenster_; }

private:
    void ladeUebersetzung();

    Dateisystemschreiber schreiber_;
    Meldungsfenster meldungen_;
    QTranslator uebersetzung_;
    Form1 fenster_;
};

} // namespace rosette
