#include "entwurfsaktionen.h"

#include "datei/entwurfsdatei.h"
#include "entwurfsdialoge.h"
#include "form1.h"
#include "gestaltung.h"
#include "model/eingabepruefung.h"
#include "model/ringteilung.h"
#include "rosette/rosette.h"
#include "schablonenaktionen.h"
#include "statusleiste.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

namespace rosette {

namespace {

std::string dateiname(const QString& pfad) {
    return QFile::encodeName(pfad).toStdString();
}

} // namespace

Entwurfsaktionen::Entwurfsaktionen(QMainWindow& haupt, Form1& fenster, Gestaltung& gestaltung,
                                   Schablonenaktionen& schablonen, Entwurfsdialoge& dialoge,
                                   Dateischreiber& schreiber, QSettings* einstellungen)
    : QObject(&haupt), haupt_(haupt), fenster_(fenster), gestaltung_(gestaltung),
      schablonen_(schablonen), dialoge_(dialoge), schreiber_(schreiber),
      zuletztliste_(einstellungen) {
    neu_ = erzeugeAktion(QStringLiteral("Neu"), "aktNeu", QKeySequence::New,
                         &Entwurfsaktionen::beginneNeu);
    oeffnen_ = erzeugeAktion(QStringLiteral("Öffnen …"), "aktOeffnen", QKeySequence::Open,
                             qOverload<>(&Entwurfsaktionen::oeffne));
    speichern_ =
        erzeugeAktion(QStringLiteral("Speichern"), "aktSpeichern", QKeySequence::Save, nullptr);
    connect(speichern_, &QAction::triggered, this, [this] { speichere(); });
    // Set as keys, not as the standard key: the desktop's theme may have no Save As key
    // (the generic one has none), and the manual promises Strg+Umschalt+S.
    speichernUnter_ = erzeugeAktion(QStringLiteral("Speichern unter …"), "aktSpeichernUnter",
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr);
    connect(speichernUnter_, &QAction::triggered, this, [this] { speichereUnter(); });
    zuletzt_ = new QMenu(QStringLiteral("Zuletzt geöffnet"), &haupt_);
    zuletzt_->setObjectName(QStringLiteral("mnuZuletzt"));
    zeigeZuletzt();
    beobachteAenderungen();
    zeigeTitel();
}

QAction* Entwurfsaktionen::erzeugeAktion(const QString& text, const char* name,
                                         const QKeySequence& taste,
                                         void (Entwurfsaktionen::*ausfuehren)()) {
    auto* aktion = new QAction(text, this);
    aktion->setObjectName(QString::fromLatin1(name));
    aktion->setShortcut(taste);
    if (ausfuehren != nullptr) {
        connect(aktion, &QAction::triggered, this, ausfuehren);
    }
    return aktion;
}

void Entwurfsaktionen::beobachteAenderungen() {
    connect(&gestaltung_, &Gestaltung::geaendert, this, &Entwurfsaktionen::zeigeTitel);
    connect(&schablonen_, &Schablonenaktionen::optionenGeaendert, this,
            &Entwurfsaktionen::zeigeTitel);
    for (QLineEdit* feld : fenster_.findChildren<QLineEdit*>()) {
        connect(feld, &QLineEdit::textChanged, this, &Entwurfsaktionen::zeigeTitel);
    }
}

Entwurf Entwurfsaktionen::entwurf() const {
    const Gestaltung::Zustand& zustand = gestaltung_.zustand();
    Entwurf e{fenster_.feldtexte(), zustand.stoffe, normalisiert(zustand.faerbung),
              schablonen_.optionen()};
    const Pruefergebnis eingabe = eingabepruefung(e.eingaben);
    if (const auto* daten = std::get_if<Eingabedaten>(&eingabe)) {
        e.faerbung = bisRing(e.faerbung, ringteilung(*daten).ringe);
    }
    return e;
}

bool Entwurfsaktionen::ungesichert() const {
    const Entwurf jetzt = entwurf();
    const bool zaehlt = !datei_.isEmpty() || !ungefaerbt(jetzt.faerbung);
    return zaehlt && jetzt != gespeichert_;
}

bool Entwurfsaktionen::fragtVorDemVerlieren() {
    if (!ungesichert()) {
        return true;
    }
    switch (dialoge_.frageSichern(haupt_, name())) {
    case Sicherungsfrage::speichern:
        return speichere();
    case Sicherungsfrage::verwerfen:
        return true;
    case Sicherungsfrage::abbrechen:
        break;
    }
    return false;
}

bool Entwurfsaktionen::darfSchliessen() {
    return fragtVorDemVerlieren();
}

void Entwurfsaktionen::beginneNeu() {
    if (!fragtVorDemVerlieren()) {
        return;
    }
    const Entwurf neu;
    fenster_.setzeFeldtexte(neu.eingaben);
    gestaltung_.beginne({neu.stoffe, neu.faerbung});
    schablonen_.setzeOptionen(neu.bogen);
    fenster_.leereFlaeche();
    datei_.clear();
    gespeichert_ = neu;
    zeigeTitel();
    emit neuBegonnen();
}

void Entwurfsaktionen::oeffne() {
    if (const auto pfad = dialoge_.frageOeffnen(haupt_)) {
        oeffne(*pfad);
    }
}

bool Entwurfsaktionen::oeffne(const QString& pfad) {
    if (!fragtVorDemVerlieren()) {
        return false;
    }
    const Entwurfsergebnis gelesen = leseEntwurf(dateiname(pfad));
    if (const auto* fehler = std::get_if<Lesefehler>(&gelesen)) {
        if (!QFileInfo::exists(pfad)) {
            zuletztliste_.vergiss(pfad);
            zeigeZuletzt();
        }
        fenster_.zeigeMeldung(fehler->meldung);
        return false;
    }
    uebernimm(std::get<Entwurf>(gelesen), pfad);
    emit geoeffnet(pfad);
    return true;
}

// The plan view is drawn as "Grundriss" draws it, which the design's inputs pass.
void Entwurfsaktionen::uebernimm(const Entwurf& entwurf, const QString& pfad) {
    fenster_.setzeFeldtexte(entwurf.eingaben);
    gestaltung_.beginne({entwurf.stoffe, entwurf.faerbung});
    schablonen_.setzeOptionen(entwurf.bogen);
    datei_ = pfad;
    gespeichert_ = entwurf;
    zuletztliste_.merke(pfad);
    zeigeZuletzt();
    fenster_.findChild<QPushButton*>(QStringLiteral("cmdgrundr"))->click();
    zeigeTitel();
}

bool Entwurfsaktionen::speichere() {
    return datei_.isEmpty() ? speichereUnter() : schreibe(datei_);
}

bool Entwurfsaktionen::speichereUnter() {
    const QString vorschlag = datei_.isEmpty() ? QStringLiteral("entwurf.rosette") : datei_;
    const auto pfad = dialoge_.frageSpeichern(haupt_, vorschlag);
    return pfad && schreibe(*pfad);
}

// Fields the window would refuse are refused before the file is written, as a file with them
// could not be opened again.
bool Entwurfsaktionen::schreibe(const QString& pfad) {
    const Rosettenergebnis eingabe = rosetteAus(fenster_.feldtexte());
    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return false;
    }
    const Entwurf e = entwurf();
    if (const auto fehler = speichereEntwurf(schreiber_, dateiname(pfad), e)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return false;
    }
    datei_ = pfad;
    gespeichert_ = e;
    zuletztliste_.merke(pfad);
    zeigeZuletzt();
    zeigeTitel();
    emit gespeichert(pfad, dateigroesse(pfad));
    return true;
}

