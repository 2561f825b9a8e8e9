/*
 * Builds the main window around Form1 and wires its commands, panels and status bar together. The
 * constructor creates the document and the form, then runs a chain of steps that fill the menus,
 * some of them inserting entries beside those made earlier. Menus and several actions are found
 * again by object name, so these names are part of the wiring. The large plan, the 3D view and the
 * template overview are left as stored factories, which run when their window is first asked for.
 */
#include "hauptfenster.h"

#include "ansicht3dfenster.h"
#include "ausgabeaktionen.h"
#include "bildaktionen.h"
#include "entwurfsaktionen.h"
#include "entwurfsdokument.h"
#include "farbvariantenleiste.h"
#include "form1.h"
#include "gestaltung.h"
#include "grundrissfenster.h"
#include "helligkeitspruefung.h"
#include "hilfefenster.h"
#include "kurzhilfe.h"
#include "modellaktionen.h"
#include "probefaerbung.h"
#include "schablonenaktionen.h"
#include "sprachmenue.h"
#include "statusleiste.h"
#include "stoffbedarfsaktionen.h"
#include "stoffpalette.h"
#include "uebersichtsfenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace rosette {

// The shorter constructors delegate to the longest one. Here just a reference to the member is
// passed on while the member itself isn't built yet; the target constructor initialises the
// members before its body, which is the first place to use the dialogs.
Hauptfenster::Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen,
                           Schablonendialoge& dialoge)
    : Hauptfenster(schreiber, meldungen, dialoge, qtBilddialoge_) {}

Hauptfenster::Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen,
                           Schablonendialoge& dialoge, Bilddialoge& bilddialoge)
    : Hauptfenster(schreiber, meldungen, dialoge, bilddialoge, qtEntwurfsdialoge_, nullptr) {}

Hauptfenster::Hauptfenster(Dateischreiber& schreiber, Meldungsanzeige& meldungen,
                           Schablonendialoge& dialoge, Bilddialoge& bilddialoge,
                           Entwurfsdialoge& entwurfsdialoge, QSettings* einstellungen)
    : dokument_(new Entwurfsdokument), form1_(new Form1(*dokument_, schreiber, meldungen)) {
    setCentralWidget(form1_); // the window owns it from here
    setWindowTitle(form1_->windowTitle());
    schablonen_ = new Schablonenaktionen(*form1_, dialoge, schreiber);
    bilder_ = new Bildaktionen(*form1_, bilddialoge, schreiber);
    // The order of these steps matters. The file menu needs the design, template and picture
    // actions; the status bar connects to them and looks for "Beenden" in that menu; the material
    // step connects to the status bar. The 3D view and the large plan place their entries before
    // "Nummern zeigen", so the view menu is filled first.
    erzeugeEntwurf(schreiber, entwurfsdialoge, einstellungen);
    erzeugeDateimenue();
    erzeugeBearbeitenmenue();
    erzeugeStatusleiste(meldungen);
    erzeugeStoffbedarf(schreiber);
    meldeEntwurfInDerStatusleiste();
    erzeugeUebersichtsbefehl(meldungen, bilddialoge, schreiber);
    erzeugeAnsichtsmenue();
    erzeugeAnsicht3d(meldungen, bilddialoge, schreiber);
    erzeugeGrundrissGross(meldungen, bilddialoge, schreiber);
    richteAusgabenEin(*this, *form1_, *gestaltung_, *schablonen_, *statusleiste_, schreiber,
                      einstellungen);
    erzeugeHilfemenue();
    erzeugeSprachmenue(*menuBar()->findChild<QMenu*>(QStringLiteral("mnuAnsicht")), einstellungen,
                       *statusleiste_);
    setzeKurzhilfen(*this);
    layout()->setSizeConstraint(QLayout::SetFixedSize); // as fixed as the client area below
    // Children go in the order they were given to the window: the design after the parts made
    // with it, which read it.
    dokument_->setParent(this);
}

// The palette stands right of the client area, which keeps its size and its controls.
void Hauptfenster::erzeugeEntwurf(Dateischreiber& schreiber, Entwurfsdialoge& dialoge,
                                  QSettings* einstellungen) {
    // The palette comes before Gestaltung, which takes it by reference, and the design actions
    // follow last.
    palette_ = new Stoffpalette(this);
    addDockWidget(Qt::RightDockWidgetArea, palette_);
    gestaltung_ = new Gestaltung(*form1_, *palette_, dialoge);
    varianten_ = new Farbvariantenleiste(*form1_, this);
    addDockWidget(Qt::RightDockWidgetArea, varianten_);
    varianten_->hide(); // shown from "Ansicht", so that the window starts as it always did
    entwurf_ = new Entwurfsaktionen(*this, *form1_, dialoge, schreiber, einstellungen);
}

