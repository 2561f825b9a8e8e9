#pragma once

#include "bilddialoge.h"
#include "output/dateischreiber.h"

#include <QObject>

class QAction;
class QEvent;
class QLineEdit;

namespace rosette {

class Form1;

// The three commands that take the surface's current drawing out of the window: onto the
// clipboard, into a PNG, into an SVG. They paint the window's recording; none re-computes it.
class Bildaktionen final : public QObject {
    Q_OBJECT

public:
    // The actions belong to `fenster`; `dialoge` and `schreiber` must outlive them.
    Bildaktionen(Form1& fenster, Bilddialoge& dialoge, Dateischreiber& schreiber);

    QAction* kopieren() const { return kopieren_; }
    QAction* alsPng() const { return alsPng_; }
    QAction* alsSvg() const { return alsSvg_; }

    void kopiereBild();
    void speichereAlsPng();
    void speichereAlsSvg();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QAction* erzeugeAktion(const QString& text, void (Bildaktionen::*ausfuehren)());
    void lassFelderKopieren();
    Bildvorlage vorlage() const;
    void speichere(Bildformat format, Bildgroesse groesse);

    Form1& fenster_;
    Bilddialoge& dialoge_;
    Dateischreiber& schreiber_;
    QAction* kopieren_ = nullptr;
    QAction* alsPng_ = nullptr;
    QAction* alsSvg_ = nullptr;
};

} // namespace rosette
