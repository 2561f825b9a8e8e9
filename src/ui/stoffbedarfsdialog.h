#pragma once

#include "stoffbedarf/bedarf.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace rosette {
class Zahlenfeld;
}

namespace rosette {

// The window's "Stoffbedarf": per fabric its width (to change), its pieces, the length of its
// cutting layout, the length to buy and the waste, and their total, in the design's unit (in
// inches the widths are offered as shops sell them, the lengths to buy in yards); below, the
// shrinkage allowance, whether the pieces keep their grainline, the unit, and the button that
// saves the layouts.
// It only shows and tells; Stoffbedarfsaktionen computes.
class Stoffbedarfsdialog final : public QDialog {
    Q_OBJECT

public:
    explicit Stoffbedarfsdialog(QWidget* eltern);

    // The table anew, and what the layouts assumed; the controls take the choices shown.
    void zeige(const Stoffbedarf& bedarf, const QString& titel, const QString& annahmen,
               const Stoffbedarfswahl& wahl);
    QTableWidget& tabelle() const { return *tabelle_; }

signals:
    // The maker typed another width for the fabric in that line of the table.
    void breiteGeaendert(int zeile, double breite);
    void einlaufGeaendert(double prozent);
    void fadenlaufGeaendert(bool halten);
    // The maker chose to count in this unit; the design keeps it.
    void einheitGeaendert(Masseinheit einheit);
    void planSpeichern();

private:
    void erzeugeSteuerelemente();
    void fuelleZeile(int zeile, const Stoffzeile& stoff, bool summe);
    void setzeBreitenfeld(int zeile, double breite);
    void setzeZollbreite(int zeile, double breite);
    void zollbreiteGetippt(int zeile, QComboBox& feld, double bisher);

    QLabel* titel_ = nullptr;
    QLabel* annahmen_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
    Zahlenfeld* einlauf_ = nullptr;
    QCheckBox* fadenlauf_ = nullptr;
    QComboBox* einheit_ = nullptr;
    QPushButton* speichern_ = nullptr;
    Masseinheit gezeigteEinheit_ = Masseinheit::zentimeter;
};

} // namespace rosette
