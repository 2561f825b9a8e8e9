#pragma once

#include "probedialoge.h"

#include <QObject>

class QAction;

namespace rosette {

class Entwurfsdokument;
class Form1;

// Trying fabrics out as a quilter auditions them: "Stoff tauschen" trades two fabrics' places,
// "Zufällig färben" draws the faces of a ring or of every ring from chosen fabrics. Each is one
// step of the design that "Rückgängig" takes back whole.
class Probefaerbung final : public QObject {
    Q_OBJECT

public:
    // Belongs to `fenster`, whose design it colours; `dialoge` must outlive it.
    Probefaerbung(Form1& fenster, Probedialoge& dialoge);

    QAction* tauschen() const { return tauschen_; }
    QAction* zufaellig() const { return zufaellig_; }
    // Asks `dialoge` from now on; for tests, which answer without a modal loop.
    void setzeDialoge(Probedialoge& dialoge) { dialoge_ = &dialoge; }

private:
    void tausche();
    void faerbeZufaellig();

    Form1& fenster_;
    Entwurfsdokument& dokument_;
    Probedialoge* dialoge_;
    QAction* tauschen_ = nullptr;
    QAction* zufaellig_ = nullptr;
};

} // namespace rosette
