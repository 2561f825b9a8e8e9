#include "ansicht3dfenster.h"
#include "kurzhilfe.h"

#include "ansicht3dflaeche.h"
#include "bildaktionen.h"
#include "form1.h"
#include "gestaltung.h"
#include "meldungsanzeige.h"
#include "modellaktionen.h"
#include "rosette/rosette.h"
#include "statusleiste.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace rosette {

namespace {

constexpr double tastenzoom = 1.25;
const QSize anfangsgroesse(900, 680);

const QString bedienung =
    QStringLiteral("Ziehen: drehen und neigen · Mausrad: vergrößern und verkleinern · "
                   "Doppelklick: Startansicht");

} // namespace

Ansicht3dFenster::Ansicht3dFenster(Form1& form, const Gestaltung& gestaltung,
                                   Modellaktionen& modell, Meldungsanzeige& meldungen,
                                   Bilddialoge& dialoge, Dateischreiber& schreiber, QWidget* eltern)
    : QMainWindow(eltern, Qt::Window), form_(form), gestaltung_(gestaltung) {
    setObjectName(QStringLiteral("Ansicht3d"));
    setWindowTitle(QStringLiteral("3D-Ansicht"));
    flaeche_ = new Ansicht3dFlaeche(this);
    flaeche_->setFont(form.font());
    setCentralWidget(flaeche_);
    statusleiste_ = new Statusleiste(meldungen, this);
    setStatusBar(statusleiste_);
    statusleiste_->zeige(bedienung);
    erzeugeBildaktionen(meldungen, dialoge, schreiber);
    erzeugeMenues(modell);
    erzeugeWerkzeugleiste();
    connect(&modell, &Modellaktionen::gespeichert, statusleiste_, &Statusleiste::dateiGespeichert);
    folgeDerRosette();
    resize(anfangsgroesse);
    setzeKurzhilfen(*this);
}

void Ansicht3dFenster::zeigeUndHoleNachVorn() {
    show();
    raise();
    activateWindow();
}

void Ansicht3dFenster::erzeugeBildaktionen(Meldungsanzeige& meldungen, Bilddialoge& dialoge,
                                           Dateischreiber& schreiber) {
    bilder_ = bildaktionenMitStatusleiste(
        *this, *flaeche_, [this] { return flaeche_->zeichnung(); },
        [this] { return flaeche_->bildvorlage(); }, *statusleiste_, meldungen, dialoge, schreiber);
}

QAction* Ansicht3dFenster::aktion(const QString& text, const char* name,
                                  const QKeySequence& taste) {
    auto* a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(taste);
    return a;
}

void Ansicht3dFenster::erzeugeMenues(Modellaktionen& modell) {
    QMenu* bild = menuBar()->addMenu(QStringLiteral("&Bild"));
    bild->addActions({bilder_->kopieren(), bilder_->alsPng(), bilder_->alsSvg()});
    bild->addSeparator();
    bild->addAction(modell.alsObj());
    bild->addSeparator();
    QAction* schliessen = aktion(QStringLiteral("Schließen"), "aktSchliessen", QKeySequence::Close);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    bild->addAction(schliessen);

    startansicht_ = aktion(QStringLiteral("Startansicht"), "aktStartansicht",
                           QKeySequence(Qt::CTRL | Qt::Key_0));
    groesser_ = aktion(QStringLiteral("Vergrößern"), "aktVergroessern", QKeySequence::ZoomIn);
    kleiner_ = aktion(QStringLiteral("Verkleinern"), "aktVerkleinern", QKeySequence::ZoomOut);
    connect(startansicht_, &QAction::triggered, flaeche_, &Ansicht3dFlaeche::zeigeStartansicht);
    connect(groesser_, &QAction::triggered, this, [this] { flaeche_->zoome(tastenzoom); });
    connect(kleiner_, &QAction::triggered, this, [this] { flaeche_->zoome(1 / tastenzoom); });
    menuBar()
        ->addMenu(QStringLiteral("&Ansicht"))
        ->addActions({startansicht_, groesser_, kleiner_});
}

// The start view's button above the view, where it is found without the menu.
void Ansicht3dFenster::erzeugeWerkzeugleiste() {
    QToolBar* leiste = addToolBar(QStringLiteral("Ansicht"));
    leiste->setObjectName(QStringLiteral("tlbAnsicht3d"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    leiste->addActions({startansicht_, groesser_, kleiner_});
}

// Every edit of a field and every change of the colouring redraws the view while it is open;
// a closed one catches up when it is shown again.
void Ansicht3dFenster::folgeDerRosette() {
    const auto wennSichtbar = [this] {
        if (isVisible()) {
            aktualisiere();
        }
    };
    for (QLineEdit* feld : form_.findChildren<QLineEdit*>()) {
        connect(feld, &QLineEdit::textChanged, this, wennSichtbar);
    }
    connect(&gestaltung_, &Gestaltung::geaendert, this, wennSichtbar);
}

void Ansicht3dFenster::aktualisiere() {
    const Rosettenergebnis eingabe = rosetteAus(form_.feldtexte());
    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe)) {
        flaeche_->zeigeHinweis(QString::fromStdString(fehler->meldung).trimmed());
        return;
    }
    const Rosette& rosette = std::get<Rosette>(eingabe);
    flaeche_->zeigeSzene(ansichtsszene(rosette, stoffeDerGestaltung(rosette, gestaltung_)));
}

void Ansicht3dFenster::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    aktualisiere();
}

} // namespace rosette
