#include "modellaktionen.h"

#include "form1.h"
#include "gestaltung.h"
#include "modell3d/entwurfsstoffe.h"
#include "modell3d/faerbung.h"
#include "modell3d/modelldatei.h"
#include "statusleiste.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>

namespace rosette {

Flaechenstoffe stoffeDerGestaltung(const Rosette& rosette, const Gestaltung& gestaltung) {
    const Gestaltung::Zustand& zustand = gestaltung.zustand();
    return flaechenstoffe(rosette, zustand.stoffe, zustand.faerbung);
}

Modellaktionen::Modellaktionen(Form1& fenster, const Gestaltung& gestaltung, Modelldialoge& dialoge,
                               Dateischreiber& schreiber)
    : QObject(&fenster), fenster_(fenster), gestaltung_(gestaltung), dialoge_(&dialoge),
      schreiber_(schreiber) {
    alsObj_ = new QAction(QStringLiteral("3D-Modell als OBJ speichern …"), this);
    alsObj_->setObjectName(QStringLiteral("aktModellObj"));
    connect(alsObj_, &QAction::triggered, this, &Modellaktionen::speichereAlsObj);
}

// Checked before the dialog, so that nobody chooses a file only to be refused.
std::optional<Rosette> Modellaktionen::pruefeFelder() {
    Rosettenergebnis eingabe = rosetteAus(fenster_.feldtexte());
    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe)) {
        fenster_.zeigeAblehnung(*fehler);
        return std::nullopt;
    }
    return std::move(std::get<Rosette>(eingabe));
}

// The dialog stands over the window the command was given in: the main window or the 3D view.
QWidget& Modellaktionen::dialogfenster() const {
    QWidget* aktiv = QApplication::activeWindow();
    return aktiv != nullptr ? *aktiv : *fenster_.window();
}

void Modellaktionen::speichereAlsObj() {
    const auto rosette = pruefeFelder();
    const auto gewaehlt = rosette ? dialoge_->frageObjDatei(dialogfenster()) : std::nullopt;
    if (!gewaehlt) {
        return;
    }
    const Modelldateien dateien =
        modelldateien(QFile::encodeName(*gewaehlt).toStdString(), baueModell(*rosette),
                      stoffeDerGestaltung(*rosette, gestaltung_));
    if (const auto fehler = speichereModell(schreiber_, dateien)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return;
    }
    if (dateien.mtlPfad.empty()) {
        emit gespeichert(*gewaehlt, dateigroesse(*gewaehlt));
        return;
    }
    const QString mtl = QFile::decodeName(QByteArray::fromStdString(dateien.mtlPfad));
    emit gespeichert(*gewaehlt, QStringLiteral("%1, die Stoffe in %2")
                                    .arg(dateigroesse(*gewaehlt), QFileInfo(mtl).fileName()));
}

} // namespace rosette
