#include "schablonenaktionen.h"

#include "export/bogen_drucken.h"
#include "form1.h"
#include "statusleiste.h"

#include <QAction>
#include <QFile>
#include <QPrinter>

namespace rosette {

namespace {

QString blaetter(std::size_t anzahl) {
    return anzahl == 1 ? QStringLiteral("1 Blatt") : QStringLiteral("%1 Blätter").arg(anzahl);
}

} // namespace

Schablonenaktionen::Schablonenaktionen(Form1& fenster, Schablonendialoge& dialoge,
                                       Dateischreiber& schreiber)
    : QObject(&fenster), fenster_(fenster), dialoge_(dialoge), schreiber_(schreiber) {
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

// Checked before any dialog, so that nobody chooses a printer or a file only to be refused.
std::optional<Rosette> Schablonenaktionen::pruefeFelder() {
    Rosettenergebnis eingabe = rosetteAus(fenster_.feldtexte());
    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe)) {
        fenster_.zeigeAblehnung(*fehler);
        return std::nullopt;
    }
    return std::move(std::get<Rosette>(eingabe));
}

// The dialog warns while the allowance is too wide for some ring's pieces.
std::optional<Schablonenoptionen> Schablonenaktionen::frageOptionen(Schablonenziel ziel,
                                                                    const Rosette& rosette) {
    const Optionenhinweis hinweis = [&rosette](const Schablonenoptionen& o) {
        return QString::fromStdString(schmalhinweis(zuSchmaleRinge(rosette, o.nahtzugabe)));
    };
    const auto gewaehlt = dialoge_.frageOptionen(fenster_, ziel, optionen_, hinweis);
    if (gewaehlt) {
        setzeOptionen(*gewaehlt);
    }
    return gewaehlt;
}

void Schablonenaktionen::setzeOptionen(const Schablonenoptionen& optionen) {
    if (optionen != optionen_) {
        optionen_ = optionen;
        emit optionenGeaendert();
    }
}

std::optional<Zeichnung> Schablonenaktionen::grundriss(const Rosette& rosette) const {
    if (!grundrissquelle_) {
        return std::nullopt;
    }
    return grundrissquelle_(rosette);
}

std::optional<std::string> Schablonenaktionen::frageDatei(Schablonenziel ziel) {
    const auto pfad = dialoge_.frageDatei(fenster_, ziel);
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
    const auto rosette = pruefeFelder();
    const auto optionen = rosette ? frageOptionen(Schablonenziel::drucker, *rosette) : std::nullopt;
    if (!optionen) {
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    if (!dialoge_.frageDrucker(fenster_, drucker)) {
        return;
    }
    if (const auto fehler = druckeSchablonen(
            drucker, *rosette, {optionen->nahtzugabe, optionen->fadenlauf}, grundriss(*rosette))) {
        fenster_.zeigeMeldung(*fehler);
    } else {
        emit gedruckt(drucker.printerName());
    }
}

void Schablonenaktionen::speichereAlsPdf() {
    const auto rosette = pruefeFelder();
    const auto optionen = rosette ? frageOptionen(Schablonenziel::pdf, *rosette) : std::nullopt;
    const auto pfad = optionen ? frageDatei(Schablonenziel::pdf) : std::nullopt;
    if (pfad) {
        const Bogenoptionen bogen{seite(optionen->papier, optionen->ausrichtung),
                                  optionen->nahtzugabe, optionen->fadenlauf};
        melde(*pfad, Schablonenziel::pdf,
              speichereSchablonenPdf(schreiber_, *pfad, *rosette, bogen, grundriss(*rosette)));
    }
}

void Schablonenaktionen::speichereAlsSvg() {
    const auto rosette = pruefeFelder();
    const auto optionen = rosette ? frageOptionen(Schablonenziel::svg, *rosette) : std::nullopt;
    const auto pfad = optionen ? frageDatei(Schablonenziel::svg) : std::nullopt;
    if (pfad) {
        melde(*pfad, Schablonenziel::svg,
              speichereSchablonenSvg(schreiber_, *pfad, *rosette,
                                     {optionen->nahtzugabe, optionen->fadenlauf}));
    }
}

} // namespace rosette
