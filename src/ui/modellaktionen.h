#pragma once

#include "files/dateischreiber.h"
#include "modelldialoge.h"

#include <QObject>

#include <optional>

class QAction;

namespace rosette {

class Entwurfsdokument;
class Form1;
struct Flaechenstoffe;
struct Rosette;

// The design's fabrics on the rosette's model, as the 3D view shows them and the model file
// keeps them.
Flaechenstoffe stoffeDesEntwurfs(const Rosette& rosette, const Entwurfsdokument& dokument);

// "3D-Modell als OBJ speichern …": the sewn rosette of the window's design as it stands, in
// its fabrics, as a Wavefront OBJ file with its material file beside it. It refuses the
// fields as "Schablonen" does and writes nothing else.
class Modellaktionen final : public QObject {
    Q_OBJECT

public:
    // The action belongs to `fenster`; `dialoge` and `schreiber` must outlive it.
    Modellaktionen(Form1& fenster, Modelldialoge& dialoge, Dateischreiber& schreiber);

    QAction* alsObj() const { return alsObj_; }
    void speichereAlsObj();
    // Asks through `dialoge` from now on; it must outlive the action.
    void setzeDialoge(Modelldialoge& dialoge) { dialoge_ = &dialoge; }

signals:
    // After both files were written: the model file's path, and its size with the name of
    // its material file.
    void gespeichert(const QString& pfad, const QString& umfang);

private:
    QWidget& dialogfenster() const;

    Form1& fenster_;
    Modelldialoge* dialoge_;
    Dateischreiber& schreiber_;
    QAction* alsObj_ = nullptr;
};

} // namespace rosette
