/*
 * Carries a design through its life as a file: begun, opened, saved, listed among the recent ones
 * and named in the title. The document holds the design, its path and whether it is saved; the
 * commands here ask the user, read or write, and tell the document of it once that has succeeded.
 * Starting anew and opening both pass through the question about unsaved work first. The title
 * follows the document's signals, while the recent menu is rebuilt here whenever its list changes.
 */
#include "entwurfsaktionen.h"

#include "entwurfsdatei/entwurfsdatei.h"
#include "entwurfsdialoge.h"
#include "entwurfsdokument.h"
#include "form1.h"
#include "statusleiste.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

namespace rosette {

namespace {

// The dialogs and Qt work with QString, the reading and writing functions with a byte string in
// the file system's encoding, so a path is converted here on its way to them.
std::string dateiname(const QString& pfad) {
    return QFile::encodeName(pfad).toStdString();
}

} // namespace

Entwurfsaktionen::Entwurfsaktionen(QMainWindow& haupt, Form1& fenster, Entwurfsdialoge& dialoge,
                                   Dateischreiber& schreiber, QSettings* einstellungen)
    : QObject(&haupt), haupt_(haupt), fenster_(fenster), dokument_(fenster.dokument()),
      dialoge_(dialoge), schreiber_(schreiber), zuletztliste_(einstellungen) {
    neu_ = erzeugeAktion(QStringLiteral("Neu"), "aktNeu", QKeySequence::New,
                         &Entwurfsaktionen::beginneNeu);
    oeffnen_ = erzeugeAktion(QStringLiteral("Öffnen …"), "aktOeffnen", QKeySequence::Open,
                             qOverload<>(&Entwurfsaktionen::oeffne));
    // No member is passed here, because `speichere` returns a bool and does not fit the pointer's
    // type. The lambda drops the result, which matters to `fragtVorDemVerlieren` but not to a menu
    // command.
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

// The title shows both the file's name and whether there is unsaved work, so it listens to both
// signals.
void Entwurfsaktionen::beobachteAenderungen() {
    connect(&dokument_, &Entwurfsdokument::geaendert, this, &Entwurfsaktionen::zeigeTitel);
    connect(&dokument_, &Entwurfsdokument::sicherungGeaendert, this, &Entwurfsaktionen::zeigeTitel);
}

Entwurf Entwurfsaktionen::entwurf() const {
    return dokument_.zuSichern();
}

bool Entwurfsaktionen::ungesichert() const {
    return dokument_.ungesichert();
}

const QString& Entwurfsaktionen::datei() const {
    return dokument_.datei();
}

// True means that the caller may replace or close the design: nothing was unsaved, the user gave
// it up, or it has been saved. If the user chooses to save and then cancels the file dialog, or
// the write fails, `speichere` returns false and the design stays as it is.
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
    // The empty path marks a design without a file, for which `speichere` asks for a name instead
    // of writing.
    dokument_.beginne(Entwurf{}, QString());
    fenster_.leereFlaeche();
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
    // The file is read completely into a result of its own before the document is touched. If that
    // fails, the present design stays, even when the user has just agreed to discard it.
    const Entwurfsergebnis gelesen = leseEntwurf(dateiname(pfad));
    if (const auto* fehler = std::get_if<Lesefehler>(&gelesen)) {
        // A path leaves the recent list when its file is gone. A file that exists but cannot be
        // read keeps its place, so it can be tried again.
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
    dokument_.beginne(entwurf, pfad);
    zuletztliste_.merke(pfad);
    zeigeZuletzt();
    fenster_.zeichneGrundriss();
}

bool Entwurfsaktionen::speichere() {
    // Without a file this becomes "Speichern unter", so the result can also be false because the
    // user cancelled.
    return datei().isEmpty() ? speichereUnter() : schreibe(datei());
}

bool Entwurfsaktionen::speichereUnter() {
    const QString vorschlag = datei().isEmpty() ? QStringLiteral("entwurf.rosette") : datei();
    const auto pfad = dialoge_.frageSpeichern(haupt_, vorschlag);
    // On a cancel the right side is not evaluated, so the empty path is not dereferenced and
    // nothing is written.
    return pfad && schreibe(*pfad);
}

// Fields the window would refuse are refused before the file is written, as a file with them
// could not be opened again.
bool Entwurfsaktionen::schreibe(const QString& pfad) {
    if (const auto* fehler = std::get_if<Eingabefehler>(&dokument_.rosette())) {
        fenster_.zeigeMeldung(fehler->meldung);
        return false;
    }
    // The design is taken once, and the same copy goes to the file and to `gesichert`, so the
    // document counts as saved exactly what was written.
    const Entwurf e = entwurf();
    if (const auto fehler = speichereEntwurf(schreiber_, dateiname(pfad), e)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return false;
    }
    // Reached after a successful write; an earlier mark would let unsaved work pass for saved
    // after a failure.
    dokument_.gesichert(e, pfad);
    zuletztliste_.merke(pfad);
    zeigeZuletzt();
    emit gespeichert(pfad, dateigroesse(pfad));
    return true;
}

QString Entwurfsaktionen::dateistamm() const {
    // The namespace must be named, as the plain name would find this member function, which takes
    // no argument.
    return rosette::dateistamm(dokument_);
}

QString Entwurfsaktionen::name() const {
    return datei().isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(datei()).fileName();
}

// Until there is a file or a colour, the title is the program's own.
void Entwurfsaktionen::zeigeTitel() {
    const QString programm = fenster_.windowTitle();
    // Qt replaces "[*]" by an asterisk, or by nothing, depending on the modified flag set below.
    // With unsaved work a file "stern.rosette" typically shows as "stern.rosette* – " and the
    // program's title. The placeholder must be in both forms of the title for the flag to show.
    haupt_.setWindowTitle(dokument_.benannt() ? name() + QStringLiteral("[*] – ") + programm
                                              : programm + QStringLiteral("[*]"));
    haupt_.setWindowModified(ungesichert());
}

void Entwurfsaktionen::zeigeZuletzt() {
    zuletzt_->clear();
    const QStringList& pfade = zuletztliste_.pfade();
    for (qsizetype i = 0; i < pfade.size(); ++i) {
        const QString pfad = pfade[i];
        // The ampersand makes the number the entry's access key: the first path, i = 0, becomes
        // "&1 stern.rosette". Files in different folders can share a name, so the full path is
        // kept with the entry.
        QAction* aktion =
            zuletzt_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(pfad).fileName()),
                                this, [this, pfad] { oeffne(pfad); });
        aktion->setToolTip(pfad);
        aktion->setData(pfad);
    }
    // An empty list greys out the submenu, so it cannot open with nothing in it.
    zuletzt_->setEnabled(!pfade.isEmpty());
}

} // namespace rosette
