/*
 * Frames the template view with menus, a status bar and picture commands, and feeds it from the
 * design. The constructor builds the view first, since the picture commands, the menus and the
 * updates all reach it through flaeche_. A change of the inputs while the window is open, or
 * showing it, runs aktualisiere, which hands the view either the templates or the message that
 * says why there are none.
 */
#include "uebersichtsfenster.h"

#include "benannteaktion.h"
#include "kurzhilfe.h"

#include "bildaktionen.h"
#include "entwurfsdokument.h"
#include "form1.h"
#include "meldungsanzeige.h"
#include "rosette/rosette.h"
#include "statusleiste.h"
#include "uebersichtsflaeche.h"
#include "zeichnung/ausschnitt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace rosette {

namespace {

const QSize anfangsgroesse(960, 680);

// Only marked for translation here; tr looks it up when the constructor runs. The context has to
// stay the class's full name, or tr finds no translation.
constexpr const char* bedienung = QT_TRANSLATE_NOOP(
    "rosette::Uebersichtsfenster",
    "Mausrad: vergrößern und verkleinern · Ziehen: verschieben · Doppelklick: alles zeigen");

} // namespace

Uebersichtsfenster::Uebersichtsfenster(Form1& form, Meldungsanzeige& meldungen,
                                       Bilddialoge& dialoge, Dateischreiber& schreiber,
                                       QWidget* eltern)
    : QMainWindow(eltern, Qt::Window), dokument_(form.dokument()) {
    setObjectName(QStringLiteral("Schablonenuebersicht"));
    setWindowTitle(tr("Schablonenübersicht"));
    flaeche_ = new Uebersichtsflaeche(this);
    flaeche_->setFont(form.font());
    setCentralWidget(flaeche_);
    statusleiste_ = new Statusleiste(meldungen, this);
    setStatusBar(statusleiste_);
    statusleiste_->zeige(tr(bedienung));
    // The drawing and the picture's settings are passed as functions, so each call takes the zoom,
    // size and font the view has at that moment.
    bilder_ = bildaktionenMitStatusleiste(
        *this, *flaeche_, [this] { return flaeche_->zeichnung(); },
        [this] { return flaeche_->bildvorlage(); }, *statusleiste_, meldungen, dialoge, schreiber);
    // Needs bilder_ and flaeche_ set, as the menus take their actions from the one and connect to
    // the other at once.
    erzeugeMenues();
    folgeDenEingaben();
    resize(anfangsgroesse);
    setzeKurzhilfen(*this);
}

void Uebersichtsfenster::zeigeUndHoleNachVorn() {
    holeNachVorn(*this);
}

void Uebersichtsfenster::erzeugeMenues() {
    QMenu* bild = menuBar()->addMenu(tr("&Bild"));
    bild->addActions({bilder_->kopieren(), bilder_->alsPng(), bilder_->alsSvg()});
    bild->addSeparator();
    QAction* schliessen =
        benannteAktion(*this, tr("Schließen"), "aktSchliessen", QKeySequence::Close);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    bild->addAction(schliessen);

    QMenu* ansicht = menuBar()->addMenu(tr("&Ansicht"));
    QAction* alles = benannteAktion(*this, tr("Alles zeigen"), "aktAllesZeigen",
                                    QKeySequence(Qt::CTRL | Qt::Key_0));
    QAction* groesser =
        benannteAktion(*this, tr("Vergrößern"), "aktVergroessern", QKeySequence::ZoomIn);
    QAction* kleiner =
        benannteAktion(*this, tr("Verkleinern"), "aktVerkleinern", QKeySequence::ZoomOut);
    connect(alles, &QAction::triggered, flaeche_, &Uebersichtsflaeche::passeEin);
    connect(groesser, &QAction::triggered, this,
            [this] { flaeche_->zoomeInDerMitte(zoomJeRaste); });
    // The inverse factor, 1 / 1.25 = 0.8, so that a step out undoes a step in.
    connect(kleiner, &QAction::triggered, this,
            [this] { flaeche_->zoomeInDerMitte(1 / zoomJeRaste); });
    ansicht->addActions({alles, groesser, kleiner});
}

// Every change of the inputs redraws the overview while it is open; a closed one catches up
// when it is shown again.
void Uebersichtsfenster::folgeDenEingaben() {
    connect(&dokument_, &Entwurfsdokument::geaendert, this, [this](Entwurfsteile teile) {
        if (isVisible() && (teile & Entwurfsteil::eingaben)) {
            aktualisiere();
        }
    });
}

void Uebersichtsfenster::aktualisiere() {
    // get_if gives null unless the result holds an error, so gueltigeRosette is asked only when
    // there is none. Both branches fit the view anew, so a zoom or pan is lost with each update.
    if (const auto* fehler = std::get_if<Eingabefehler>(&dokument_.rosette())) {
        flaeche_->zeigeHinweis(QString::fromStdString(fehler->meldung).trimmed());
    } else {
        flaeche_->zeigeSchablonen(dokument_.gueltigeRosette()->schablonen);
    }
}

void Uebersichtsfenster::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    aktualisiere();
}

} // namespace rosette
