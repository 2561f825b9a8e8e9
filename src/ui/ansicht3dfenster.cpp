/*
 * Builds the 3D window and keeps its view in step with the design document. A relevant change
 * leads to aktualisiere, which either shows the input error as a hint or gives the rosette, its
 * fabrics and the display choices to the model calculation. The finished scene comes back through
 * a callback into the view. The toolbar reuses the actions the menus have created, so a button and
 * its menu entry share one state.
 */
#include "ansicht3dfenster.h"

#include "benannteaktion.h"
#include "kurzhilfe.h"

#include "ansicht3dflaeche.h"
#include "bildaktionen.h"
#include "entwurfsdokument.h"
#include "form1.h"
#include "meldungsanzeige.h"
#include "modell3d/entwurfsstoffe.h"
#include "modellaktionen.h"
#include "modellrechnung.h"
#include "rosette/rosette.h"
#include "statusleiste.h"
#include "zeichnung/ausschnitt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace rosette {

namespace {

const QSize anfangsgroesse(900, 680);

// The macro just marks the text for translation; tr() looks it up in the constructor. The context
// named here must stay the full class name, or tr() would not find the translation.
constexpr const char* bedienung = QT_TRANSLATE_NOOP(
    "rosette::Ansicht3dFenster", "Ziehen: drehen und neigen · mit der rechten Taste: verschieben · "
                                 "Mausrad: vergrößern und verkleinern · Doppelklick: Startansicht");

} // namespace

// With Qt::Window it is a top-level window even when it has a parent, which still deletes it.
Ansicht3dFenster::Ansicht3dFenster(Form1& form, Modellaktionen& modell, Meldungsanzeige& meldungen,
                                   Bilddialoge& dialoge, Dateischreiber& schreiber, QWidget* eltern)
    : QMainWindow(eltern, Qt::Window), dokument_(form.dokument()) {
    setObjectName(QStringLiteral("Ansicht3d"));
    setWindowTitle(tr("3D-Ansicht"));
    flaeche_ = new Ansicht3dFlaeche(this);
    flaeche_->setFont(form.font());
    setCentralWidget(flaeche_);
    rechnung_ = new Modellrechnung(
        this, [this](Ansichtsszene szene) { flaeche_->zeigeSzene(std::move(szene)); });
    statusleiste_ = new Statusleiste(meldungen, this);
    setStatusBar(statusleiste_);
    statusleiste_->zeige(tr(bedienung));
    // The order counts from here: the picture actions need view and status bar, the Bild menu
    // needs the picture actions, and the toolbar needs the actions made with the menus.
    erzeugeBildaktionen(meldungen, dialoge, schreiber);
    erzeugeMenues(modell);
    erzeugeWerkzeugleiste();
    connect(&modell, &Modellaktionen::gespeichert, statusleiste_, &Statusleiste::dateiGespeichert);
    folgeDerRosette();
    resize(anfangsgroesse);
    setzeKurzhilfen(*this);
}

void Ansicht3dFenster::zeigeUndHoleNachVorn() {
    holeNachVorn(*this);
}

void Ansicht3dFenster::erzeugeBildaktionen(Meldungsanzeige& meldungen, Bilddialoge& dialoge,
                                           Dateischreiber& schreiber) {
    // Both lambdas ask the view at the moment they are called, so a picture takes the camera and
    // size of that moment, not those at construction.
    bilder_ = bildaktionenMitStatusleiste(
        *this, *flaeche_, [this] { return flaeche_->zeichnung(); },
        [this] { return flaeche_->bildvorlage(); }, *statusleiste_, meldungen, dialoge, schreiber);
}

