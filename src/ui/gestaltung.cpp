#include "gestaltung.h"

#include "programmsprache.h"

#include "entwurf/flaechentext.h"
#include "entwurf/fuellen.h"
#include "entwurf/grundrissbild.h"
#include "entwurfsdialoge.h"
#include "entwurfsdokument.h"
#include "rosette/grundriss_befehl.h"
#include "stoffpalette.h"

#include "replay/stoffbilder.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QStandardPaths>
#include <QUndoStack>

namespace rosette {

namespace {

// The window's own line below the advice, in its bold: it tells that colouring works here.
constexpr const char* faerbehinweis =
    QT_TRANSLATE_NOOP("rosette::Gestaltung", "Oder hier per Klick färben.");

Text hinweiszeile(float zeilenhoehe) {
    const Zeichenpunkt ort{empfehlungLinks, empfehlungOben + empfehlungszeilen * zeilenhoehe};
    return Text{ort,
                QCoreApplication::translate("rosette::Gestaltung", faerbehinweis).toStdString(),
                Schriftrolle::fensterFett,
                0,
                Anker::obenLinks,
                0,
                Farbe{}};
}

// "Rückgängig: Färben", as German programs name the step; Qt's own action would leave out the
// colon.
QAction* schrittaktion(QUndoStack& stapel, const QString& text, const char* name,
                       void (QUndoStack::*ausfuehren)(), void (QUndoStack::*moeglich)(bool),
                       void (QUndoStack::*benannt)(const QString&)) {
    auto* aktion = new QAction(text, &stapel);
    aktion->setObjectName(QString::fromLatin1(name));
    aktion->setEnabled(false);
    QObject::connect(aktion, &QAction::triggered, &stapel, ausfuehren);
    QObject::connect(&stapel, moeglich, aktion, &QAction::setEnabled);
    QObject::connect(&stapel, benannt, aktion, [aktion, text](const QString& schritt) {
        aktion->setText(schritt.isEmpty() ? text : text + QStringLiteral(": ") + schritt);
    });
    return aktion;
}

} // namespace

Gestaltung::Gestaltung(Form1& fenster, Stoffpalette& palette, Entwurfsdialoge& dialoge)
    : QObject(&fenster), fenster_(fenster), dokument_(fenster.dokument()), palette_(palette),
      dialoge_(dialoge) {
    QUndoStack& stapel = dokument_.stapel();
    rueckgaengig_ = schrittaktion(stapel, tr("Rückgängig"), "aktRueckgaengig", &QUndoStack::undo,
                                  &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged);
    rueckgaengig_->setShortcut(QKeySequence::Undo);
    wiederholen_ = schrittaktion(stapel, tr("Wiederholen"), "aktWiederholen", &QUndoStack::redo,
                                 &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged);
    wiederholen_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    palette_.zeigeStoffe(dokument_.entwurf().stoffe);
    verbindePalette(palette_);
    folgeDemEntwurf();
    connect(&fenster_, &Form1::geklickt, this, &Gestaltung::klicke);
    connect(&fenster_, &Form1::bewegt, this, &Gestaltung::benenneBei);
    connect(&fenster_, &Form1::verlassen, this, [this] { sageHinweis({}); });
    connect(&fenster_, &Form1::grundrissGezeigt, this, &Gestaltung::zeigeFlaechen);
    connect(&fenster_, &Form1::grundrissVerschwunden, this, [this] { sageHinweis({}); });
    fenster_.setzeGrundrisszusatz(this);
}

void Gestaltung::verbindePalette(Stoffpalette& palette) {
    connect(&palette, &Stoffpalette::umbenennen, this, &Gestaltung::umbenenne);
    connect(&palette, &Stoffpalette::umfaerben, this, &Gestaltung::faerbeUm);
    connect(&palette, &Stoffpalette::hinzufuegen, this, &Gestaltung::fuegeStoffHinzu);
    connect(&palette, &Stoffpalette::entfernen, this, &Gestaltung::entferne);
    connect(&palette, &Stoffpalette::fotoWaehlen, this, &Gestaltung::waehleFoto);
    connect(&palette, &Stoffpalette::fotoDatei, this, &Gestaltung::setzeFoto);
    connect(&palette, &Stoffpalette::fotoBild, this, &Gestaltung::setzeEingefuegtesFoto);
    connect(&palette, &Stoffpalette::fotoEntfernen, this, &Gestaltung::entferneFoto);
    connect(&palette, &Stoffpalette::fotoLage, this, &Gestaltung::legeFoto);
    if (&palette != &palette_) {
        palette.zeigeStoffe(dokument_.entwurf().stoffe);
        palette.folge(palette_);
        connect(&dokument_, &Entwurfsdokument::geaendert, &palette, [this, &palette](auto teile) {
            if (teile & Entwurfsteil::stoffe) {
                palette.zeigeStoffe(dokument_.entwurf().stoffe);
            }
        });
    }
}

void Gestaltung::folgeDemEntwurf() {
    connect(&dokument_, &Entwurfsdokument::geaendert, this, [this](Entwurfsteile teile) {
        if (teile & Entwurfsteil::stoffe) {
            palette_.zeigeStoffe(dokument_.entwurf().stoffe);
        }
        if (teile & (Entwurfsteil::stoffe | Entwurfsteil::faerbung | Entwurfsteil::grau)) {
            fenster_.update();
        }
    });
}

void Gestaltung::zeigeFlaechen() {
    karte_.emplace(*fenster_.gezeigterGrundriss());
    sageHinweis({}); // the pointer may stand on another face now
    fenster_.update();
}

std::optional<Flaechenort> Gestaltung::ortBei(QPointF punkt) const {
    if (fenster_.gezeigterGrundriss() == nullptr || !karte_) {
        return std::nullopt;
    }
    return karte_->ortBei({punkt.x(), punkt.y()});
}

void Gestaltung::benenneBei(QPointF punkt) {
    const auto ort = ortBei(punkt);
    sageHinweis(ort ? QString::fromStdString(flaechenbeschreibung(*ort, programmsprache()))
                    : QString());
}

void Gestaltung::sageHinweis(const QString& text) {
    if (text != hinweis_) {
        hinweis_ = text;
        emit hinweis(text);
    }
}

// The click leaves a field it finds in the fields, so that the next Ctrl+Z undoes it.
bool Gestaltung::klicke(QPointF punkt) {
    const auto ort = ortBei(punkt);
    if (!ort) {
        return false;
    }
    sageHinweis(QString::fromStdString(flaechenbeschreibung(*ort, programmsprache())));
    return faerbe(*ort);
}

bool Gestaltung::faerbe(const Flaechenort& ort) {
    if (!palette_.radiert() && !palette_.stoff()) {
        return false;
    }
    if (QWidget* fokus = QApplication::focusWidget(); qobject_cast<QLineEdit*>(fokus)) {
        fokus->clearFocus();
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    neu.faerbung = gefuellt(neu.faerbung, ort, palette_.bereich(), palette_.stoff());
    dokument_.gestalte(palette_.radiert() ? tr("Radieren") : tr("Färben"), std::move(neu));
    return true;
}

bool Gestaltung::hatStoff(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < dokument_.entwurf().stoffe.size();
}

void Gestaltung::umbenenne(int index, const QString& name) {
    if (!hatStoff(index)) {
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    neu.stoffe.at(static_cast<std::size_t>(index)).name = name.toStdString();
    dokument_.gestalte(tr("Stoff umbenennen"), std::move(neu));
}

void Gestaltung::faerbeUm(int index) {
    if (!hatStoff(index)) {
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    Stoff& stoff = neu.stoffe.at(static_cast<std::size_t>(index));
    const auto farbe =
        dialoge_.frageFarbe(fragendesFenster(), QString::fromStdString(stoff.name), stoff.farbe);
    if (farbe) {
        stoff.farbe = *farbe;
        dokument_.gestalte(tr("Stofffarbe ändern"), std::move(neu));
    }
}

void Gestaltung::fuegeStoffHinzu() {
    Gestaltungsstand neu = dokument_.gestaltung();
    const Farbe grau{0x9e, 0x9e, 0x9e}; // a new fabric's colour until the maker picks one
    neu.stoffe.push_back({neuerStoffname(neu.stoffe), grau, std::nullopt});
    dokument_.gestalte(tr("Stoff hinzufügen"), std::move(neu));
    palette_.waehle(static_cast<int>(dokument_.entwurf().stoffe.size()) - 1);
}

// A fabric that colours faces is removed only once the maker has said so, as its faces lose
// their colour with it.
void Gestaltung::entferne(int index) {
    if (!hatStoff(index)) {
        return;
    }
    const Entwurf& e = dokument_.entwurf();
    const int flaechen = gefaerbteFlaechen(e.faerbung, index);
    const QString name = QString::fromStdString(e.stoffe[static_cast<std::size_t>(index)].name);
    if (flaechen > 0 && !dialoge_.frageStoffEntfernen(fragendesFenster(), name, flaechen)) {
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    neu.stoffe.erase(neu.stoffe.begin() + index);
    neu.faerbung = ohneStoff(neu.faerbung, index);
    dokument_.gestalte(tr("Stoff entfernen"), std::move(neu));
}

// The window of the palette whose command asks, so that the question stands over it.
QWidget& Gestaltung::fragendesFenster() const {
    auto* palette = qobject_cast<QWidget*>(sender());
    return palette != nullptr ? *palette->window() : static_cast<QWidget&>(fenster_);
}

void Gestaltung::waehleFoto(int index) {
    if (!hatStoff(index)) {
        return;
    }
    const Stoff& stoff = dokument_.entwurf().stoffe[static_cast<std::size_t>(index)];
    if (const auto datei = dialoge_.frageStoffbild(fenster_, QString::fromStdString(stoff.name))) {
        setzeFoto(index, *datei);
    }
}

// A picture that cannot be a fabric's photo is told and leaves the fabric as it was; a new
// photo keeps the repeat and turn of the one it replaces.
void Gestaltung::setzeFoto(int index, const QString& datei) {
    if (!hatStoff(index)) {
        return;
    }
    const std::string pfad = QFileInfo(datei).absoluteFilePath().toStdString();
    if (const auto grund = Stoffbilder::vorrat().lade(pfad)) {
        fenster_.zeigeMeldung(
            tr("Das Bild „%1“ %2. Der Stoff bleibt, wie er war.").arg(datei, *grund).toStdString());
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    Stoff& stoff = neu.stoffe.at(static_cast<std::size_t>(index));
    stoff.bild = Stoffbild{pfad, stoff.bild ? stoff.bild->rapport : 10,
                           stoff.bild ? stoff.bild->drehung : 0};
    dokument_.gestalte(tr("Stofffoto wählen"), std::move(neu));
}

// A pasted picture has no file of its own: it is kept as a PNG file among the program's data,
// which the design then names as it names any photo.
void Gestaltung::setzeEingefuegtesFoto(int index, const QImage& bild) {
    const QDir ordner(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                      QStringLiteral("/Stoffbilder"));
    const QString datei = ordner.filePath(
        QStringLiteral("eingefuegt-%1.png")
            .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"))));
    if (bild.isNull() || !ordner.mkpath(QStringLiteral(".")) || !bild.save(datei, "PNG")) {
        fenster_.zeigeMeldung(tr("Das eingefügte Bild lässt sich nicht als Datei ablegen. Der "
                                 "Stoff bleibt, wie er war.")
                                  .toStdString());
        return;
    }
    setzeFoto(index, datei);
}

void Gestaltung::entferneFoto(int index) {
    if (!hatStoff(index) || !dokument_.entwurf().stoffe[static_cast<std::size_t>(index)].bild) {
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    neu.stoffe.at(static_cast<std::size_t>(index)).bild.reset();
    dokument_.gestalte(tr("Stofffoto entfernen"), std::move(neu));
}

void Gestaltung::legeFoto(int index, double rapport, double drehung) {
    if (!hatStoff(index) || !dokument_.entwurf().stoffe[static_cast<std::size_t>(index)].bild ||
        !istRapport(rapport)) {
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    Stoffbild& bild = *neu.stoffe.at(static_cast<std::size_t>(index)).bild;
    bild.rapport = rapport;
    bild.drehung = drehung;
    dokument_.gestalte(tr("Stofffoto legen"), std::move(neu));
}

Zeichnung Gestaltung::mitZusatz(const Zeichnung& bild) const {
    if (!karte_) {
        return bild;
    }
    Zeichnung mitHinweis = bild;
    mitHinweis.inhalt.elemente.emplace_back(hinweiszeile(fenster_.aufzeichnung().zeilenhoehe()));
    const std::vector<Stoff> stoffe = dokument_.gezeigteStoffe();
    const Planfaerbung plan{karte_->werte(), karte_->flaechen(), stoffe,
                            dokument_.entwurf().faerbung};
    return gefaerbtesGrundrissbild(mitHinweis, plan, fenster_.aufzeichnung().zeilenhoehe());
}

// An uncoloured plan's picture is the window's; a coloured one leaves the advice out.
Zeichnung Gestaltung::alsBild(const Zeichnung& bild) const {
    const Entwurf& e = dokument_.entwurf();
    if (!karte_) {
        return bild;
    }
    if (ungefaerbt(e.faerbung)) {
        return mitZusatz(bild);
    }
    const Planfaerbung plan{karte_->werte(), karte_->flaechen(), e.stoffe, e.faerbung};
    return gefaerbtesBild(bild, plan, fenster_.aufzeichnung().zeilenhoehe());
}

} // namespace rosette
