#pragma once

#include "form1.h"
#include "hauptfenster.h"
#include "meldungsanzeige.h"
#include "output/dateischreiber.h"
#include "schablonendialoge.h"

#include <QObject>
#include <QTranslator>

namespace rosette {

// What the program sets up before its event loop runs, in one place, so that main() and the
// start-up measurement take the very same path to the first frame.
class Programm final : public QObject {
public:
    Programm();
    // Shows the window. The German translation of Qt's own texts (the OK button, the fields'
    // context menu) is installed once the first frame is painted, off the path to it.
    void zeige();
    Form1& fenster() { return hauptfenster_.form1(); }
    Hauptfenster& hauptfenster() { return hauptfenster_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ladeUebersetzung();

    Dateisystemschreiber schreiber_;
    Meldungsfenster meldungen_;
    Schablonendialogfenster dialoge_;
    QTranslator uebersetzung_;
    Hauptfenster hauptfenster_;
};

} // namespace rosette
