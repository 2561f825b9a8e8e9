/*
 * Shows the design's plan in a second, freely sized window and turns clicks on it into colouring.
 * Changes arrive through the document's signal: new inputs or another ring view rebuild the
 * rosette and its face map in zeigeRosette(), which ends in male(), while colour changes go to
 * male() alone. In the other direction, the view reports points in plan coordinates, and the face
 * map finds the face to name in the status bar or to colour.
 */
#include "grundrissfenster.h"

#include "benannteaktion.h"

#include "bildaktionen.h"
#include "entwurf/flaechentext.h"
#include "entwurf/grundrissbild.h"
#include "entwurfsdokument.h"
#include "form1.h"
#include "gestaltung.h"
#include "grundrissflaeche.h"
#include "hauptfenster.h"
#include "helligkeitspruefung.h"
#include "kurzhilfe.h"
#include "probefaerbung.h"
#include "programmsprache.h"
#include "replay/schriftrollen.h"
#include "rosette/grundriss_nummern.h"
#include "rosette/wie_genaeht.h"
#include "statusleiste.h"
#include "stoffpalette.h"
#include "zeichnung/ausschnitt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace rosette {

namespace {

const QSize anfangsgroesse(1100, 760);

} // namespace

// The main window has to be fully built first: the numbers action is looked up in it by object
// name, and male() relies on finding it. In the body, the menus take their picture commands from
// bilder_, and the tool bar reuses the actions that erzeugeMenues() creates.
Grundrissfenster::Grundrissfenster(Hauptfenster& haupt, Meldungsanzeige& meldungen,
                                   Bilddialoge& dialoge, Dateischreiber& schreiber)
    : QMainWindow(&haupt, Qt::Window), dokument_(haupt.dokument()), gestaltung_(haupt.gestaltung()),
      nummern_(haupt.findChild<QAction*>(QStringLiteral("aktNummern"))) {
    setObjectName(QStringLiteral("GrundrissGross"));
    setWindowTitle(tr("Grundriss groß"));
    flaeche_ = new Grundrissflaeche(this);
    // male() measures text with this font and the view paints with it, so the extent used for
    // fitting matches what is drawn.
    flaeche_->setFont(haupt.form1().font());
    setCentralWidget(flaeche_);
    palette_ = new Stoffpalette(this);
    palette_->setObjectName(QStringLiteral("dckStoffeGross"));
    addDockWidget(Qt::RightDockWidgetArea, palette_);
    gestaltung_.verbindePalette(*palette_);
    statusleiste_ = new Statusleiste(meldungen, this);
    setStatusBar(statusleiste_);
    statusleiste_->zeige(tr("Klick: färben · Ziehen: verschieben · Mausrad: vergrößern und "
                            "verkleinern · Strg+0: alles zeigen"));
    bilder_ = bildaktionenMitStatusleiste(
        *this, *flaeche_, [this] { return flaeche_->zeichnung(); },
        [this] { return flaeche_->bildvorlage(); }, *statusleiste_, meldungen, dialoge, schreiber);
    erzeugeMenues(haupt);
    erzeugeWerkzeugleiste();
    verbindeFlaeche();
    folgeDemEntwurf();
    resize(anfangsgroesse);
    setzeKurzhilfen(*this);
}

void Grundrissfenster::zeigeUndHoleNachVorn() {
    holeNachVorn(*this);
}

// The colouring's own commands are the main window's, so that both windows undo one history.
void Grundrissfenster::erzeugeMenues(Hauptfenster& haupt) {
    QMenu* bild = menuBar()->addMenu(tr("&Bild"));
    bild->addActions({bilder_->kopieren(), bilder_->alsPng(), bilder_->alsSvg()});
    bild->addSeparator();
    QAction* schliessen =
        benannteAktion(*this, tr("Schließen"), "aktSchliessen", QKeySequence::Close);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    bild->addAction(schliessen);

    QMenu* bearbeiten = menuBar()->addMenu(tr("&Bearbeiten"));
    bearbeiten->addActions({gestaltung_.rueckgaengig(), gestaltung_.wiederholen()});
    bearbeiten->addSeparator();
    bearbeiten->addActions({haupt.probefaerbung().tauschen(), haupt.probefaerbung().zufaellig()});

    alles_ = benannteAktion(*this, tr("Alles zeigen"), "aktAllesZeigen",
                            QKeySequence(Qt::CTRL | Qt::Key_0));
    groesser_ = benannteAktion(*this, tr("Vergrößern"), "aktVergroessern", QKeySequence::ZoomIn);
    kleiner_ = benannteAktion(*this, tr("Verkleinern"), "aktVerkleinern", QKeySequence::ZoomOut);
    connect(alles_, &QAction::triggered, flaeche_, &Grundrissflaeche::passeEin);
    connect(groesser_, &QAction::triggered, this,
            [this] { flaeche_->zoomeInDerMitte(zoomJeRaste); });
    connect(kleiner_, &QAction::triggered, this,
            [this] { flaeche_->zoomeInDerMitte(1 / zoomJeRaste); });
    QMenu* ansicht = menuBar()->addMenu(tr("&Ansicht"));
    ansicht->addActions({alles_, groesser_, kleiner_});
    ansicht->addSeparator();
    ansicht->addAction(nummern_);
    ansicht->addAction(haupt.findChild<QAction*>(QStringLiteral("aktWieGenaeht")));
    ansicht->addAction(haupt.helligkeitspruefung().pruefen());
}

