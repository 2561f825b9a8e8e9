#pragma once

#include "blatt/blatt.h"
#include "bogenwahl/ringauswahl.h"
#include "druckmassstab_einstellungen.h"
#include "files/dateischreiber.h"
#include "projektor/projektoransicht.h"

#include <QPointer>

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QSettings;
class QMainWindow;
class QWidget;

namespace rosette {

class Form1;
class Gestaltung;
class Schablonenaktionen;
class Projektorfenster;
class Statusleiste;
struct Rosette;

// A file the user chose to write, and which of the offered kinds (from 0).
struct Ausgabedatei {
    QString pfad;
    int art = 0;
};

// What saving a file for a machine asks the user. The commands talk to this rather than to
// Qt's dialog, so that tests can answer without a modal loop.
class Ausgabedialoge {
public:
    virtual ~Ausgabedialoge() = default;
    // The file to write with its kind among `arten` (name filters); none if the user cancels.
    virtual std::optional<Ausgabedatei> frageDatei(QWidget& fenster, const QString& titel,
                                                   const QStringList& arten,
                                                   const QString& vorschlag) = 0;
    // The paper whose correction the user measured and its factors; none if cancelled.
    virtual std::optional<std::pair<Papierformat, Druckmassstab>>
    frageMassstab(QWidget& fenster, Papierformat papier, const Druckmassstaebe& bisher,
                  Masseinheit einheit) = 0;
};

// Qt's save dialog, in German, the ending added as the chosen kind asks.
class Ausgabedialogfenster final : public Ausgabedialoge {
public:
    std::optional<Ausgabedatei> frageDatei(QWidget& fenster, const QString& titel,
                                           const QStringList& arten,
                                           const QString& vorschlag) override;
    std::optional<std::pair<Papierformat, Druckmassstab>>
    frageMassstab(QWidget& fenster, Papierformat papier, const Druckmassstaebe& bisher,
                  Masseinheit einheit) override;
};

// "Datei" → the files a cutting machine or a cutting room reads: the pieces on a cutter's mats
// (the mat chosen with the file's kind) and the pieces as DXF; and the papers for sewing by hand
// on the sheets' paper; the canvas for a projector, in its window and as a PDF; and the
// printer's correction per paper, which every output on paper takes. From the fields, the
// design and the sheet choices as they stand.
class Ausgabeaktionen final : public QObject {
    Q_OBJECT

public:
    // The actions belong to `fenster`; `schreiber` must outlive them.
    // The printer's corrections are kept in `einstellungen` (none: for this run only).
    Ausgabeaktionen(Form1& fenster, Gestaltung& gestaltung, Schablonenaktionen& schablonen,
                    Dateischreiber& schreiber, QSettings* einstellungen = nullptr);

    QAction* schneideplotter() const { return schneideplotter_; }
    QAction* dxf() const { return dxf_; }
    QAction* papiere() const { return papiere_; }
    QAction* projektor() const { return projektor_; }
    QAction* projektorPdf() const { return projektorPdf_; }
    QAction* druckmassstab() const { return druckmassstab_; }
    const Druckmassstaebe& massstaebe() const { return massstaebe_; }
    // The projector window last opened, none before; it closes itself.
    Projektorfenster* projektorfenster() const;
    // Dialogs of the caller's choosing instead of Qt's; they must outlive the actions.
    void setzeDialoge(Ausgabedialoge& dialoge) { dialoge_ = &dialoge; }

    // Adds the actions to the window's "Datei" menu, before its last group, and the projector
    // to its "Ansicht" menu.
    void fuegeEin(QMainWindow& fenster);

    void speichereFuerSchneideplotter();
    void speichereDxf();
    void speicherePapiere();
    void zeigeProjektor();
    void speichereProjektorPdf();
    void stelleMassstabEin();

signals:
    // After a file was written: its path and what it holds.
    void gespeichert(const QString& pfad, const QString& umfang);
    // What the status bar tells after a setting changed.
    void gemeldet(const QString& text);

private:
    QAction* erzeugeAktion(const QString& text, const char* name,
                           void (Ausgabeaktionen::*ausfuehren)());
    std::optional<Rosette> rosette() const;
    std::optional<Blatt> leinwand(const Rosette& r, const Ringauswahl& ringe) const;
    void schreibe(const QString& pfad, const std::string& inhalt, const QString& umfang);

    Form1& fenster_;
    Gestaltung& gestaltung_;
    Schablonenaktionen& schablonen_;
    Dateischreiber& schreiber_;
    Ausgabedialogfenster qtDialoge_;
    Ausgabedialoge* dialoge_ = &qtDialoge_;
    QAction* schneideplotter_ = nullptr;
    QAction* dxf_ = nullptr;
    QAction* papiere_ = nullptr;
    QAction* projektor_ = nullptr;
    QAction* projektorPdf_ = nullptr;
    QAction* druckmassstab_ = nullptr;
    Druckmassstaebe massstaebe_;
    QPointer<Projektorfenster> projektorfenster_;
    Projektoransicht projektoransicht_;  // the last calibration
    QSettings* einstellungen_ = nullptr; // keeps the calibration from run to run
};

// Makes the actions for the main window and puts them into its menus, telling the status bar
// what they wrote.
Ausgabeaktionen* richteAusgabenEin(QMainWindow& hauptfenster, Form1& fenster,
                                   Gestaltung& gestaltung, Schablonenaktionen& schablonen,
                                   Statusleiste& statusleiste, Dateischreiber& schreiber,
                                   QSettings* einstellungen);

} // namespace rosette
