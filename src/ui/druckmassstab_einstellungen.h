#pragma once

#include "bogen/druckmassstab.h"
#include "bogenwahl/masseinheit.h"
#include "bogenwahl/seite.h"

#include <QDialog>

#include <map>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSettings;

namespace rosette {

// The printer's correction per paper, kept in the program's settings (none: for this run only),
// as it belongs to the printer and not to a design.
class Druckmassstaebe {
public:
    explicit Druckmassstaebe(QSettings* einstellungen) : einstellungen_(einstellungen) {}
    Druckmassstab fuer(Papierformat papier) const;
    void setze(Papierformat papier, const Druckmassstab& massstab);

private:
    QSettings* einstellungen_;
    std::map<Papierformat, Druckmassstab> lauf_;
};

// "Prüfquadrat gemessen: waagerecht … cm, senkrecht … cm" for one paper: the factor follows
// from the measured test square of a print made without correction.
class Druckmassstabdialog final : public QDialog {
    Q_OBJECT

public:
    Druckmassstabdialog(Papierformat papier, const Druckmassstaebe& bisher, Masseinheit einheit,
                        QWidget* parent = nullptr);

    Papierformat papier() const;
    // The factors from the measures typed, or why they cannot be taken.
    Massstabergebnis ergebnis() const;

private:
    void zeigeBisherigen();
    void zeigeErgebnis();
    void accept() override;

    const Druckmassstaebe& bisher_;
    Masseinheit einheit_;
    QComboBox* papier_ = nullptr;
    QDoubleSpinBox* waagerecht_ = nullptr;
    QDoubleSpinBox* senkrecht_ = nullptr;
    QLabel* faktor_ = nullptr;
};

} // namespace rosette
