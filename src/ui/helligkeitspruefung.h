#pragma once

#include <QDockWidget>

class QAction;
class QLabel;
class QListWidget;
class QSpinBox;

namespace rosette {

class Entwurfsdokument;
class Form1;

// "Ansicht" → "Helligkeit prüfen": while it is on, the plan and the 3D view show every fabric in
// the grey of its lightness, and this panel beside the plan lists the neighbouring faces of
// different fabrics whose lightness differs by less than the step the maker sets, in the plan
// as the window turns it.
class Helligkeitspruefung final : public QDockWidget {
    Q_OBJECT

public:
    Helligkeitspruefung(Form1& fenster, QWidget* eltern);

    // The menu's item, checked while the check is on.
    QAction* pruefen() const { return pruefen_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void schalte(bool an);
    void aktualisiere();

    Form1& fenster_;
    Entwurfsdokument& dokument_;
    QAction* pruefen_ = nullptr;
    QSpinBox* stufe_ = nullptr;
    QListWidget* liste_ = nullptr;
    QLabel* zusammenfassung_ = nullptr;
};

} // namespace rosette
