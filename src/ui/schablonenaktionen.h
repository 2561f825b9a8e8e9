#pragma once

#include "anordnungslauf.h"
#include "schablonendialoge.h"

#include "export/schablonenausgabe.h"
#include "output/dateischreiber.h"
#include "rosette/rosette.h"

#include <QObject>

#include <functional>
#include <optional>
#include <utility>

class QAction;
class QPrinter;

namespace rosette {

class Form1;

// The three commands that put the templates on paper at true size: print them, save them as
// a PDF, save them as an SVG. Each reads the six fields as they stand and refuses them as
// "Schablonen" does; none writes the report or touches the window's drawing.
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

    // The choices offered next; a design brings its own.
    const Schablonenoptionen& optionen() const { return optionen_; }
    void setzeOptionen(const Schablonenoptionen& optionen);

    // What a design adds to the sheets of these choices, in two steps: the job that lays its
    // fabrics out on a worker (none: nothing to lay out), then the plan of the first sheet as
    // it colours it, its pieces and its fabric requirement from those layouts; unset, the
    // sheets are the plain rosette's.
    struct Beigabenquelle {
        std::function<Anordnungslauf::Auftrag(const Rosette&, const Schablonenoptionen&)> lagen;
        std::function<Bogenbeigaben(const Rosette&, const Schablonenoptionen&,
                                    const Stofflagenergebnis&)>
            beigaben;
    };
    void setzeBeigabenquelle(Beigabenquelle quelle) { beigabenquelle_ = std::move(quelle); }

    // The design's name the files are named from ("stern" for stern.rosette); unset, "rosette".
    using Namensquelle = std::function<QString()>;
    void setzeNamensquelle(Namensquelle quelle) { namensquelle_ = std::move(quelle); }
    QString dateistamm() const;

signals:
    // The choices offered next have changed.
    void optionenGeaendert();
    // After a file was written: its path and the number of its sheets ("12 Blätter") or, for
    // the one canvas of an SVG, its size.
    void gespeichert(const QString& pfad, const QString& umfang);
    // After the sheets went to the printer, named as the print dialog left it, with how many
    // sheets on which paper ("3 Blätter A3").
    void gedruckt(const QString& drucker, const QString& umfang);

private:
    QAction* erzeugeAktion(const QString& text, const char* name,
                           void (Schablonenaktionen::*ausfuehren)());
    std::optional<Rosette> pruefeFelder();
    // `drucker` is the printer whose page the count is for, or none for a PDF or an SVG.
    std::optional<Schablonenoptionen> frageOptionen(Schablonenziel ziel, const Rosette& rosette,
                                                    const QPrinter* drucker = nullptr);
    std::optional<std::string> frageDatei(Schablonenziel ziel);
    void melde(const std::string& pfad, Schablonenziel ziel, const Ablageergebnis& ergebnis);
    // None when the maker stopped the fabrics' layout.
    std::optional<Bogenbeigaben> beigaben(const Rosette& rosette,
                                          const Schablonenoptionen& optionen);
    std::optional<Stofflagenergebnis> legeStoffe(const Anordnungslauf::Auftrag& auftrag);

    Form1& fenster_;
    Schablonendialoge& dialoge_;
    Dateischreiber& schreiber_;
    Schablonenoptionen optionen_; // the last choice, offered again for the rest of the run
    Beigabenquelle beigabenquelle_;
    Namensquelle namensquelle_;
    // The fabrics of the command going on, laid out for the page count before its dialog and
    // used again after it where the allowance and the grainline stayed.
    std::optional<std::pair<std::pair<double, Fadenlauf>, Stofflagenergebnis>> gelegt_;
    QAction* drucken_ = nullptr;
    QAction* alsPdf_ = nullptr;
    QAction* alsSvg_ = nullptr;
};

} // namespace rosette
