#pragma once

#include "anordnungslauf.h"
#include "bogen/druckmassstab.h"
#include "schablonendialoge.h"

#include "files/dateischreiber.h"
#include "replay/schablonenausgabe.h"
#include "rosette/rosette.h"

#include <QObject>

#include <functional>
#include <optional>
#include <utility>

class QAction;
class QPrinter;

namespace rosette {

class Entwurfsdokument;
class Form1;

// The three commands that put the templates on paper at true size: print them, save them as
// a PDF, save them as an SVG. Each reads the window's design as it stands and refuses its
// fields as "Schablonen" does; none writes the report or touches the window's drawing. The
// choices made in their dialog go into the design.
class Schablonenaktionen final : public QObject {
    Q_OBJECT

public:
    // The actions belong to `fenster`; `dialoge` and `schreiber` must outlive them.
    Schablonenaktionen(Form1& fenster, Schablonendialoge& dialoge, Dateischreiber& schreiber);

    QAction* drucken() const { return drucken_; }
    QAction* alsPdf() const { return alsPdf_; }
    QAction* alsSvg() const { return alsSvg_; }

    void drucke();
    void speichereAlsPdf();
    void speichereAlsSvg();

    // The printer's correction for a paper; unset, none.
    using Massstabquelle = std::function<Druckmassstab(Papierformat)>;
    void setzeMassstabquelle(Massstabquelle quelle) { massstabquelle_ = std::move(quelle); }

    // The design's name the files are named from ("stern" for stern.rosette).
    QString dateistamm() const;

signals:
    // After a file was written: its path and the number of its sheets ("12 Blätter") or, for
    // the one canvas of an SVG, its size.
    void gespeichert(const QString& pfad, const QString& umfang);
    // After the sheets went to the printer, named as the print dialog left it, with how many
    // sheets on which paper ("3 Blätter A3").
    void gedruckt(const QString& drucker, const QString& umfang);

private:
    QAction* erzeugeAktion(const QString& text, const char* name,
                           void (Schablonenaktionen::*ausfuehren)());
    // `drucker` is the printer whose page the count is for, or none for a PDF or an SVG.
    std::optional<Schablonenoptionen> frageOptionen(Schablonenziel ziel, const Rosette& rosette,
                                                    const QPrinter* drucker = nullptr);
    std::optional<std::string> frageDatei(Schablonenziel ziel);
    void melde(const std::string& pfad, Schablonenziel ziel, const Ablageergebnis& ergebnis);
    // None when the maker stopped the fabrics' layout.
    std::optional<Bogenbeigaben> beigaben(const Rosette& rosette,
                                          const Schablonenoptionen& optionen);
    std::optional<Stofflagenergebnis> legeStoffe(const Anordnungslauf::Auftrag& auftrag);
    // The design's fabrics laid out for the sheets of these choices, as a job for a worker that
    // holds its own copy of the design; none where nothing is coloured.
    Anordnungslauf::Auftrag stofflagen(const Rosette& rosette,
                                       const Schablonenoptionen& optionen) const;

    Form1& fenster_;
    Entwurfsdokument& dokument_;
    Schablonendialoge& dialoge_;
    Dateischreiber& schreiber_;
    Massstabquelle massstabquelle_;
    // The fabrics of the command going on, laid out for the page count before its dialog and
    // used again after it where the allowance and the grainline stayed.
    std::optional<std::pair<std::pair<double, Fadenlauf>, Stofflagenergebnis>> gelegt_;
    QAction* drucken_ = nullptr;
    QAction* alsPdf_ = nullptr;
    QAction* alsSvg_ = nullptr;
};

} // namespace rosette
