/*
 * Keeps a pair of correction factors per paper and lets the user find them by measuring a printed
 * test square. Factors set in this run lie in a map that is asked before the settings, so they
 * also hold when there are no settings. The dialog works the other way round as well: it turns a
 * paper's known factors back into measures, and a change of paper or measure computes the result
 * anew. OK closes the dialog when that result is a pair of factors, not an error.
 */
#include "druckmassstab_einstellungen.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace rosette {

namespace {

// The paper's name is part of the key, so a changed name in `papiername` would no longer find the
// corrections stored before.
QString schluessel(Papierformat papier) {
    return QStringLiteral("Druckmassstab/") + QString::fromLatin1(papiername(papier));
}

// The lower limit of 0.01 keeps a measure above zero, as the factor comes from dividing by it. The
// field starts at the test square's nominal side in the chosen unit.
QDoubleSpinBox* messfeld(const char* name, Masseinheit einheit, QWidget* eltern) {
    auto* feld = new QDoubleSpinBox(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setDecimals(2);
    feld->setRange(0.01, 100);
    feld->setSingleStep(0.05);
    feld->setValue(inEinheit(pruefquadratSeite(einheit), einheit));
    return feld;
}

} // namespace

// Asks the map of this run first, then the settings. A stored text that cannot be read as factors,
// or whose factors fail the check, is passed over, and a default Druckmassstab is returned as for
// a paper without an entry.
Druckmassstab Druckmassstaebe::fuer(Papierformat papier) const {
    if (const auto gefunden = lauf_.find(papier); gefunden != lauf_.end()) {
        return gefunden->second;
    }
    if (einstellungen_ != nullptr) {
        const auto m =
            leseMassstab(einstellungen_->value(schluessel(papier)).toString().toStdString());
        if (m && !pruefeMassstab(*m)) {
            return *m;
        }
    }
    return {};
}

// Replaces what was set for this paper before. The map is written even with settings at hand, and
// `fuer` answers from it from then on.
void Druckmassstaebe::setze(Papierformat papier, const Druckmassstab& massstab) {
    lauf_[papier] = massstab;
    if (einstellungen_ != nullptr) {
        einstellungen_->setValue(schluessel(papier),
                                 QString::fromStdString(massstabText(massstab)));
    }
}

Druckmassstabdialog::Druckmassstabdialog(Papierformat papier, const Druckmassstaebe& bisher,
                                         Masseinheit einheit, QWidget* parent)
    : QDialog(parent), bisher_(bisher), einheit_(einheit) {
    setObjectName(QStringLiteral("dlgDruckmassstab"));
    setWindowTitle(tr("Druckmaßstab"));
    papier_ = new QComboBox(this);
    papier_->setObjectName(QStringLiteral("cboPapier"));
    // The entries must stand in the order of `papierformate`, because `papier()` uses the index of
    // the box as an index into that array.
    for (const Papierformat p : papierformate) {
        papier_->addItem(QString::fromLatin1(papiername(p)));
    }
    papier_->setCurrentText(QString::fromLatin1(papiername(papier)));
    const QString zeichen = QString::fromLatin1(einheitszeichen(einheit)).trimmed();
    papier_->setToolTip(tr("Das Papier, für das der Drucker korrigiert wird"));
    waagerecht_ = messfeld("spnWaagerecht", einheit, this);
    senkrecht_ = messfeld("spnSenkrecht", einheit, this);
    waagerecht_->setToolTip(tr("Wie breit das Prüfquadrat auf einem Druck ohne Korrektur ist"));
    senkrecht_->setToolTip(tr("Wie hoch das Prüfquadrat auf einem Druck ohne Korrektur ist"));
    faktor_ = new QLabel(this);
    faktor_->setObjectName(QStringLiteral("lblFaktor"));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(tr("Prüfquadrat gemessen: waagerecht"), this));
    zeile->addWidget(waagerecht_);
    zeile->addWidget(new QLabel(zeichen + tr(", senkrecht"), this));
    zeile->addWidget(senkrecht_);
    zeile->addWidget(new QLabel(zeichen, this));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* zurueck = knoepfe->addButton(tr("Ohne Korrektur"), QDialogButtonBox::ResetRole);
    zurueck->setObjectName(QStringLiteral("cmdOhneKorrektur"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(tr("Papier:"), this));
    spalte->addWidget(papier_);
    spalte->addLayout(zeile);
    spalte->addWidget(faktor_);
    spalte->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The reset role does not close the dialog: the button just puts both measures back to the
    // nominal side, and the user still confirms with OK.
    connect(zurueck, &QPushButton::clicked, this, [this] {
        waagerecht_->setValue(inEinheit(pruefquadratSeite(einheit_), einheit_));
        senkrecht_->setValue(waagerecht_->value());
    });
    // Connected after all the widgets exist, since the slots read both fields and write the label.
    // The paper chosen above has therefore triggered nothing yet, and the call below fills in its
    // measures.
    connect(papier_, &QComboBox::currentIndexChanged, this, &Druckmassstabdialog::zeigeBisherigen);
    connect(waagerecht_, &QDoubleSpinBox::valueChanged, this, &Druckmassstabdialog::zeigeErgebnis);
    connect(senkrecht_, &QDoubleSpinBox::valueChanged, this, &Druckmassstabdialog::zeigeErgebnis);
    zeigeBisherigen();
}

Papierformat Druckmassstabdialog::papier() const {
    // A combo box without a choice reports the index -1, which is raised to 0 and so means the
    // first paper.
    return papierformate[std::max(0, papier_->currentIndex())];
}

Massstabergebnis Druckmassstabdialog::ergebnis() const {
    return massstabAusMessung(waagerecht_->value(), senkrecht_->value(), einheit_);
}

// The measures that give the paper's factor so far, as they would have been measured.
void Druckmassstabdialog::zeigeBisherigen() {
    // Measure and factor are inverse to each other: for a nominal side of 10 and a factor of 1.02
    // the field gets 10 / 1.02 = 9.8039 and, with its two decimals, shows 9.80. The factor
    // computed from that is 10 / 9.80 = 1.0204, so reading it back can shift it slightly.
    const Druckmassstab m = bisher_.fuer(papier());
    const double soll = inEinheit(pruefquadratSeite(einheit_), einheit_);
    waagerecht_->setValue(soll / m.waagerecht);
    senkrecht_->setValue(soll / m.senkrecht);
    // A spin box signals nothing when it is given the value it already has, so the label is
    // refreshed here in any case.
    zeigeErgebnis();
}

void Druckmassstabdialog::zeigeErgebnis() {
    const Massstabergebnis e = ergebnis();
    if (const auto* m = std::get_if<Druckmassstab>(&e)) {
        faktor_->setText(tr("Korrektur: waagerecht × %1, senkrecht × %2")
                             .arg(m->waagerecht, 0, 'f', 4)
                             .arg(m->senkrecht, 0, 'f', 4));
    } else {
        faktor_->setText(QString::fromStdString(std::get<Bogenfehler>(e).meldung) +
                         QStringLiteral("."));
    }
}

// The OK button reaches this override, as `QDialog::accept` is virtual. With measures that give no
// factors the dialog stays open, and the label already tells the reason.
void Druckmassstabdialog::accept() {
    if (std::holds_alternative<Druckmassstab>(ergebnis())) {
        QDialog::accept();
    }
}

} // namespace rosette
