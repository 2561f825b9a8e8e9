#include "schablonenaktionen.h"

#include "bogen/rolle.h"
#include "bogenwahl/papierwahl.h"
#include "entwurfsdokument.h"
#include "form1.h"
#include "replay/bogen_drucken.h"
#include "statusleiste.h"
#include "stoffbedarf/bogenbeigaben.h"

#include <QAction>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QTimer>

namespace rosette {

namespace {

Blattzahl rollenblattzahl(const Rosette& rosette, const Bogenoptionen& optionen,
                          const Bogenbeigaben& beigaben, const Abbruchfrage& abbrechen) {
    Bogenlauf lauf = erstelleBogen(rosette, optionen, beigaben, Steuerung{abbrechen, {}});
    if (const auto* fehler = std::get_if<Bogenfehler>(&lauf)) {
        return *fehler;
    }
    if (std::holds_alternative<Abgebrochen>(lauf)) {
        return Abgebrochen{};
    }
    auto blaetter = std::get<std::vector<Blatt>>(std::move(lauf));
    return static_cast<int>(aufDerRolle(std::move(blaetter), optionen.einheit).size());
}

QString blaetter(std::size_t anzahl) {
    return anzahl == 1 ? QStringLiteral("1 Blatt") : QStringLiteral("%1 Blätter").arg(anzahl);
}

QString papiertext(const Schablonenoptionen& o) {
    if (istRolle(o.papier)) {
        const std::string b = papierbeschreibung(o.papier);
        return QString::fromStdString(b.substr(0, b.find(" (")));
    }
    const QString name = o.papier == Papierformat::usLetter ? QStringLiteral("US Letter")
                         : o.papier == Papierformat::eigenes
                             ? QString::fromStdString(papierText({o.papier, o.eigenesPapier}))
                             : QString::fromLatin1(papiername(o.papier));
    return o.ausrichtung == Ausrichtung::querformat ? name + QStringLiteral(" quer") : name;
}

// The printer's paper as the bar and the dialog name it: "A3", "A4 quer".
QString druckpapier(const QPrinter& drucker) {
    const QPageLayout layout = drucker.pageLayout();
    const QString name = layout.pageSize().name();
    return layout.orientation() == QPageLayout::Landscape ? name + QStringLiteral(" quer") : name;
}

// "12 Blätter A4", or why the sheets would be refused; nothing when the count was stopped.
QString blattzahl(const Rosette& rosette, const Bogenoptionen& optionen,
                  const Bogenbeigaben& beigaben, const QString& papier,
                  const Abbruchfrage& abbrechen, bool rolle = false) {
    // A roll joins the sheets that fit its width: counted as it prints.
    const Blattzahl zahl =
        rolle ? rollenblattzahl(rosette, optionen, beigaben, abbrechen)
              : zaehleBlaetter(rosette, optionen, beigaben, Steuerung{abbrechen, {}});
    if (const auto* n = std::get_if<int>(&zahl)) {
        return blaetter(static_cast<std::size_t>(*n)) + QLatin1Char(' ') + papier;
    }
    if (const auto* fehler = std::get_if<Bogenfehler>(&zahl)) {
        return QString::fromStdString(fehler->meldung);
    }
    return {};
}

} // namespace

Schablonenaktionen::Schablonenaktionen(Form1& fenster, Schablonendialoge& dialoge,
                                       Dateischreiber& schreiber)
    : QObject(&fenster), fenster_(fenster), dokument_(fenster.dokument()), dialoge_(dialoge),
      schreiber_(schreiber) {
    drucken_ = erzeugeAktion(QStringLiteral("Schablonen drucken …"), "aktSchablonenDrucken",
                             &Schablonenaktionen::drucke);
    drucken_->setShortcut(QKeySequence::Print);
    alsPdf_ = erzeugeAktion(QStringLiteral("Schablonen als PDF speichern …"), "aktSchablonenPdf",
                            &Schablonenaktionen::speichereAlsPdf);
    alsSvg_ = erzeugeAktion(QStringLiteral("Schablonen als SVG speichern …"), "aktSchablonenSvg",
                            &Schablonenaktionen::speichereAlsSvg);
}

QAction* Schablonenaktionen::erzeugeAktion(const QString& text, const char* name,
                                           void (Schablonenaktionen::*ausfuehren)()) {
    auto* aktion = new QAction(text, this);
    aktion->setObjectName(QString::fromLatin1(name));
    connect(aktion, &QAction::triggered, this, ausfuehren);
    return aktion;
}

// The dialog warns while the allowance is too wide for some ring's pieces, refuses a ring the
// rosette does not have and counts the pages the choice prints: on the paper chosen for a PDF,
// on the printer's page for a print, none for the one canvas of an SVG. A design's pieces and
// fabric table are taken once, before the dialog opens: neither changes with the choices but
// for the table's figures, and the count runs away from the window, where the design is not.
std::optional<Schablonenoptionen> Schablonenaktionen::frageOptionen(Schablonenziel ziel,
                                                                    const Rosette& rosette,
                                                                    const QPrinter* drucker) {
    Optionenhinweis hinweis = [&rosette](const Schablonenoptionen& o) {
        return QString::fromStdString(schmalhinweis(zuSchmaleRinge(rosette, o.nahtzugabe)));
    };
    hinweis.ablehnung = [&rosette](const Schablonenoptionen& o) {
        const auto fehler = pruefeRingauswahl(o.ringe, rosette.teilung.ringe);
        return fehler ? QString::fromStdString(fehler->meldung) : QString();
    };
    const std::optional<Bogenbeigaben> b = beigaben(rosette, dokument_.entwurf().bogen);
    if (!b) {
        return std::nullopt;
    }
    if (ziel == Schablonenziel::pdf) {
        hinweis.blattzahl = [&rosette, b = *b](const Schablonenoptionen& o,
                                               const Abbruchfrage& abbrechen) {
            if (const auto falsch = o.papier == Papierformat::eigenes
                                        ? pruefePapiermass(o.eigenesPapier)
                                        : std::nullopt) {
                return QString::fromStdString(falsch->meldung);
            }
            return blattzahl(rosette, bogenoptionen(o, seiteDerWahl(o)), b, papiertext(o),
                             abbrechen, istRolle(o.papier));
        };
    } else if (drucker != nullptr) {
        const Seite s = seiteDesDruckers(*drucker);
        const QString papier = druckpapier(*drucker);
        hinweis.blattzahl = [&rosette, s, papier, b = *b](const Schablonenoptionen& o,
                                                          const Abbruchfrage& abbrechen) {
            return blattzahl(rosette, bogenoptionen(o, s), b, papier, abbrechen);
        };
    }
    const auto gewaehlt =
        dialoge_.frageOptionen(fenster_, ziel, dokument_.entwurf().bogen, hinweis);
    if (gewaehlt) {
        dokument_.setzeBogenwahl(*gewaehlt);
    }
    return gewaehlt;
}

// A coloured design's fabrics are laid out for the table on the first sheet, which takes
// seconds for the largest rosettes: on a worker, the window painted meanwhile, a progress bar
// with "Abbrechen" after half a second.
std::optional<Bogenbeigaben> Schablonenaktionen::beigaben(const Rosette& rosette,
                                                          const Schablonenoptionen& optionen) {
    const std::pair<double, Fadenlauf> schluessel{optionen.nahtzugabe, optionen.fadenlauf};
    if (!gelegt_ || gelegt_->first != schluessel) {
        gelegt_.reset();
        const Anordnungslauf::Auftrag auftrag = stofflagen(rosette, optionen);
        std::optional<Stofflagenergebnis> lagen =
            auftrag ? legeStoffe(auftrag) : Stofflagenergebnis{Stofflagen{}};
        if (!lagen) {
            return std::nullopt;
        }
        gelegt_.emplace(schluessel, std::move(*lagen));
    }
    Entwurf entwurf = dokument_.entwurf();
    entwurf.bogen = optionen;
    return entwurfsbeigaben(rosette, entwurf, gelegt_->second, 0);
}

Anordnungslauf::Auftrag Schablonenaktionen::stofflagen(const Rosette& rosette,
                                                       const Schablonenoptionen& optionen) const {
    const Entwurf& e = dokument_.entwurf();
    if (ungefaerbt(e.faerbung)) {
        return {};
    }
    return [rosette, optionen, stoffe = e.stoffe, faerbung = e.faerbung](const Steuerung& s) {
        return legeStoffeAus(rosette, stoffe, faerbung, optionen, {}, s);
    };
}

// Waits for the worker with the window's events going on. Until the progress bar stands over
// the window, which then takes no input, the maker's input waits: nothing may change the design
// or start a second command meanwhile.
std::optional<Stofflagenergebnis>
Schablonenaktionen::legeStoffe(const Anordnungslauf::Auftrag& auftrag) {
    Anordnungslauf lauf(fenster_);
    QEventLoop schleife;
    std::optional<Stofflagenergebnis> ergebnis;
    lauf.starte(auftrag, [&](const Stofflagenergebnis& e) {
        ergebnis = e;
        schleife.quit();
    });
    QTimer::singleShot(Anordnungslauf::anzeigeNachMs + 50, &schleife, &QEventLoop::quit);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
    if (!ergebnis) {
        schleife.exec();
    }
    if (QDialog* anzeige = lauf.fortschrittsanzeige()) {
        anzeige->deleteLater(); // the window's child, not the run's
    }
    if (!ergebnis || std::holds_alternative<Abgebrochen>(*ergebnis)) {
        return std::nullopt;
    }
    return ergebnis;
}

QString Schablonenaktionen::dateistamm() const {
    return rosette::dateistamm(dokument_);
}

std::optional<std::string> Schablonenaktionen::frageDatei(Schablonenziel ziel) {
    const QString endung =
        ziel == Schablonenziel::svg ? QStringLiteral(".svg") : QStringLiteral(".pdf");
    const auto pfad =
        dialoge_.frageDatei(fenster_, ziel, dateistamm() + QStringLiteral("-schablonen") + endung);
    if (!pfad) {
        return std::nullopt;
    }
    return QFile::encodeName(*pfad).toStdString();
}

void Schablonenaktionen::melde(const std::string& pfad, Schablonenziel ziel,
                               const Ablageergebnis& ergebnis) {
    if (const auto* fehler = std::get_if<std::string>(&ergebnis)) {
        fenster_.zeigeMeldung(*fehler);
        return;
    }
    const QString datei = QFile::decodeName(QByteArray::fromStdString(pfad));
    emit gespeichert(datei, ziel == Schablonenziel::pdf
                                ? blaetter(std::get<Schablonenablage>(ergebnis).blaetter)
                                : dateigroesse(datei));
}

void Schablonenaktionen::drucke() {
    gelegt_.reset();
    const auto rosette = fenster_.gepruefteRosette();
    if (!rosette) {
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    const auto optionen = frageOptionen(Schablonenziel::drucker, *rosette, &drucker);
    if (!optionen || !dialoge_.frageDrucker(fenster_, drucker)) {
        return;
    }
    const std::optional<Bogenbeigaben> b = beigaben(*rosette, *optionen);
    if (!b) {
        return;
    }
    const Druckmassstab massstab =
        massstabquelle_ ? massstabquelle_(optionen->papier) : Druckmassstab{};
    const Druckergebnis ergebnis = druckeSchablonen(
        drucker, schreiber_, *rosette, bogenoptionen(*optionen, Seite{}), *b, massstab);
    if (const auto* fehler = std::get_if<std::string>(&ergebnis)) {
        fenster_.zeigeMeldung(*fehler);
        return;
    }
    // A print into a file is named by its file. The count is on the paper the print dialog
    // left, which may not be the one the options counted for.
    emit gedruckt(
        drucker.outputFileName().isEmpty() ? drucker.printerName() : drucker.outputFileName(),
        blaetter(std::get<std::size_t>(ergebnis)) + QLatin1Char(' ') + druckpapier(drucker));
}

void Schablonenaktionen::speichereAlsPdf() {
    gelegt_.reset();
    const auto rosette = fenster_.gepruefteRosette();
    const auto optionen = rosette ? frageOptionen(Schablonenziel::pdf, *rosette) : std::nullopt;
    const auto pfad = optionen ? frageDatei(Schablonenziel::pdf) : std::nullopt;
    const auto b = pfad ? beigaben(*rosette, *optionen) : std::nullopt;
    if (b) {
        const Bogenoptionen bogen = bogenoptionen(*optionen, seiteDerWahl(*optionen));
        const Druckmassstab massstab =
            massstabquelle_ ? massstabquelle_(optionen->papier) : Druckmassstab{};
        melde(*pfad, Schablonenziel::pdf,
              speichereSchablonenPdf(schreiber_, *pfad, *rosette, bogen, *b, massstab,
                                     optionen->papier));
    }
}

void Schablonenaktionen::speichereAlsSvg() {
    gelegt_.reset();
    const auto rosette = fenster_.gepruefteRosette();
    const auto optionen = rosette ? frageOptionen(Schablonenziel::svg, *rosette) : std::nullopt;
    const auto pfad = optionen ? frageDatei(Schablonenziel::svg) : std::nullopt;
    const auto b = pfad ? beigaben(*rosette, *optionen) : std::nullopt;
    if (b) {
        melde(*pfad, Schablonenziel::svg,
              speichereSchablonenSvg(schreiber_, *pfad, *rosette,
                                     {optionen->nahtzugabe, optionen->fadenlauf, optionen->einheit},
                                     optionen->ringe, b->stuecke));
    }
}

} // namespace rosette
