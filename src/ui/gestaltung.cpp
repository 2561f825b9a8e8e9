/*
 * Turns clicks and pointer moves on the shown plan into named faces and undoable changes to the
 * design's colours and fabrics. Form1 announces a plan with grundrissGezeigt; faces and seam
 * numbers are then rebuilt, and ortBei looks points up in them. A click and a request from the
 * palette change the design in the same way: copy its Gestaltungsstand, alter the copy and hand it
 * to dokument_.gestalte under the step's name. The document's geaendert signal then refreshes
 * palette and window. When Form1 draws, it calls back through Grundrisszusatz to have the colours
 * added.
 */
#include "gestaltung.h"

#include "entwurf/flaechentext.h"
#include "entwurf/fuellen.h"
#include "entwurf/grundrissbild.h"
#include "entwurfsdialoge.h"
#include "entwurfsdokument.h"
#include "grundriss/grundriss_masse.h"
#include "rosette/grundriss_befehl.h"
#include "rosette/segmentnummern.h"
#include "stoffpalette.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QUndoStack>

namespace rosette {

namespace {

// The window's own line below the advice, in its bold: it tells that colouring works here.
constexpr const char* faerbehinweis = "Oder hier per Klick färben.";

Text hinweiszeile(float zeilenhoehe) {
    // The advice takes empfehlungszeilen lines from empfehlungOben down, so that many line heights
    // lead to the first free line. The height must be the one the surface draws with, or the two
    // texts overlap or drift apart.
    const Zeichenpunkt ort{empfehlungLinks, empfehlungOben + empfehlungszeilen * zeilenhoehe};
    return Text{ort, faerbehinweis, Schriftrolle::fensterFett, 0, Anker::obenLinks, 0, Farbe{}};
}

// "Rückgängig: Färben", as German programs name the step; Qt's own action would leave out the
// colon.
QAction* schrittaktion(QUndoStack& stapel, const QString& text, const char* name,
                       void (QUndoStack::*ausfuehren)(), void (QUndoStack::*moeglich)(bool),
                       void (QUndoStack::*benannt)(const QString&)) {
    auto* aktion = new QAction(text, &stapel);
    aktion->setObjectName(QString::fromLatin1(name));
    // The stack's signals tell changes only, so the state before the first step is set by hand.
    aktion->setEnabled(false);
    QObject::connect(aktion, &QAction::triggered, &stapel, ausfuehren);
    QObject::connect(&stapel, moeglich, aktion, &QAction::setEnabled);
    // The plain text is captured by value, so that it is still there once the stack has no step to
    // name and reports an empty one.
    QObject::connect(&stapel, benannt, aktion, [aktion, text](const QString& schritt) {
        aktion->setText(schritt.isEmpty() ? text : text + QStringLiteral(": ") + schritt);
    });
    return aktion;
}

Planpunkt imPlan(const GrundrissWerte& werte, QPointF punkt) {
    // Undoes the plan's shift and scaling: with a massstab of 2, a point 10 pixels right of
    // grundrissMitte lies 5 plan units right of the centre.
    return {(punkt.x() - grundrissMitte.x) / werte.massstab,
            (punkt.y() - grundrissMitte.y) / werte.massstab};
}

} // namespace

Gestaltung::Gestaltung(Form1& fenster, Stoffpalette& palette, Entwurfsdialoge& dialoge)
    : QObject(&fenster), fenster_(fenster), dokument_(fenster.dokument()), palette_(palette),
      dialoge_(dialoge) {
    QUndoStack& stapel = dokument_.stapel();
    rueckgaengig_ =
        schrittaktion(stapel, QStringLiteral("Rückgängig"), "aktRueckgaengig", &QUndoStack::undo,
                      &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged);
    rueckgaengig_->setShortcut(QKeySequence::Undo);
    wiederholen_ =
        schrittaktion(stapel, QStringLiteral("Wiederholen"), "aktWiederholen", &QUndoStack::redo,
                      &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged);
    // Form1::eventFilter knows the same two key pairs and lets them through once a field has no
    // typing to redo; a change here needs one there.
    wiederholen_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Filled by hand once, as geaendert reports later changes only.
    palette_.zeigeStoffe(dokument_.entwurf().stoffe);
    verbindePalette();
    folgeDemEntwurf();
    connect(&fenster_, &Form1::geklickt, this, &Gestaltung::klicke);
    connect(&fenster_, &Form1::bewegt, this, &Gestaltung::benenneBei);
    connect(&fenster_, &Form1::verlassen, this, [this] { sageHinweis({}); });
    connect(&fenster_, &Form1::grundrissGezeigt, this, &Gestaltung::zeigeFlaechen);
    connect(&fenster_, &Form1::grundrissVerschwunden, this, [this] { sageHinweis({}); });
    fenster_.setzeGrundrisszusatz(this);
}

void Gestaltung::verbindePalette() {
    connect(&palette_, &Stoffpalette::umbenennen, this, &Gestaltung::umbenenne);
    connect(&palette_, &Stoffpalette::umfaerben, this, &Gestaltung::faerbeUm);
    connect(&palette_, &Stoffpalette::hinzufuegen, this, &Gestaltung::fuegeStoffHinzu);
    connect(&palette_, &Stoffpalette::entfernen, this, &Gestaltung::entferne);
}

// A change of the rings' view needs no branch here: Form1 redraws the plan for it and emits
// grundrissGezeigt, which leads to zeigeFlaechen.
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
    // Form1 sets the shown plan before it emits grundrissGezeigt, so the pointer is not null here.
    // Faces and numbers must come from the same plan, as ortBei uses them together.
    const GrundrissWerte& werte = *fenster_.gezeigterGrundriss();
    flaechen_ = grundrissFlaechen(werte);
    nummern_.emplace(werte);
    sageHinweis({}); // the pointer may stand on another face now
    fenster_.update();
}

