/*
 * Offers two actions that recolour the design after asking the user through the dialogs. Both take
 * the same path: ask, stop without a trace if there is no answer, copy the document's present
 * design state, replace the colouring in the copy and hand it back through gestalte() under a
 * name. The document itself is changed in that last call alone, so one action makes one step.
 */
#include "probefaerbung.h"

#include "entwurf/stofftausch.h"
#include "entwurfsdokument.h"
#include "form1.h"

#include <QAction>
#include <QRandomGenerator>

namespace rosette {

namespace {

QAction* befehl(QObject& eltern, const QString& text, const char* name) {
    auto* aktion = new QAction(text, &eltern);
    aktion->setObjectName(QString::fromLatin1(name));
    return aktion;
}

} // namespace

Probefaerbung::Probefaerbung(Form1& fenster, Probedialoge& dialoge)
    : QObject(&fenster), fenster_(fenster), dokument_(fenster.dokument()), dialoge_(&dialoge) {
    tauschen_ = befehl(*this, tr("Stoff tauschen …"), "aktStoffTauschen");
    zufaellig_ = befehl(*this, tr("Zufällig färben …"), "aktZufaelligFaerben");
    connect(tauschen_, &QAction::triggered, this, &Probefaerbung::tausche);
    connect(zufaellig_, &QAction::triggered, this, &Probefaerbung::faerbeZufaellig);
}

void Probefaerbung::tausche() {
    const auto paar = dialoge_->frageTausch(fenster_, dokument_.entwurf().stoffe);
    if (!paar) {
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    neu.faerbung = getauscht(neu.faerbung, paar->first, paar->second);
    dokument_.gestalte(tr("Stoff tauschen"), std::move(neu));
}

// Without a rosette there are no rings to draw for.
void Probefaerbung::faerbeZufaellig() {
    // Only the ring count is kept from this pointer; it is not used again once the dialog's event
    // loop has run.
    const Rosette* rosette = dokument_.gueltigeRosette();
    if (rosette == nullptr) {
        return;
    }
    const int ringe = rosette->teilung.ringe;
    const auto wahl = dialoge_->frageZufall(fenster_, dokument_.entwurf().stoffe, ringe);
    if (!wahl) {
        return;
    }
    Gestaltungsstand neu = dokument_.gestaltung();
    // A fresh 64-bit number goes in each time, so the same answers are not tied to one colouring.
    neu.faerbung =
        zufaelligGefaerbt(neu.faerbung, *wahl, ringe, QRandomGenerator::global()->generate64());
    dokument_.gestalte(tr("Zufällig färben"), std::move(neu));
}

} // namespace rosette