void Ansicht3dFenster::erzeugeMenues(Modellaktionen& modell) {
    QMenu* bild = menuBar()->addMenu(tr("&Bild"));
    bild->addActions({bilder_->kopieren(), bilder_->alsPng(), bilder_->alsSvg()});
    bild->addSeparator();
    bild->addAction(modell.alsObj());
    bild->addSeparator();
    QAction* schliessen =
        benannteAktion(*this, tr("Schließen"), "aktSchliessen", QKeySequence::Close);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    bild->addAction(schliessen);

    startansicht_ = benannteAktion(*this, tr("Startansicht"), "aktStartansicht",
                                   QKeySequence(Qt::CTRL | Qt::Key_0));
    groesser_ = benannteAktion(*this, tr("Vergrößern"), "aktVergroessern", QKeySequence::ZoomIn);
    kleiner_ = benannteAktion(*this, tr("Verkleinern"), "aktVerkleinern", QKeySequence::ZoomOut);
    connect(startansicht_, &QAction::triggered, flaeche_, &Ansicht3dFlaeche::zeigeStartansicht);
    connect(groesser_, &QAction::triggered, this,
            [this] { flaeche_->zoomeInDerMitte(zoomJeRaste); });
    // The reciprocal factor, so that a step out cancels a step in.
    connect(kleiner_, &QAction::triggered, this,
            [this] { flaeche_->zoomeInDerMitte(1 / zoomJeRaste); });
    dehnung_ = benannteAktion(*this, tr("Dehnung zeigen"), "aktDehnungZeigen",
                              QKeySequence(Qt::CTRL | Qt::Key_D));
    dehnung_->setCheckable(true);
    // toggled also fires when code changes the check mark, so the view follows then as well.
    connect(dehnung_, &QAction::toggled, this, &Ansicht3dFenster::aktualisiere);
    QMenu* ansicht = menuBar()->addMenu(tr("&Ansicht"));
    ansicht->addActions({startansicht_, groesser_, kleiner_});
    ansicht->addSeparator();
    ansicht->addAction(dehnung_);
}

// The start view's button above the view, where it is found without the menu.
void Ansicht3dFenster::erzeugeWerkzeugleiste() {
    QToolBar* leiste = addToolBar(tr("Ansicht"));
    leiste->setObjectName(QStringLiteral("tlbAnsicht3d"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    leiste->addActions({startansicht_, groesser_, kleiner_});
    leiste->addSeparator();
    leiste->addAction(dehnung_);
}

// Every change of the inputs, the palette or the colouring redraws the view while it is open,
// and of the sheets' choices, whose unit the finished size is told in; a closed one catches up
// when it is shown again.
void Ansicht3dFenster::folgeDerRosette() {
    const Entwurfsteile gezeigt = Entwurfsteil::eingaben | Entwurfsteil::stoffe |
                                  Entwurfsteil::faerbung | Entwurfsteil::grau | Entwurfsteil::bogen;
    // One shared bit is enough: a change of the colouring together with a part not listed still
    // redraws. With `this` as context the connection ends with the window.
    connect(&dokument_, &Entwurfsdokument::geaendert, this, [this, gezeigt](Entwurfsteile teile) {
        if (isVisible() && (teile & gezeigt)) {
            aktualisiere();
        }
    });
}

void Ansicht3dFenster::aktualisiere() {
    if (const auto* fehler = std::get_if<Eingabefehler>(&dokument_.rosette())) {
        // The pending calculation is dropped before the hint is set, because a scene that arrived
        // afterwards would clear the hint again.
        rechnung_->verwirf();
        flaeche_->zeigeHinweis(QString::fromStdString(fehler->meldung).trimmed());
        return;
    }
    // Reached only when rosette() held no error, which the dereference relies on.
    const Rosette& rosette = *dokument_.gueltigeRosette();
    const Flaechenstoffe stoffe =
        flaechenstoffe(rosette, dokument_.gezeigteStoffe(), dokument_.entwurf().faerbung);
    // The check mark is read here rather than taken from the signal, so a recalculation after a
    // change of the inputs or on showing the window uses the current choice too.
    rechnung_->rechne({rosette, stoffe, dehnung_->isChecked(), dokument_.entwurf().bogen.einheit});
}

bool Ansicht3dFenster::rechnet() const {
    return rechnung_->rechnet();
}

// Recalculates without asking what has changed, since changes made while the window was hidden are
// not remembered anywhere.
void Ansicht3dFenster::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    aktualisiere();
}

} // namespace rosette
