#include "hauptfenster.h"

#include "bildaktionen.h"
#include "form1.h"
#include "schablonenaktionen.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace rosette {

Hauptfenster::Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen,
                           Schablonendialoge& dialoge)
    : Hauptfenster(schreiber, meldungen, dialoge, qtBilddialoge_) {}

Hauptfenster::Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen,
                           Schablonendialoge& dialoge, Bilddialoge& bilddialoge)
    : form1_(new Form1(schreiber, meldungen)) {
    setCentralWidget(form1_); // the window owns it from here
    setWindowTitle(form1_->windowTitle());
    schablonen_ = new Schablonenaktionen(*form1_, dialoge, schreiber);
    bilder_ = new Bildaktionen(*form1_, bilddialoge, schreiber);
    erzeugeDateimenue();
    erzeugeAnsichtsmenue();
    layout()->setSizeConstraint(QLayout::SetFixedSize); // as fixed as the client area below
}

void Hauptfenster::erzeugeDateimenue() {
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuDatei"));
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

void Hauptfenster::erzeugeAnsichtsmenue() {
    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("mnuAnsicht"));
    QAction* nummern = ansicht->addAction(QStringLiteral("Nummern zeigen"));
    nummern->setObjectName(QStringLiteral("aktNummern"));
    nummern->setCheckable(true);
    nummern->setChecked(form1_->zeigtNummern());
    connect(nummern, &QAction::toggled, form1_, &Form1::zeigeNummern);
}

} // namespace rosette