std::optional<Flaechenort> Gestaltung::ortBei(QPointF punkt) const {
    const GrundrissWerte* werte = fenster_.gezeigterGrundriss();
    // Faces and numbers stay behind when the plan vanishes, so the window is asked first whether
    // it still shows one.
    if (werte == nullptr || !nummern_) {
        return std::nullopt;
    }
    const Flaeche* flaeche = flaecheBei(flaechen_, *werte, imPlan(*werte, punkt));
    if (flaeche == nullptr) {
        return std::nullopt;
    }
    // The fill and the description both take this seam table number, not the face's own place in
    // the turned plan.
    return nummern_->nahtort(flaeche->ort());
}

void Gestaltung::benenneBei(QPointF punkt) {
    const auto ort = ortBei(punkt);
    sageHinweis(ort ? QString::fromStdString(flaechenbeschreibung(*ort)) : QString());
}

void Gestaltung::sageHinweis(const QString& text) {
    // Pointer moves arrive in quick succession; within one face the text stays the same and is not
    // sent again.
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
    sageHinweis(QString::fromStdString(flaechenbeschreibung(*ort)));
    // With neither eraser nor fabric chosen, the click has named the face but adds no step, and
    // the result is false although a face was hit.
    if (!palette_.radiert() && !palette_.stoff()) {
        return false;
    }
    // Form1::eventFilter leaves Ctrl+Z to a focused field as long as that has typing to undo.
    if (QWidget* fokus = QApplication::focusWidget(); qobject_cast<QLineEdit*>(fokus)) {
        fokus->clearFocus();
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    neu.faerbung = gefuellt(neu.faerbung, *ort, palette_.bereich(), palette_.stoff());
    dokument_.gestalte(palette_.radiert() ? QStringLiteral("Radieren") : QStringLiteral("Färben"),
                       std::move(neu));
    return true;
}

bool Gestaltung::hatStoff(int index) const {
    // Three fabrics allow 0 to 2; the handlers below ignore a request with another index.
    return index >= 0 && static_cast<std::size_t>(index) < dokument_.entwurf().stoffe.size();
}

void Gestaltung::umbenenne(int index, const QString& name) {
    if (!hatStoff(index)) {
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    neu.stoffe.at(static_cast<std::size_t>(index)).name = name.toStdString();
    dokument_.gestalte(QStringLiteral("Stoff umbenennen"), std::move(neu));
}

void Gestaltung::faerbeUm(int index) {
    if (!hatStoff(index)) {
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    Stoff& stoff = neu.stoffe.at(static_cast<std::size_t>(index));
    const auto farbe =
        dialoge_.frageFarbe(fenster_, QString::fromStdString(stoff.name), stoff.farbe);
    // Without an answer the altered copy is dropped, and no step reaches the undo stack.
    if (farbe) {
        stoff.farbe = *farbe;
        dokument_.gestalte(QStringLiteral("Stofffarbe ändern"), std::move(neu));
    }
}

void Gestaltung::fuegeStoffHinzu() {
    Gestaltungsstand neu = dokument_.gestaltung();
    const Farbe grau{0x9e, 0x9e, 0x9e}; // a new fabric's colour until the maker picks one
    // The name is formed from the list before the new fabric joins it.
    neu.stoffe.push_back({neuerStoffname(neu.stoffe), grau, std::nullopt});
    dokument_.gestalte(QStringLiteral("Stoff hinzufügen"), std::move(neu));
    // Must follow gestalte, since the design counts the new fabric only then: with four before,
    // the size is now 5 and index 4 is chosen.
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
    if (flaechen > 0 && !dialoge_.frageStoffEntfernen(fenster_, name, flaechen)) {
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    neu.stoffe.erase(neu.stoffe.begin() + index);
    // Erasing moves later fabrics down, so that after removing 1 the former 2 is 1. List and
    // colouring therefore change in one step, and one undo brings both back.
    neu.faerbung = ohneStoff(neu.faerbung, index);
    dokument_.gestalte(QStringLiteral("Stoff entfernen"), std::move(neu));
}

Zeichnung Gestaltung::mitZusatz(const Zeichnung& bild) const {
    Zeichnung mitHinweis = bild;
    // Added to a copy before colouring, so the line is part of the drawing that
    // gefaerbtesGrundrissbild receives.
    mitHinweis.inhalt.elemente.emplace_back(hinweiszeile(fenster_.aufzeichnung().zeilenhoehe()));
    const std::vector<Stoff> stoffe = dokument_.gezeigteStoffe();
    // Form1 calls mitZusatz and alsBild only while it shows a plan; without one this would
    // dereference null.
    const Planfaerbung plan{*fenster_.gezeigterGrundriss(), flaechen_, stoffe,
                            dokument_.entwurf().faerbung};
    return gefaerbtesGrundrissbild(mitHinweis, plan, fenster_.aufzeichnung().zeilenhoehe());
}

// An uncoloured plan's picture is the window's; a coloured one leaves the advice out.
Zeichnung Gestaltung::alsBild(const Zeichnung& bild) const {
    const Entwurf& e = dokument_.entwurf();
    if (ungefaerbt(e.faerbung)) {
        return mitZusatz(bild);
    }
    // Takes the design's own fabrics, where the window takes gezeigteStoffe, so a coloured picture
    // does not depend on how the window shows them at the moment.
    const Planfaerbung plan{*fenster_.gezeigterGrundriss(), flaechen_, e.stoffe, e.faerbung};
    return gefaerbtesBild(bild, plan, fenster_.aufzeichnung().zeilenhoehe());
}

} // namespace rosette
