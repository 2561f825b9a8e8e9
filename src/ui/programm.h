#pragma once

#include "files/dateischreiber.h"
#include "form1.h"
#include "hauptfenster.h"
#include "meldungsanzeige.h"
#include "schablonendialoge.h"

#include <QObject>
#include <QSettings>
#include <QTranslator>

#include <optional>

namespace rosette {

// What the program sets up before its event loop runs, in one place, so that main() and the
// start-up measurement take the very same path to the first frame.
class Programm final : public QObject {
public:
    Programm();
    // Shows the window. The German translation of Qt's own texts (the OK button, the fields'
    // context menu) is installed once the first frame is painted, off the path to it.
    void zeige();
    // Opens the design file once the window stands on the screen; a file that cannot be
    // opened is told over the empty window.
    void oeffneNachDemStart(const QString& pfad);
    Form1& fenster() { return hauptfenster_.form1(); }
    Hauptfenster& hauptfenster() { return hauptfenster_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ladeUebersetzung();
    void nachDemErstenBild();

    Dateisystemschreiber schreiber_;
    Meldungsfenster meldungen_;
    Schablonendialogfenster dialoge_;
    Bilddialogfenster bilddialoge_;
    Entwurfsdialogfenster entwurfsdialoge_;
    QSettings einstellungen_; // the designs opened last
    QTranslator uebersetzung_;
    Hauptfenster hauptfenster_;
    std::optional<QString> startentwurf_;
};

} // namespace rosette
