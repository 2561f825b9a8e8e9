#include "hauptfenster.h"

#include "bildaktionen.h"
#include "entwurfsaktionen.h"
#include "form1.h"
#include "gestaltung.h"
#include "schablonenaktionen.h"
#include "stoffpalette.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace rosette {

Hauptfenster::Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen,
                           Schablonendialoge& dialoge)
    : Hauptfenster(schreiber, meldungen, dialoge, qtBilddialoge_) {}

Hauptfenster::Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen,
                           Schablonendialoge& dialoge, Bilddialoge& bilddialoge)
    : Hauptfenster(schreiber, meldungen, dialoge, bilddialoge, qtEntwurfsdialoge_, nullptr) {}

Hauptfenster::Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen,
                           Schablonendialoge& dialoge, Bilddialoge& bilddialoge,
                           Entwurfsdialoge& entwurfsdialoge, QSettings* einstellungen)
    : form1_(new Form1(schreiber, meldungen)) {
    setCentralWidget(form1_); // the window owns it from here
    setWindowTitle(form1_->windowTitle());
    schablonen_ = new Schablonenaktionen(*form1_, dialoge, schreiber);
    bilder_ = new Bildaktionen(*form1_, bilddialoge, schreiber);
    erzeugeEntwurf(schreiber, entwurfsdialoge, einstellungen);
    erzeugeDateimenue();
    erzeugeBearbeitenmenue();
    layout()->setSizeConstraint(QLayout::SetFixedSize); // as fixed as the client area below
}

// The palette stands right of the client area, which keeps its size and its controls.
void Hauptfenster::erzeugeEntwurf(Dateischreiber& schreiber, Entwurfsdialoge& dialoge,
                                  QSettings* einstellungen) {
    palette_ = new Stoffpalette(this);
    addDockWidget(Qt::RightDockWidgetArea, palette_);
    gestaltung_ = new Gestaltung(*form1_, *palette_, dialoge);
    entwurf_ = new Entwurfsaktionen(*this, *form1_, *gestaltung_, *schablonen_, dialoge, schreiber,
                                    einstellungen);
    schablonen_->setzeGrundrissquelle(
        [this](const Rosette& rosette) { return gestaltung_->grundrissFuer(rosette); });
}

void Hauptfenster::erzeugeBearbeitenmenue() {
    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("mnuBearbeiten"));
    bearbeiten->addAction(gestaltung_->rueckgaengig());
    bearbeiten->addAction(gestaltung_->wiederholen());
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (entwurf_->darfSchliessen()) {
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

void Hauptfenster::erzeugeDateimenue() {
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuDatei"));
    datei->addAction(entwurf_->neu());
    datei->addAction(entwurf_->oeffnen());
    datei->addMenu(entwurf_->zuletzt());
    datei->addAction(entwurf_->speichern());
    datei->addAction(entwurf_->speichernUnter());
    datei->addSeparator();
    datei->addAction(schablonen_->drucken());
    datei->addAction(schablonen_->alsPdf());
    datei->addAction(schablonen_->alsSvg());
    datei->addSeparator();
    datei->addAction(bilder_->kopieren());
    datei->addAction(bilder_->alsPng());
    datei->addAction(bilder_->alsSvg());
    datei->addSeparator();
    QAction* beenden = datei->addAction(QStringLiteral("Beenden"), this, &QWidget::close);
    beenden->setObjectName(QStringLiteral("aktBeenden"));
    beenden->setShortcut(QKeySequence::Quit);
}

} // namespace rosette
