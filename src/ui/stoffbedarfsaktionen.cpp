/*
 * Works out how much fabric a design needs, shows it in a dialog and saves the cutting plan. Both
 * ways collect their inputs in one bundle and hand it to a common step, which reuses the last
 * layouts or starts a run and then calls a function with the result. Three things are kept between
 * calls: the last layouts with their inputs, the inputs the dialog shows, and the choices for the
 * next bundle. Edits in the dialog start from the shown inputs, not from the window's fields.
 */
#include "stoffbedarfsaktionen.h"

#include "anordnungslauf.h"
#include "entwurfsdokument.h"
#include "files/bildformat.h"
#include "form1.h"
#include "replay/bogen_pdf.h"
#include "replay/bogen_svg.h"
#include "statusleiste.h"
#include "stoffbedarf/bedarfstabelle.h"
#include "stoffbedarf/planzeichnung.h"
#include "stoffbedarfsdialog.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>

namespace rosette {

namespace {

const QString pdfFilter = QStringLiteral("PDF, Maßstab 1:10 auf A4 (*.pdf)");
// The save dialog compares the chosen filter with this very text to set the ending.
const QString svgFilter = QStringLiteral("SVG in wahrer Größe (*.svg)");

QString blaetter(std::size_t anzahl) {
    return anzahl == 1 ? QStringLiteral("1 Blatt") : QStringLiteral("%1 Blätter").arg(anzahl);
}

// The layouts depend on everything but the shrinkage allowance, which only lengthens what to
// buy.
bool gleicheLage(const Stoffbedarfswahl& a, const Stoffbedarfswahl& b) {
    // A new choice that bears on the layouts must be compared here too, or old layouts would be
    // taken for it.
    return a.stoffbreite == b.stoffbreite && a.fadenlauf == b.fadenlauf &&
           a.breiteOhneFarbe == b.breiteOhneFarbe;
}

} // namespace

// The ending is added as the chosen kind asks, so that the file is what it says.
std::optional<QString> Stoffdialogfenster::frageZuschnittplan(QWidget& fenster,
                                                              const QString& vorschlag) {
    QFileDialog dialog(&fenster, QStringLiteral("Zuschnittplan speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({pdfFilter, svgFilter});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(vorschlag);
    // The default ending is only added to a name typed without one, so it has to follow the filter
    // while the dialog is open.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(f == svgFilter ? QStringLiteral("svg") : QStringLiteral("pdf"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

// Tells whether layouts made from one bundle hold for the other. Of the sheet options only the
// three compared here count; a change in the rest starts no new run.
bool Stoffbedarfsaktionen::Grundlage::gleich(const Grundlage& a) const {
    return rosette.daten == a.rosette.daten && stoffe == a.stoffe && faerbung == a.faerbung &&
           bogen.nahtzugabe == a.bogen.nahtzugabe && bogen.fadenlauf == a.bogen.fadenlauf &&
           bogen.einheit == a.bogen.einheit && gleicheLage(wahl, a.wahl);
}

Stoffbedarfsaktionen::Stoffbedarfsaktionen(Form1& fenster, Dateischreiber& schreiber)
    : QObject(&fenster), fenster_(fenster), dokument_(fenster.dokument()), schreiber_(schreiber),
      lauf_(new Anordnungslauf(fenster)) {
    stoffbedarf_ = erzeugeAktion(QStringLiteral("Stoffbedarf …"), "aktStoffbedarf",
                                 &Stoffbedarfsaktionen::zeigeStoffbedarf);
    zuschnittplan_ = erzeugeAktion(QStringLiteral("Zuschnittplan speichern …"), "aktZuschnittplan",
                                   &Stoffbedarfsaktionen::speichereZuschnittplan);
    connect(&dokument_, &Entwurfsdokument::geaendert, this, [this](Entwurfsteile teile) {
        // Other changes of the design do not refresh an open dialog.
        if (teile & (Entwurfsteil::stoffe | Entwurfsteil::faerbung)) {
            frischeAuf();
        }
    });
}

Stoffbedarfsaktionen::~Stoffbedarfsaktionen() = default;

QAction* Stoffbedarfsaktionen::erzeugeAktion(const QString& text, const char* name,
                                             void (Stoffbedarfsaktionen::*ausfuehren)()) {
    auto* aktion = new QAction(text, this);
    aktion->setObjectName(QString::fromLatin1(name));
    connect(aktion, &QAction::triggered, this, ausfuehren);
    return aktion;
}

// The fields are refused as "Schablonen" refuses them; the design and the sheet choices are
// the window's.
std::optional<Stoffbedarfsaktionen::Grundlage> Stoffbedarfsaktionen::grundlage() const {
    auto rosette = fenster_.gepruefteRosette();
    if (!rosette) {
        return std::nullopt;
    }
    const Entwurf& e = dokument_.entwurf();
    // The bundle holds copies, so later edits of the design do not reach a run under way or the
    // inputs kept for comparison.
    return Grundlage{std::move(*rosette), e.stoffe, e.faerbung, e.bogen, wahl_};
}

// Layouts already made from the same inputs are taken as they are; otherwise the worker makes
// them. A refusal is told; `sonst` follows a refusal or a cancelled run.
void Stoffbedarfsaktionen::lege(Grundlage g, Danach danach, std::function<void()> sonst) {
    // Here the function is called before this method returns, otherwise only after the run. It
    // gets the new bundle, not the stored one, since the two may differ in the shrinkage
    // allowance.
    if (gelegt_ && gelegt_->first.gleich(g)) {
        danach(g, gelegt_->second);
        return;
    }
    // The job captures only its own copy of the inputs and touches no member, since it runs on the
    // worker.
    auto auftrag = [g](const Steuerung& s) {
        return legeStoffeAus(g.rosette, g.stoffe, g.faerbung, g.bogen, g.wahl, s);
    };
    // Of the three outcomes, an error is told and layouts are passed on; anything else is a
    // cancelled run, which gets no message.
    lauf_->starte(auftrag, [this, g, danach, sonst](const Stofflagenergebnis& e) {
        if (const auto* fehler = std::get_if<Stoffbedarfsfehler>(&e)) {
            fenster_.zeigeMeldung(fehler->meldung);
        } else if (const auto* lagen = std::get_if<Stofflagen>(&e)) {
            // Stored before the function is called, so that a request for the same inputs made
            // from within it finds the layouts and starts no second run.
            gelegt_.emplace(g, *lagen);
            danach(g, *lagen);
            return;
        }
        if (sonst) {
            sonst();
        }
    });
}

Stoffbedarfsdialog& Stoffbedarfsaktionen::erzeugeDialog() {
    // The dialog is made at the first use and kept, so its signals are connected just once.
    if (dialog_ == nullptr) {
        dialog_ = new Stoffbedarfsdialog(&fenster_);
        connect(dialog_, &Stoffbedarfsdialog::breiteGeaendert, this,
                &Stoffbedarfsaktionen::aendereBreite);
        connect(dialog_, &Stoffbedarfsdialog::einlaufGeaendert, this,
                &Stoffbedarfsaktionen::aendereEinlauf);
        connect(dialog_, &Stoffbedarfsdialog::fadenlaufGeaendert, this,
                &Stoffbedarfsaktionen::aendereFadenlauf);
        connect(dialog_, &Stoffbedarfsdialog::einheitGeaendert, this,
                &Stoffbedarfsaktionen::aendereEinheit);
        // Saves what the table shows, even if the window's fields have changed since.
        connect(dialog_, &Stoffbedarfsdialog::planSpeichern, this, [this] {
            if (gezeigt_) {
                speichere(*gezeigt_);
            }
        });
    }
    return *dialog_;
}

void Stoffbedarfsaktionen::zeigeImDialog(const Grundlage& g, const Stofflagen& lagen) {
    gezeigt_ = g;
    Stoffbedarfsdialog& d = erzeugeDialog();
    // The shrinkage allowance comes in here, after the layouts, which is why changing it needs no
    // new run.
    d.zeige(rosette::stoffbedarf(lagen, g.wahl.einlaufzugabe, g.bogen.einheit),
            QString::fromStdString(bedarfstitel(g.rosette.daten)),
            QString::fromStdString(bedarfsannahmen(g.bogen, g.wahl)), g.wahl);
    d.show();
    d.raise();
    d.activateWindow();
}

void Stoffbedarfsaktionen::zeigeStoffbedarf() {
    if (auto g = grundlage()) {
        lege(std::move(*g),
             [this](const Grundlage& g, const Stofflagen& l) { zeigeImDialog(g, l); });
    }
}

// The table shows the layouts made, so its lines are their fabrics.
void Stoffbedarfsaktionen::aendereBreite(int zeile, double breite) {
    // The sign is checked before the cast, as a negative row would turn into a huge index.
    if (!gezeigt_ || !gelegt_ || zeile < 0 ||
        static_cast<std::size_t>(zeile) >= gelegt_->second.size()) {
        return;
    }
    // Copied out, because the run may replace the stored layouts before the functions below use
    // it. Without a value the row stands for the pieces without a colour, whose width is kept in
    // the choices instead of the design.
    const Stoffwahl stoff = gelegt_->second[static_cast<std::size_t>(zeile)].stoff;
    Grundlage g = *gezeigt_;
    if (stoff) {
        g.stoffe.at(static_cast<std::size_t>(*stoff)).breite = breite;
    } else {
        g.wahl.breiteOhneFarbe = breite;
    }
    // If the new width is refused or the run cancelled, the dialog is shown again with these
    // inputs, which puts the old width back in it. That second call has no fallback of its own, so
    // it cannot go round in circles.
    const Grundlage vorher = *gezeigt_;
    lege(
        std::move(g),
        [this, stoff, breite](const Grundlage& neu, const Stofflagen& lagen) {
            // The design and the choices change only now that the layouts exist, so a refused
            // width leaves no trace in them.
            if (stoff) {
                dokument_.setzeStoffbreite(*stoff, breite);
            } else {
                wahl_.breiteOhneFarbe = breite;
            }
            zeigeImDialog(neu, lagen);
        },
        [this, vorher] {
            lege(vorher, [this](const Grundlage& g, const Stofflagen& l) { zeigeImDialog(g, l); });
        });
}

void Stoffbedarfsaktionen::aendereEinlauf(double prozent) {
    // Kept even when no table is shown yet, so the next bundle starts with it.
    wahl_.einlaufzugabe = prozent;
    if (gezeigt_ && gelegt_) {
        Grundlage g = *gezeigt_;
        g.wahl.einlaufzugabe = prozent;
        zeigeImDialog(g, gelegt_->second);
    }
}

void Stoffbedarfsaktionen::aendereFadenlauf(bool halten) {
    if (!gezeigt_) {
        return;
    }
    Grundlage g = *gezeigt_;
    g.wahl.fadenlauf = halten;
    const Grundlage vorher = *gezeigt_;
    lege(
        std::move(g),
        [this, halten](const Grundlage& neu, const Stofflagen& lagen) {
            // As with the width, the choice is taken over only once its layouts are made.
            wahl_.fadenlauf = halten;
            zeigeImDialog(neu, lagen);
        },
        [this, vorher] {
            lege(vorher, [this](const Grundlage& g, const Stofflagen& l) { zeigeImDialog(g, l); });
        });
}

// The unit is the design's: the sheets count in it too, and the allowance goes with it as in
// the sheets' options.
void Stoffbedarfsaktionen::aendereEinheit(Masseinheit einheit) {
    Bogenwahl optionen = dokument_.entwurf().bogen;
    // Choosing the unit already set leaves the design untouched. A new one is stored at once,
    // without waiting for the layouts.
    if (optionen.einheit != einheit) {
        optionen.nahtzugabe = nahtzugabeFuerEinheit(optionen.nahtzugabe, einheit);
        optionen.einheit = einheit;
        dokument_.setzeBogenwahl(optionen);
    }
    if (gezeigt_) {
        Grundlage g = *gezeigt_;
        g.bogen = optionen;
        // Unit and seam allowance are among the compared inputs, so a new unit leads to new
        // layouts.
        lege(std::move(g),
             [this](const Grundlage& n, const Stofflagen& l) { zeigeImDialog(n, l); });
    }
}

// A change of the design while the dialog is open shows its figures anew, if the fields allow.
void Stoffbedarfsaktionen::frischeAuf() {
    if (dialog_ == nullptr || !dialog_->isVisible() || !gezeigt_) {
        return;
    }
    Grundlage g = *gezeigt_;
    // Only fabrics and colouring are taken from the design; measurements and choices stay as the
    // dialog last showed them.
    g.stoffe = dokument_.entwurf().stoffe;
    g.faerbung = dokument_.entwurf().faerbung;
    // Without this test the dialog would be raised and activated again by changes that alter
    // nothing in it.
    if (!g.gleich(*gezeigt_)) {
        lege(std::move(g),
             [this](const Grundlage& n, const Stofflagen& l) { zeigeImDialog(n, l); });
    }
}

void Stoffbedarfsaktionen::speichereZuschnittplan() {
    if (auto g = grundlage()) {
        speichere(*g);
    }
}

void Stoffbedarfsaktionen::speichere(const Grundlage& g) {
    // The file is asked for before the layouts are made, so cancelling here costs no run.
    const auto pfad = dialoge_->frageZuschnittplan(
        fenster_, dateistamm(dokument_) + QStringLiteral("-zuschnittplan.pdf"));
    if (!pfad) {
        return;
    }
    const QString datei = *pfad;
    // No fallback is given: after a refusal or a cancelled run nothing is written.
    lege(g, [this, datei](const Grundlage& grundlage, const Stofflagen& lagen) {
        schreibe(datei, grundlage, lagen);
    });
}

void Stoffbedarfsaktionen::schreibe(const QString& pfad, const Grundlage& g,
                                    const Stofflagen& lagen) {
    // The writer gets the name in the encoding of the file system; the report below keeps the path
    // as Qt holds it.
    const std::string name = QFile::encodeName(pfad).toStdString();
    const Stoffbedarf bedarf = rosette::stoffbedarf(lagen, g.wahl.einlaufzugabe, g.bogen.einheit);
    std::optional<Schreibfehler> fehler;
    QString umfang;
    // The ending decides, not the filter chosen in the dialog; whatever is not recognised as SVG
    // is written as PDF.
    if (planformatNachEndung(name) == Planformat::svg) {
        fehler = schreibeBlattSvg(schreiber_, name, zuschnittplanLeinwand(lagen, bedarf),
                                  "Zuschnittplan");
        // The size is read from the finished file, so only after a successful write. A PDF is told
        // by its number of sheets instead.
        umfang = fehler ? QString() : dateigroesse(pfad);
    } else {
        const std::vector<Blatt> seiten = zuschnittplanBlaetter(lagen, bedarf);
        fehler = schreibeBogenPdf(schreiber_, name, seiten);
        umfang = blaetter(seiten.size());
    }
    if (fehler) {
        fenster_.zeigeMeldung(fehler->meldung);
    } else {
        emit gespeichert(pfad, umfang);
    }
}

} // namespace rosette
