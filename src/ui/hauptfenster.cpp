#include "hauptfenster.h"

#include "form1.h"
#include "schablonenaktionen.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace rosette {

Hauptfenster::Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen,
                           Schablonendialoge& dialoge)
    : form1_(new Form1(schreiber, meldungen)) {
    setCentralWidget(form1_); // the window owns it from here
    setWindowTitle(form1_->windowTitle());
    schablonen_ = new Schablonenaktionen(*form1_, dialoge, schreiber);
    erzeugeDateimenue();
    layout()->setSizeConstraint(QLayout::SetFixedSize); // as fixed as the client area below
}

void Hauptfenster::erzeugeDateimenue() {
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuDatei"));
    datei->addAction(schablonen_->drucken());
    datei->addAction(schablonen_->alsPdf());
    datei->addAction(schablonen_->alsSvg());
    // The picture commands ("Bild kopieren", "Bild als PNG speichern …", "Bild als SVG
    // speichern …") belong here, after the templates and before the separator.
    datei->addSeparator();
    QAction* beenden = datei->addAction(QStringLiteral("Beenden"), this, &QWidget::close);
    beenden->setObjectName(QStringLiteral("aktBeenden"));
    beenden->setShortcut(QKeySequence::Quit);
}

} // namespace rosette