void Grundrissfenster::erzeugeWerkzeugleiste() {
    QToolBar* leiste = addToolBar(tr("Ansicht"));
    leiste->setObjectName(QStringLiteral("tlbGrundrissGross"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    leiste->addActions({alles_, groesser_, kleiner_});
}

void Grundrissfenster::verbindeFlaeche() {
    connect(flaeche_, &Grundrissflaeche::geklickt, this, &Grundrissfenster::klicke);
    connect(flaeche_, &Grundrissflaeche::bewegt, this, &Grundrissfenster::benenneBei);
    connect(flaeche_, &Grundrissflaeche::verlassen, this, [this] { sageHinweis({}); });
    // Numbers change neither the rosette nor its faces, so drawing again is enough. A hidden
    // window can skip it, because showEvent() draws with the action's state at that time.
    connect(nummern_, &QAction::toggled, this, [this] {
        if (isVisible()) {
            male();
        }
    });
}

// While the window is open it follows every change of the design it shows; a closed one
// catches up when it is shown again.
void Grundrissfenster::folgeDemEntwurf() {
    connect(&dokument_, &Entwurfsdokument::geaendert, this, [this](Entwurfsteile teile) {
        if (!isVisible()) {
            return;
        }
        // With inputs and colouring changed at once, this branch alone suffices: zeigeRosette()
        // ends in male(), which reads the colours afresh.
        if (teile & (Entwurfsteil::eingaben | Entwurfsteil::ansicht)) {
            zeigeRosette();
        } else if (teile & (Entwurfsteil::faerbung | Entwurfsteil::stoffe | Entwurfsteil::grau)) {
            male();
        }
    });
}

void Grundrissfenster::zeigeRosette() {
    if (const auto* fehler = std::get_if<Eingabefehler>(&dokument_.rosette())) {
        // Without the map, male() and klicke() return early and benenneBei() finds no face, so a
        // later colour change can't replace the message with a plan.
        gezeigt_.reset();
        karte_.reset();
        flaeche_->zeigeHinweis(QString::fromStdString(fehler->meldung).trimmed());
        return;
    }
    // The face map is built from the turned rosette, so that a click is matched against the rings
    // as they are drawn.
    gezeigt_ = inAnsicht(*dokument_.gueltigeRosette(), dokument_.entwurf().ansicht);
    karte_.emplace(gezeigt_->grundriss);
    male();
}

void Grundrissfenster::male() {
    // Testing the map covers gezeigt_ as well, since zeigeRosette() fills and clears both
    // together.
    if (!karte_) {
        return;
    }
    const std::vector<Stoff> stoffe = dokument_.gezeigteStoffe();
    const Planfaerbung plan{karte_->werte(), karte_->flaechen(), stoffe,
                            dokument_.entwurf().faerbung};
    Zeichnung bild = gefaerbterGrundriss(plan);
    if (nummern_->isChecked()) {
        fuegeHinzu(bild, grundrissnummern(*gezeigt_));
    }
    // Fitted, the ring names beside the plan stay in view too.
    const Rechteck umfang =
        rosette::umfang(bild, svgTextmesser(flaeche_->font())).value_or(Rechteck{0, 0, 1, 1});
    // The extent is measured before the drawing is moved away. A drawing without one gets a unit
    // rectangle, so the fit has sides that aren't zero.
    flaeche_->zeigePlan(std::move(bild), umfang);
}

void Grundrissfenster::benenneBei(QPointF fensterpunkt) {
    const auto ort = karte_ ? karte_->ortBei({fensterpunkt.x(), fensterpunkt.y()}) : std::nullopt;
    sageHinweis(ort ? QString::fromStdString(flaechenbeschreibung(*ort, programmsprache()))
                    : QString());
}

// Over the line of how the view is handled, for as long as the pointer names a face.
void Grundrissfenster::sageHinweis(const QString& text) {
    // The pointer reports every movement, so the status bar is touched just when the text changes,
    // not again for each pixel within one face.
    if (text == hinweis_) {
        return;
    }
    hinweis_ = text;
    if (text.isEmpty()) {
        statusleiste_->clearMessage();
    } else {
        statusleiste_->showMessage(text);
    }
}

void Grundrissfenster::klicke(QPointF fensterpunkt) {
    if (!karte_) {
        return;
    }
    // A click beside the plan finds no face and changes nothing. The redraw isn't requested here
    // but left to the document's change signal.
    if (const auto ort = karte_->ortBei({fensterpunkt.x(), fensterpunkt.y()})) {
        benenneBei(fensterpunkt);
        gestaltung_.faerbe(*ort);
    }
}

void Grundrissfenster::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    zeigeRosette();
}

} // namespace rosette
