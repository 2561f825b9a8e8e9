#pragma once

#include "entwurf/entwurf.h"
#include "files/dateischreiber.h"
#include "zuletztliste.h"

#include <QObject>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QSettings;

namespace rosette {

class Entwurfsdialoge;
class Entwurfsdokument;
class Form1;

// The design as a file: new, open, save, save as, the designs opened last, and the question
// before unsaved changes would be lost. The design is the window's document. The main
// window's title names the design and marks unsaved changes.
class Entwurfsaktionen final : public QObject {
    Q_OBJECT

public:
    // All but `einstellungen` (none: the designs opened last are kept for this run only) must
    // outlive the actions, which belong to `haupt`.
    Entwurfsaktionen(QMainWindow& haupt, Form1& fenster, Entwurfsdialoge& dialoge,
                     Dateischreiber& schreiber, QSettings* einstellungen);

    QAction* neu() const { return neu_; }
    QAction* oeffnen() const { return oeffnen_; }
    QAction* speichern() const { return speichern_; }
    QAction* speichernUnter() const { return speichernUnter_; }
    QMenu* zuletzt() const { return zuletzt_; }

    void beginneNeu();
    void oeffne();
    // Opens the file after asking about unsaved changes; a file that cannot be opened is told
    // and changes nothing. Whether it was opened.
    bool oeffne(const QString& pfad);
    bool speichere();
    bool speichereUnter();

    // Whether the window may close: nothing unsaved, or saved or let go when asked.
    bool darfSchliessen();
    // Changes that closing would lose: to a design file, or a colouring yet unsaved.
    bool ungesichert() const;
    // The design as saving would write it: its colouring held to the rings of its inputs.
    // The name the design's other files are named from: its file's without the ending, or
    // before a first save "rosette-" and the six fields as typed ("rosette-60-03-05-15-35-35").
    QString dateistamm() const;
    Entwurf entwurf() const;
    // The design file, empty while there is none.
    const QString& datei() const;

signals:
    // After the design was written: its file and its size, for the status bar.
    void gespeichert(const QString& pfad, const QString& umfang);
    void geoeffnet(const QString& pfad);
    // "Neu" has begun an empty design: what the bar said is of the one before.
    void neuBegonnen();

private:
    QAction* erzeugeAktion(const QString& text, const char* name, const QKeySequence& taste,
                           void (Entwurfsaktionen::*ausfuehren)());
    void beobachteAenderungen();
    bool fragtVorDemVerlieren();
    bool schreibe(const QString& pfad);
    void uebernimm(const Entwurf& entwurf, const QString& pfad);
    QString name() const;
    void zeigeTitel();
    void zeigeZuletzt();

    QMainWindow& haupt_;
    Form1& fenster_;
    Entwurfsdokument& dokument_;
    Entwurfsdialoge& dialoge_;
    Dateischreiber& schreiber_;
    Zuletztliste zuletztliste_;
    QAction* neu_ = nullptr;
    QAction* oeffnen_ = nullptr;
    QAction* speichern_ = nullptr;
    QAction* speichernUnter_ = nullptr;
    QMenu* zuletzt_ = nullptr;
};

} // namespace rosette