void Hauptfenster::erzeugeBearbeitenmenue() {
    QMenu* bearbeiten = menue(tr("&Bearbeiten"), QStringLiteral("mnuBearbeiten"));
    bearbeiten->addAction(gestaltung_->rueckgaengig());
    bearbeiten->addAction(gestaltung_->wiederholen());
    probe_ = new Probefaerbung(*form1_, qtProbedialoge_);
    bearbeiten->addSeparator();
    bearbeiten->addAction(probe_->tauschen());
    bearbeiten->addAction(probe_->zufaellig());
}

void Hauptfenster::meldeEntwurfInDerStatusleiste() {
    connect(entwurf_, &Entwurfsaktionen::gespeichert, statusleiste_,
            &Statusleiste::dateiGespeichert);
    connect(entwurf_, &Entwurfsaktionen::neuBegonnen, statusleiste_,
            [this] { statusleiste_->zeige(QString()); });
    connect(entwurf_, &Entwurfsaktionen::geoeffnet, statusleiste_, [this](const QString& pfad) {
        // The translated part begins with the space that separates it from the path, so a
        // translation has to keep that space.
        statusleiste_->zeige(vollerPfad(pfad) + tr(" geöffnet"));
    });
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    // "Beenden" calls close() and so ends up here as well. Ignoring the event keeps the window
    // open, for instance when the user doesn't want to lose the design.
    if (entwurf_->darfSchliessen()) {
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

void Hauptfenster::erzeugeDateimenue() {
    // Adds the menu outright instead of going through menue(), so this has to run before any step
    // that asks for "mnuDatei"; otherwise the bar would get a second file menu.
    QMenu* datei = menuBar()->addMenu(tr("&Datei"));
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
    QAction* beenden = datei->addAction(tr("Beenden"), this, &QWidget::close);
    beenden->setObjectName(QStringLiteral("aktBeenden"));
    beenden->setShortcut(QKeySequence::Quit);
}

// The menu of that name, made at the end of the menu bar if there is none yet.
QMenu* Hauptfenster::menue(const QString& titel, const QString& name) {
    // The object name identifies the menu, because the title changes with the language. The title
    // therefore counts just for the call that creates the menu, and the order of those calls sets
    // the order in the bar.
    if (auto* vorhanden = menuBar()->findChild<QMenu*>(name)) {
        return vorhanden;
    }
    QMenu* neu = menuBar()->addMenu(titel);
    neu->setObjectName(name);
    return neu;
}

void Hauptfenster::erzeugeStatusleiste(Meldungsanzeige& meldungen) {
    statusleiste_ = new Statusleiste(meldungen, this);
    setStatusBar(statusleiste_);
    Statusleiste* leiste = statusleiste_;
    connect(form1_, &Form1::gemeldet, leiste, &Statusleiste::zeige);
    connect(form1_, &Form1::angelegt, leiste, &Statusleiste::ordnerAngelegt);
    connect(form1_, &Form1::geschrieben, leiste, &Statusleiste::dateiGeschrieben);
    connect(form1_, &Form1::ohneDateiBeendet, leiste, &Statusleiste::nichtsGeschrieben);
    connect(schablonen_, &Schablonenaktionen::gespeichert, leiste, &Statusleiste::dateiGespeichert);
    connect(schablonen_, &Schablonenaktionen::gedruckt, leiste, &Statusleiste::gedruckt);
    connect(bilder_, &Bildaktionen::gespeichert, leiste, &Statusleiste::dateiGespeichert);
    connect(bilder_, &Bildaktionen::kopiert, leiste, &Statusleiste::bildKopiert);
    // Over the line of what the window did, for as long as the pointer names a face.
    connect(gestaltung_, &Gestaltung::hinweis, leiste, [leiste](const QString& text) {
        if (text.isEmpty()) {
            leiste->clearMessage();
        } else {
            leiste->showMessage(text);
        }
    });
    fuegeOrdnerbefehlEin();
}

// Above "Beenden", or at the end of a "Datei" menu without it.
void Hauptfenster::fuegeOrdnerbefehlEin() {
    QMenu* datei = menue(tr("&Datei"), QStringLiteral("mnuDatei"));
    QAction* beenden = nullptr;
    for (QAction* a : datei->actions()) {
        beenden = a->objectName() == QLatin1String("aktBeenden") ? a : beenden;
    }
    // With a null position Qt appends, which covers a menu without "Beenden". Otherwise both land
    // before it in this order: the separator already there, the folder command, the new separator,
    // "Beenden".
    datei->insertAction(beenden, statusleiste_->ordnerOeffnen());
    datei->insertSeparator(beenden);
}

void Hauptfenster::erzeugeStoffbedarf(Dateischreiber& schreiber) {
    stoffbedarf_ = new Stoffbedarfsaktionen(*form1_, schreiber);
    QMenu* datei = menue(tr("&Datei"), QStringLiteral("mnuDatei"));
    const QList<QAction*> aktionen = datei->actions();
    const auto svg = aktionen.indexOf(schablonen_->alsSvg());
    // The entry after the templates' SVG command marks the place. In the menu as built so far that
    // command has index 8 and the separator index 9, so the two new entries take 9 and 10 and the
    // separator moves to 11. If the command is missing or last, the position is null and they are
    // appended.
    QAction* danach = svg >= 0 && svg + 1 < aktionen.size() ? aktionen[svg + 1] : nullptr;
    datei->insertActions(danach, {stoffbedarf_->stoffbedarf(), stoffbedarf_->zuschnittplan()});
    connect(stoffbedarf_, &Stoffbedarfsaktionen::gespeichert, statusleiste_,
            &Statusleiste::dateiGespeichert);
}

void Hauptfenster::erzeugeUebersichtsbefehl(Meldungsanzeige& meldungen, Bilddialoge& bilddialoge,
                                            Dateischreiber& schreiber) {
    // The captured references are used long after this method has returned, when the window is
    // first opened, so what they refer to has to live as long as the main window.
    baueUebersicht_ = [this, &meldungen, &bilddialoge, &schreiber] {
        return new Uebersichtsfenster(*form1_, meldungen, bilddialoge, schreiber, this);
    };
    auto* zeigen = new QAction(tr("Schablonenübersicht"), this);
    zeigen->setObjectName(QStringLiteral("aktSchablonenuebersicht"));
    connect(zeigen, &QAction::triggered, this, [this] { uebersicht().zeigeUndHoleNachVorn(); });
    menue(tr("&Ansicht"), QStringLiteral("mnuAnsicht"))->addAction(zeigen);
}

Uebersichtsfenster& Hauptfenster::uebersicht() {
    // Built once and then reused. The pointer is never reset here, so the window must not delete
    // itself on closing.
    if (uebersicht_ == nullptr) {
        uebersicht_ = baueUebersicht_();
    }
    return *uebersicht_;
}

void Hauptfenster::erzeugeAnsichtsmenue() {
    QMenu* ansicht = menue(tr("&Ansicht"), QStringLiteral("mnuAnsicht"));
    QAction* nummern = ansicht->addAction(tr("Nummern zeigen"));
    nummern->setObjectName(QStringLiteral("aktNummern"));
    nummern->setCheckable(true);
    // Set before connecting, so that taking over the form's state doesn't call back into the form.
    nummern->setChecked(form1_->zeigtNummern());
    connect(nummern, &QAction::toggled, form1_, &Form1::zeigeNummern);
    erzeugeAnsichtWieGenaeht(*ansicht);
    helligkeit_ = new Helligkeitspruefung(*form1_, this);
    addDockWidget(Qt::RightDockWidgetArea, helligkeit_);
    ansicht->addAction(helligkeit_->pruefen());
    // Qt keeps this action's tick in step with the dock's visibility, so no connection is needed,
    // and it starts unticked because erzeugeEntwurf() hid the strip.
    QAction* varianten = varianten_->toggleViewAction();
    varianten->setText(tr("Farbvarianten"));
    varianten->setObjectName(QStringLiteral("aktFarbvarianten"));
    ansicht->addAction(varianten);
}

// A choice of the design: the box shows what the design holds, also after opening one.
void Hauptfenster::erzeugeAnsichtWieGenaeht(QMenu& ansicht) {
    QAction* genaeht = ansicht.addAction(tr("Ringe wie genäht"));
    genaeht->setObjectName(QStringLiteral("aktWieGenaeht"));
    genaeht->setCheckable(true);
    genaeht->setChecked(dokument_->entwurf().ansicht.wieGenaeht);
    // The box and the document update each other without looping: a tick changes the document,
    // whose signal sets the box to the value it already has, and setChecked() emits toggled just
    // on a real change.
    connect(genaeht, &QAction::toggled, dokument_,
            [this](bool an) { dokument_->setzeAnsicht({an}); });
    connect(dokument_, &Entwurfsdokument::geaendert, genaeht, [this, genaeht](Entwurfsteile t) {
        if (t & Entwurfsteil::ansicht) {
            genaeht->setChecked(dokument_->entwurf().ansicht.wieGenaeht);
        }
    });
}

void Hauptfenster::erzeugeAnsicht3d(Meldungsanzeige& meldungen, Bilddialoge& bilddialoge,
                                    Dateischreiber& schreiber) {
    modell_ = new Modellaktionen(*form1_, qtModelldialoge_, schreiber);
    connect(modell_, &Modellaktionen::gespeichert, statusleiste_, &Statusleiste::dateiGespeichert);
    fuegeModellbefehlEin();
    baueAnsicht3d_ = [this, &meldungen, &bilddialoge, &schreiber] {
        return new Ansicht3dFenster(*form1_, *modell_, meldungen, bilddialoge, schreiber, this);
    };
    auto* zeigen = new QAction(tr("3D-Ansicht"), this);
    zeigen->setObjectName(QStringLiteral("aktAnsicht3d"));
    connect(zeigen, &QAction::triggered, this, [this] { ansicht3d().zeigeUndHoleNachVorn(); });
    QMenu* ansicht = menue(tr("&Ansicht"), QStringLiteral("mnuAnsicht"));
    // Inserted before "Nummern zeigen", as the large plan is afterwards, which gives the order 3D
    // view, large plan, numbers. The palette gets the same action, so its button and the menu
    // entry share one handler.
    ansicht->insertAction(ansicht->findChild<QAction*>(QStringLiteral("aktNummern")), zeigen);
    palette_->fuegeBefehlHinzu(zeigen, "cmdAnsicht3d");
}

// After the pictures of the window, among the other files the rosette is saved as.
void Hauptfenster::fuegeModellbefehlEin() {
    QMenu* datei = menue(tr("&Datei"), QStringLiteral("mnuDatei"));
    const QList<QAction*> aktionen = datei->actions();
    const auto bild = std::find(aktionen.begin(), aktionen.end(), bilder_->alsSvg());
    // The entry after the pictures' SVG command is the separator that closes their group, so the
    // model command joins that group. A missing or last SVG command gives null, which appends.
    QAction* danach = bild != aktionen.end() && bild + 1 != aktionen.end() ? *(bild + 1) : nullptr;
    datei->insertAction(danach, modell_->alsObj());
}

void Hauptfenster::erzeugeHilfemenue() {
    hilfe_ = new Hilfeaktionen(*form1_, *this);
    QMenu* hilfe = menue(tr("&Hilfe"), QStringLiteral("mnuHilfe"));
    hilfe->addAction(hilfe_->sechsZahlen());
    hilfe->addAction(hilfe_->naehanleitung());
}

void Hauptfenster::erzeugeGrundrissGross(Meldungsanzeige& meldungen, Bilddialoge& bilddialoge,
                                         Dateischreiber& schreiber) {
    // The window gets the main window itself, because it takes the document, the colouring
    // commands and several view actions from it. Building it on demand means these exist by then.
    baueGrundrissGross_ = [this, &meldungen, &bilddialoge, &schreiber] {
        return new Grundrissfenster(*this, meldungen, bilddialoge, schreiber);
    };
    auto* zeigen = new QAction(tr("Grundriss groß"), this);
    zeigen->setObjectName(QStringLiteral("aktGrundrissGross"));
    connect(zeigen, &QAction::triggered, this, [this] { grundrissGross().zeigeUndHoleNachVorn(); });
    QMenu* ansicht = menue(QStringLiteral("&Ansicht"), QStringLiteral("mnuAnsicht"));
    ansicht->insertAction(ansicht->findChild<QAction*>(QStringLiteral("aktNummern")), zeigen);
    palette_->fuegeBefehlHinzu(zeigen, "cmdGrundrissGross");
}

Grundrissfenster& Hauptfenster::grundrissGross() {
    // Closing merely hides a widget unless it is set to delete itself, so the next call returns
    // the same window, and its showEvent() brings the plan up to date.
    if (grundrissGross_ == nullptr) {
        grundrissGross_ = baueGrundrissGross_();
    }
    return *grundrissGross_;
}

Ansicht3dFenster& Hauptfenster::ansicht3d() {
    // The factory passes on modell_, which erzeugeAnsicht3d() creates before it stores the
    // factory, so this must not be called until that step has run.
    if (ansicht3d_ == nullptr) {
        ansicht3d_ = baueAnsicht3d_();
    }
    return *ansicht3d_;
}

} // namespace rosette
