/*
 * Checks whether neighbouring fabrics differ enough in lightness and lists the pairs that don't in
 * a dock panel. One checkable action is the switch: toggling it sets the document's grey display,
 * shows or hides the panel and fills the list. A new threshold, or a change of the document while
 * grey is on, works the list out again from scratch.
 */
#include "helligkeitspruefung.h"

#include "entwurf/kontrast.h"
#include "entwurfsdokument.h"
#include "form1.h"
#include "rosette/wie_genaeht.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

namespace rosette {

namespace {

// Ten steps of L* tell two fabrics apart at a glance; closer ones blur from a few steps back.
constexpr int stufeStandard = 10;

QSpinBox* stufenfeld(QWidget& eltern) {
    auto* feld = new QSpinBox(&eltern);
    feld->setObjectName(QStringLiteral("spnHelligkeitsstufe"));
    feld->setToolTip(QStringLiteral("Nachbarn, deren Helligkeit (L*, 0 bis 100) weniger als so "
                                    "viel auseinanderliegt, werden genannt"));
    // Starts at 1 because a step of 0 would name no pair: no two values lie less than 0 apart. 100
    // is the full span of L*.
    feld->setRange(1, 100);
    feld->setValue(stufeStandard);
    return feld;
}

} // namespace

Helligkeitspruefung::Helligkeitspruefung(Form1& fenster, QWidget* eltern)
    : QDockWidget(tr("Helligkeit"), eltern), fenster_(fenster), dokument_(fenster.dokument()) {
    setObjectName(QStringLiteral("dockHelligkeit"));
    auto* innen = new QWidget(this);
    auto* spalte = new QVBoxLayout(innen);
    auto* form = new QFormLayout;
    stufe_ = stufenfeld(*innen);
    form->addRow(tr("Warnen unter (L*):"), stufe_);
    spalte->addLayout(form);
    zusammenfassung_ = new QLabel(innen);
    zusammenfassung_->setObjectName(QStringLiteral("lblKontrast"));
    zusammenfassung_->setWordWrap(true);
    spalte->addWidget(zusammenfassung_);
    liste_ = new QListWidget(innen);
    liste_->setObjectName(QStringLiteral("lstKontrastwarnungen"));
    liste_->setToolTip(QStringLiteral("Benachbarte Flächen verschiedener Stoffe, die sich in der "
                                      "Helligkeit kaum unterscheiden"));
    liste_->setMaximumHeight(140); // the window grows by the panel; a few lines will do
    spalte->addWidget(liste_);
    setWidget(innen);
    pruefen_ = new QAction(tr("Helligkeit prüfen"), this);
    pruefen_->setObjectName(QStringLiteral("aktHelligkeit"));
    pruefen_->setCheckable(true);
    // toggled, unlike triggered, also fires when code calls setChecked; closeEvent relies on that.
    connect(pruefen_, &QAction::toggled, this, &Helligkeitspruefung::schalte);
    // Connected once the default is set and the list and label exist, so building the panel runs
    // no check.
    connect(stufe_, &QSpinBox::valueChanged, this, &Helligkeitspruefung::aktualisiere);
    // The document's grey flag stands for "the check is on", so edits cost no check while it is
    // off.
    connect(&dokument_, &Entwurfsdokument::geaendert, this, [this] {
        if (dokument_.grau()) {
            aktualisiere();
        }
    });
    // A new QAction is unchecked, so the panel starts hidden to match it.
    hide();
}

// Closing the panel ends the check as the menu item does.
void Helligkeitspruefung::closeEvent(QCloseEvent* ereignis) {
    // Runs schalte(false) through toggled. Without it the panel would go while the grey display
    // stayed on and the menu item stayed checked.
    pruefen_->setChecked(false);
    QDockWidget::closeEvent(ereignis);
}

void Helligkeitspruefung::schalte(bool an) {
    dokument_.setzeGrau(an);
    setVisible(an);
    if (an) {
        aktualisiere();
    }
}

void Helligkeitspruefung::aktualisiere() {
    // Cleared before the rosette is tested, so that no warnings of an earlier design stay when
    // there is none to check.
    liste_->clear();
    const Rosette* rosette = dokument_.gueltigeRosette();
    if (rosette == nullptr) {
        zusammenfassung_->setText(tr("Keine Rosette zu prüfen."));
        return;
    }
    const Entwurf& e = dokument_.entwurf();
    const GrundrissWerte werte = inAnsicht(*rosette, e.ansicht).grundriss;
    const std::vector<Flaeche> flaechen = grundrissFlaechen(werte);
    const auto warnungen =
        kontrastwarnungen({werte, flaechen, e.stoffe, e.faerbung}, stufe_->value());
    for (const Kontrastwarnung& w : warnungen) {
        liste_->addItem(QString::fromStdString(warnungstext(w, e.stoffe)));
    }
    zusammenfassung_->setText(warnungen.empty()
                                  ? tr("Alle benachbarten Stoffe heben sich ab.")
                                  : tr("%1 Nachbarn zu ähnlich hell:").arg(warnungen.size()));
}

} // namespace rosette
