/*
 * Saves the sewn rosette as a 3D model when its action is triggered. The steps run in a fixed
 * order: check the fields, ask for the file, build and write the model, then announce it by
 * signal. Refused fields, a cancelled dialog or a failed write each end the command before the
 * signal.
 */
#include "modellaktionen.h"

#include "entwurfsdokument.h"
#include "form1.h"
#include "modell3d/entwurfsstoffe.h"
#include "modell3d/faerbung.h"
#include "modell3d/modelldatei.h"
#include "statusleiste.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>

namespace rosette {

Flaechenstoffe stoffeDesEntwurfs(const Rosette& rosette, const Entwurfsdokument& dokument) {
    return flaechenstoffe(rosette, dokument.entwurf().stoffe, dokument.entwurf().faerbung);
}

Modellaktionen::Modellaktionen(Form1& fenster, Modelldialoge& dialoge, Dateischreiber& schreiber)
    : QObject(&fenster), fenster_(fenster), dialoge_(&dialoge), schreiber_(schreiber) {
    alsObj_ = new QAction(tr("3D-Modell als OBJ speichern …"), this);
    alsObj_->setObjectName(QStringLiteral("aktModellObj"));
    connect(alsObj_, &QAction::triggered, this, &Modellaktionen::speichereAlsObj);
}

// The dialog stands over the window the command was given in: the main window or the 3D view.
QWidget& Modellaktionen::dialogfenster() const {
    QWidget* aktiv = QApplication::activeWindow();
    // No window is active while the user works in another program; the main window then stands in.
    return aktiv != nullptr ? *aktiv : *fenster_.window();
}

void Modellaktionen::speichereAlsObj() {
    const auto rosette = fenster_.gepruefteRosette(); // before the dialog, not after it
    // No rosette means no dialog and no file, so the one test below covers both refusal and
    // cancelling, and *rosette is valid after it.
    const auto gewaehlt = rosette ? dialoge_->frageObjDatei(dialogfenster()) : std::nullopt;
    if (!gewaehlt) {
        return;
    }
    const Modelldateien dateien =
        modelldateien(QFile::encodeName(*gewaehlt).toStdString(), baueModell(*rosette),
                      stoffeDesEntwurfs(*rosette, fenster_.dokument()));
    if (const auto fehler = speichereModell(schreiber_, dateien)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return;
    }
    // An empty path means there is no separate material file to name, so only the size is
    // reported.
    if (dateien.mtlPfad.empty()) {
        emit gespeichert(*gewaehlt, dateigroesse(*gewaehlt));
        return;
    }
    const QString mtl = QFile::decodeName(QByteArray::fromStdString(dateien.mtlPfad));
    emit gespeichert(
        *gewaehlt,
        tr("%1, die Stoffe in %2").arg(dateigroesse(*gewaehlt), QFileInfo(mtl).fileName()));
}

} // namespace rosette
