#pragma once

#include "entwurf/faerbung.h"
#include "entwurf/stoff.h"
#include "files/dateischreiber.h"
#include "rosette/rosette.h"
#include "stoffbedarf/bedarf.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace rosette {

class Anordnungslauf;
class Entwurfsdokument;
class Form1;
class Stoffbedarfsdialog;

// What saving the cutting layouts asks the user. The commands talk to this rather than to Qt's
// dialog, so that tests can answer without a modal loop.
class Stoffdialoge {
public:
    virtual ~Stoffdialoge() = default;
    // The PDF or SVG file to write, by its ending, starting from the name `vorschlag`; none if
    // the user cancels.
    virtual std::optional<QString> frageZuschnittplan(QWidget& fenster,
                                                      const QString& vorschlag) = 0;
};

// Qt's save dialog, in German.
class Stoffdialogfenster final : public Stoffdialoge {
public:
    std::optional<QString> frageZuschnittplan(QWidget& fenster, const QString& vorschlag) override;
};

// "Datei" → "Stoffbedarf …" and "Zuschnittplan speichern …": the window's design as it
// stands, laid out fabric by fabric off the window's thread, the figures shown in a dialog or the
// layouts written as a PDF (1:10) or an SVG (1:1). A width typed in the dialog goes into the
// design once its layout is done; a cancelled run changes nothing.
class Stoffbedarfsaktionen final : public QObject {
    Q_OBJECT

public:
    // The actions belong to `fenster`; `schreiber` must outlive them.
    Stoffbedarfsaktionen(Form1& fenster, Dateischreiber& schreiber);
    ~Stoffbedarfsaktionen() override;

    QAction* stoffbedarf() const { return stoffbedarf_; }
    QAction* zuschnittplan() const { return zuschnittplan_; }
    // Dialogs of the caller's choosing instead of Qt's; they must outlive the actions.
    void setzeDialoge(Stoffdialoge& dialoge) { dialoge_ = &dialoge; }

    void zeigeStoffbedarf();
    void speichereZuschnittplan();

    // The dialog, made the first time it is shown; none before.
    Stoffbedarfsdialog* dialog() const { return dialog_; }
    Anordnungslauf& lauf() const { return *lauf_; }

signals:
    // After a file was written: its path and its number of pages or, for an SVG, its size.
    void gespeichert(const QString& pfad, const QString& umfang);

private:
    // Everything one set of layouts is made from, copied for the worker.
    struct Grundlage {
        Rosette rosette;
        std::vector<Stoff> stoffe;
        Faerbung faerbung;
        Bogenwahl bogen;
        Stoffbedarfswahl wahl;
        bool gleich(const Grundlage& andere) const;
    };
    using Danach = std::function<void(const Grundlage&, const Stofflagen&)>;

    QAction* erzeugeAktion(const QString& text, const char* name,
                           void (Stoffbedarfsaktionen::*ausfuehren)());
    std::optional<Grundlage> grundlage() const;
    void lege(Grundlage g, Danach danach, std::function<void()> sonst = {});
    void zeigeImDialog(const Grundlage& g, const Stofflagen& lagen);
    Stoffbedarfsdialog& erzeugeDialog();
    void aendereBreite(int zeile, double breite);
    void aendereEinlauf(double prozent);
    void aendereFadenlauf(bool halten);
    void aendereEinheit(Masseinheit einheit);
    void frischeAuf();
    void speichere(const Grundlage& g);
    void schreibe(const QString& pfad, const Grundlage& g, const Stofflagen& lagen);

    Form1& fenster_;
    Entwurfsdokument& dokument_;
    Dateischreiber& schreiber_;
    Stoffdialogfenster qtDialoge_;
    Stoffdialoge* dialoge_ = &qtDialoge_;
    Anordnungslauf* lauf_ = nullptr;
    Stoffbedarfsdialog* dialog_ = nullptr;
    QAction* stoffbedarf_ = nullptr;
    QAction* zuschnittplan_ = nullptr;
    Stoffbedarfswahl wahl_; // the dialog's choices, kept for the rest of the run
    std::optional<std::pair<Grundlage, Stofflagen>> gelegt_; // the last layouts made
    std::optional<Grundlage> gezeigt_;                       // what the dialog shows
};

} // namespace rosette