QString Entwurfsaktionen::dateistamm() const {
    if (!datei_.isEmpty()) {
        return QFileInfo(datei_).completeBaseName();
    }
    QString stamm = QStringLiteral("rosette");
    for (const std::string& feld : fenster_.feldtexte()) {
        stamm += QLatin1Char('-') + QString::fromStdString(feld).trimmed();
    }
    // What a field holds besides a number must not make a folder or a hidden file of the name.
    for (QChar& c : stamm) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char(',') &&
            c != QLatin1Char('.')) {
            c = QLatin1Char('_');
        }
    }
    return stamm;
}

QString Entwurfsaktionen::name() const {
    return datei_.isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(datei_).fileName();
}

// Until there is a file or a colour, the title is the program's own.
void Entwurfsaktionen::zeigeTitel() {
    const QString programm = fenster_.windowTitle();
    const bool benannt = !datei_.isEmpty() || !ungefaerbt(gestaltung_.zustand().faerbung);
    haupt_.setWindowTitle(benannt ? name() + QStringLiteral("[*] – ") + programm
                                  : programm + QStringLiteral("[*]"));
    haupt_.setWindowModified(ungesichert());
}

void Entwurfsaktionen::zeigeZuletzt() {
    zuletzt_->clear();
    const QStringList& pfade = zuletztliste_.pfade();
    for (qsizetype i = 0; i < pfade.size(); ++i) {
        const QString pfad = pfade[i];
        QAction* aktion =
            zuletzt_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(pfad).fileName()),
                                this, [this, pfad] { oeffne(pfad); });
        aktion->setToolTip(pfad);
        aktion->setData(pfad);
    }
    zuletzt_->setEnabled(!pfade.isEmpty());
}

} // namespace rosette
