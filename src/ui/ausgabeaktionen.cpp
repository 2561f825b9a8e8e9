/*
 * Offers the exports for cutting plotter, DXF, hand sewing and projector as menu actions and
 * carries them out. The file exports take one path: fetch a valid rosette or show why there is
 * none, ask for the file, build the content, show a message if that fails, and write through
 * schreibe, which announces success. The projector opens a window with its own copies instead. The
 * print scales and the projector's calibration are kept here between calls. richteAusgabenEin
 * creates the object and ties it to menus, status bar and template actions.
 */
#include "ausgabeaktionen.h"

#include "bogen/bogen.h"
#include "dxf/dxf_schreiber.h"
#include "entwurfsdokument.h"
#include "form1.h"
#include "gestaltung.h"
#include "handnaehen/papiere.h"
#include "projektor/projektorbild.h"
#include "projektorfenster.h"
#include "replay/bogen_pdf.h"
#include "replay/plotter_svg.h"
#include "rosette/rosette.h"
#include "schablonenaktionen.h"
#include "schneideplotter/plotterbogen.h"
#include "statusleiste.h"
#include "stoffbedarf/bogenbeigaben.h"

#include <QAction>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>

#include <cmath>

namespace rosette {

namespace {

// The mats in the order the save dialog offers them.
constexpr Matte angeboteneMatten[] = {Matte::zoll12x12, Matte::zoll12x24, Matte::stoffbreite};

// The projector's calibration belongs to the projector and the room, not to a design.
const QString projektorschluessel = QStringLiteral("Projektor/pixelProZentimeter");

// Must stay in the order of angeboteneMatten, because the index of the chosen filter picks the
// mat: index 1, the 12 × 24 entry, gives Matte::zoll12x24.
QStringList mattenarten() {
    return {QStringLiteral("SVG, Matten 12 × 12 in (*.svg)"),
            QStringLiteral("SVG, Matten 12 × 24 in (*.svg)"),
            QStringLiteral("SVG, auf der Stoffbreite (*.svg)")};
}

QString mattenzahl(std::size_t n) {
    return n == 1 ? QStringLiteral("1 Matte") : QStringLiteral("%1 Matten").arg(n);
}

// Takes the letters after the first "*." of a filter: "DXF (AAMA), Millimeter (*.dxf)" gives
// "dxf". A filter without such a pattern gives an empty suffix, and the dialog then appends
// nothing.
QString endungDer(const QString& art) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(art);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

std::optional<Ausgabedatei> Ausgabedialogfenster::frageDatei(QWidget& fenster, const QString& titel,
                                                             const QStringList& arten,
                                                             const QString& vorschlag) {
    QFileDialog dialog(&fenster, titel);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(arten);
    // value(0) yields an empty string for an empty list, where an index access would be out of
    // range.
    dialog.setDefaultSuffix(endungDer(arten.value(0)));
    dialog.selectFile(vorschlag);
    // The suffix follows the chosen filter; otherwise a name typed without an ending would get
    // that of the first kind.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& f) { dialog.setDefaultSuffix(endungDer(f)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // The kind is the filter's position in `arten`, or -1 if the dialog reports a filter that is
    // not in the list.
    return Ausgabedatei{dialog.selectedFiles().constFirst(),
                        static_cast<int>(arten.indexOf(dialog.selectedNameFilter()))};
}

Ausgabeaktionen::Ausgabeaktionen(Form1& fenster, Gestaltung& gestaltung,
                                 Schablonenaktionen& schablonen, Dateischreiber& schreiber,
                                 QSettings* einstellungen)
    : QObject(&fenster), fenster_(fenster), gestaltung_(gestaltung), schablonen_(schablonen),
      schreiber_(schreiber), massstaebe_(einstellungen), einstellungen_(einstellungen) {
    // Without settings the calibration starts at its default and lasts no longer than this object.
    if (einstellungen_ != nullptr) {
        const double gespeichert = einstellungen_->value(projektorschluessel, 0.0).toDouble();
        // A missing or unreadable entry comes back as 0 and is passed over, as are negative,
        // infinite and NaN values; the default scale then stays in force.
        if (gespeichert > 0 && std::isfinite(gespeichert)) {
            projektoransicht_.pixelProZentimeter = gespeichert;
        }
    }
    schneideplotter_ =
        erzeugeAktion(QStringLiteral("Für den Schneideplotter speichern …"), "aktSchneideplotter",
                      &Ausgabeaktionen::speichereFuerSchneideplotter);
    dxf_ = erzeugeAktion(QStringLiteral("Als DXF (AAMA) speichern …"), "aktDxf",
                         &Ausgabeaktionen::speichereDxf);
    papiere_ = erzeugeAktion(QStringLiteral("Papiere für Handnähen speichern …"), "aktPapiere",
                             &Ausgabeaktionen::speicherePapiere);
    projektor_ = erzeugeAktion(QStringLiteral("Projektor"), "aktProjektor",
                               &Ausgabeaktionen::zeigeProjektor);
    projektorPdf_ = erzeugeAktion(QStringLiteral("Projektor-PDF speichern …"), "aktProjektorPdf",
                                  &Ausgabeaktionen::speichereProjektorPdf);
    druckmassstab_ = erzeugeAktion(QStringLiteral("Druckmaßstab …"), "aktDruckmassstab",
                                   &Ausgabeaktionen::stelleMassstabEin);
}

// The action belongs to this object, so the menus that show it do not delete it. Its object name
// is the fixed handle by which it can be found, independent of the visible text.
QAction* Ausgabeaktionen::erzeugeAktion(const QString& text, const char* name,
                                        void (Ausgabeaktionen::*ausfuehren)()) {
    auto* aktion = new QAction(text, this);
    aktion->setObjectName(QString::fromLatin1(name));
    connect(aktion, &QAction::triggered, this, ausfuehren);
    return aktion;
}

void Ausgabeaktionen::fuegeEin(QMainWindow& fenster) {
    if (auto* datei = fenster.menuBar()->findChild<QMenu*>(QStringLiteral("mnuDatei"))) {
        // Stays null if the menu has no such entry. Qt then appends the actions and the separator
        // at the end instead of inserting them before it.
        QAction* ordner = nullptr;
        for (QAction* a : datei->actions()) {
            ordner = a->objectName() == QLatin1String("aktOrdnerOeffnen") ? a : ordner;
        }
        datei->insertActions(ordner,
                             {schneideplotter_, dxf_, papiere_, projektorPdf_, druckmassstab_});
        // Inserted after the actions but before the same entry, so the separator lands between the
        // two.
        datei->insertSeparator(ordner);
    }
    if (auto* ansicht = fenster.menuBar()->findChild<QMenu*>(QStringLiteral("mnuAnsicht"))) {
        ansicht->addAction(projektor_);
    }
}

std::optional<Rosette> Ausgabeaktionen::rosette() const {
    // A copy of the document's result, so that moving the rosette out at the end leaves the
    // document untouched.
    Rosettenergebnis eingabe = fenster_.dokument().rosette();
    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe)) {
        fenster_.zeigeAblehnung(*fehler);
        return std::nullopt;
    }
    return std::move(std::get<Rosette>(eingabe));
}

// The common end of the file exports. `umfang` is the ready-worded amount, such as "3 Teile", and
// is announced with the path only after the write has succeeded; a failure shows its message
// instead.
void Ausgabeaktionen::schreibe(const QString& pfad, const std::string& inhalt,
                               const QString& umfang) {
    if (const auto fehler = schreiber_.schreibe(pfad.toStdString(), inhalt)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return;
    }
    emit gespeichert(pfad, umfang);
}

void Ausgabeaktionen::speichereFuerSchneideplotter() {
    // Checked before the dialog, so that nobody picks a file for a design that cannot be exported.
    // The other file exports keep this order too.
    const auto r = rosette();
    if (!r) {
        return;
    }
    const auto datei = dialoge_->frageDatei(fenster_, QStringLiteral("Für den Schneideplotter"),
                                            mattenarten(), QStringLiteral("schneideplotter.svg"));
    if (!datei) {
        return;
    }
    // The clamp keeps the index inside the three mats; a kind of -1 becomes 0, the 12 × 12 mat.
    const Matte matte = angeboteneMatten[std::clamp(datei->art, 0, 2)];
    const Gestaltungsstand z = fenster_.dokument().gestaltung();
    const Plotterergebnis e =
        plotterbogenFuer(*r, z.stoffe, z.faerbung, fenster_.dokument().entwurf().bogen, {}, matte);
    if (const auto* fehler = std::get_if<Bogenfehler>(&e)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return;
    }
    const Plotterbogen& bogen = std::get<Plotterbogen>(e);
    schreibe(datei->pfad, plotterAlsSvg(bogen), mattenzahl(bogen.matten.size()));
}

void Ausgabeaktionen::speichereDxf() {
    const auto r = rosette();
    if (!r) {
        return;
    }
    const auto datei = dialoge_->frageDatei(fenster_, QStringLiteral("Als DXF (AAMA) speichern"),
                                            {QStringLiteral("DXF (AAMA), Millimeter (*.dxf)")},
                                            QStringLiteral("schablonen.dxf"));
    if (!datei) {
        return;
    }
    const Bogenwahl& bogen = fenster_.dokument().entwurf().bogen;
    // The ring choice comes from the document and is checked against this rosette's ring count
    // before gewaehlteRinge turns it into the rings whose pieces are exported.
    if (auto fehler = pruefeRingauswahl(bogen.ringe, r->teilung.ringe)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return;
    }
    const std::vector<Stueck> stuecke = stueckeDerRinge(
        *r, fenster_.dokument().entwurf().faerbung, gewaehlteRinge(bogen.ringe, r->teilung.ringe));
    // Seam allowance, grain and unit are the sheets' choices, so the DXF follows the same settings
    // as the printed templates.
    const Zuschnittoptionen zuschnitt{bogen.nahtzugabe, bogen.fadenlauf, bogen.einheit};
    schreibe(datei->pfad, alsAamaDxf(aamateile(*r, stuecke, zuschnitt)),
             stuecke.size() == 1 ? QStringLiteral("1 Teil")
                                 : QStringLiteral("%1 Teile").arg(stuecke.size()));
}

void Ausgabeaktionen::speicherePapiere() {
    const auto r = rosette();
    if (!r) {
        return;
    }
    const auto datei = dialoge_->frageDatei(
        fenster_, QStringLiteral("Papiere für Handnähen speichern"),
        {QStringLiteral("PDF in wahrer Größe (*.pdf)")}, QStringLiteral("papiere.pdf"));
    if (!datei) {
        return;
    }
    const Bogenwahl& bogen = fenster_.dokument().entwurf().bogen;
    // The scale stored for the chosen paper goes into the layout as well as into the PDF, so both
    // work with the same value.
    const Druckmassstab massstab = massstaebe_.fuer(bogen.papier);
    const Papierergebnis e =
        papiereFuerHandnaehen(*r, fenster_.dokument().entwurf().faerbung, bogen, massstab);
    if (const auto* fehler = std::get_if<Bogenfehler>(&e)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return;
    }
    const auto& blaetter = std::get<std::vector<Blatt>>(e);
    const std::optional<std::string> pdf = bogenAlsPdf(blaetter, massstab);
    // Without a PDF nothing reaches the writer, so a file already at this path stays as it is.
    if (!pdf) {
        fenster_.zeigeMeldung(schreibfehlerMeldung(datei->pfad.toStdString(),
                                                   "Die Papiere lassen sich nicht als PDF setzen"));
        return;
    }
    schreibe(datei->pfad, *pdf,
             blaetter.size() == 1 ? QStringLiteral("1 Blatt")
                                  : QStringLiteral("%1 Blätter").arg(blaetter.size()));
}

// The projector window deletes itself when closed, so callers should ask again rather than keep
// the pointer.
Projektorfenster* Ausgabeaktionen::projektorfenster() const {
    return projektorfenster_.data();
}

// Lays the chosen rings out on one sheet. It shows the error itself, so callers getting none just
// return.
std::optional<Blatt> Ausgabeaktionen::leinwand(const Rosette& r, const Ringauswahl& ringe) const {
    const Bogenwahl& bogen = fenster_.dokument().entwurf().bogen;
    const Zuschnittoptionen zuschnitt{bogen.nahtzugabe, bogen.fadenlauf, bogen.einheit};
    Leinwandergebnis e = erstelleLeinwand(
        r, zuschnitt, ringe, schablonenstuecke(r, fenster_.dokument().entwurf().faerbung));
    if (const auto* fehler = std::get_if<Bogenfehler>(&e)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return std::nullopt;
    }
    return std::move(std::get<Blatt>(e));
}

// The window's own copy of the rosette and the choices: a change in the main window does not
// reach a projected pattern the maker is cutting along.
void Ausgabeaktionen::zeigeProjektor() {
    const auto r = rosette();
    // The layout is made here as a trial and thrown away: an error can be told now, while the
    // source given to the window has no way to report one.
    if (!r || !leinwand(*r, fenster_.dokument().entwurf().bogen.ringe)) {
        return;
    }
    const Bogenwahl bogen = fenster_.dokument().entwurf().bogen;
    const std::vector<Schablonenstueck> stuecke =
        schablonenstuecke(*r, fenster_.dokument().entwurf().faerbung);
    // Captures by value, so the window can ask for other rings later without touching the
    // document. A choice that cannot be laid out gives an empty sheet.
    auto quelle = [rosette = *r, bogen, stuecke](const Ringauswahl& ringe) {
        const Zuschnittoptionen zuschnitt{bogen.nahtzugabe, bogen.fadenlauf, bogen.einheit};
        Leinwandergebnis e = erstelleLeinwand(rosette, zuschnitt, ringe, stuecke);
        return std::holds_alternative<Blatt>(e) ? std::get<Blatt>(e) : Blatt{};
    };
    // Closing deletes the earlier window, so there is one projector window at a time, and it shows
    // the design as of the latest call.
    if (projektorfenster_) {
        projektorfenster_->close();
    }
    projektorfenster_ =
        new Projektorfenster(quelle, r->teilung.ringe, projektoransicht_, &fenster_);
    // Makes it a window of its own although it has a parent, which full screen needs.
    projektorfenster_->setWindowFlag(Qt::Window);
    projektorfenster_->setAttribute(Qt::WA_DeleteOnClose);
    // A partial choice is handed over explicitly; with all rings chosen the window keeps the
    // selection it starts with.
    if (!bogen.ringe.alle()) {
        projektorfenster_->setzeRinge(bogen.ringe);
    }
    // The calibration is kept twice: in projektoransicht_ for the next window of this session and,
    // if there are settings, for the next start of the program.
    connect(projektorfenster_, &Projektorfenster::kalibriertAuf, this, [this](double massstab) {
        projektoransicht_.pixelProZentimeter = massstab;
        if (einstellungen_ != nullptr) {
            einstellungen_->setValue(projektorschluessel, massstab);
        }
    });
    projektorfenster_->showFullScreen();
}

void Ausgabeaktionen::speichereProjektorPdf() {
    const auto r = rosette();
    if (!r) {
        return;
    }
    const auto datei = dialoge_->frageDatei(fenster_, QStringLiteral("Projektor-PDF speichern"),
                                            {QStringLiteral("PDF für den Projektor (*.pdf)")},
                                            QStringLiteral("projektor.pdf"));
    if (!datei) {
        return;
    }
    const auto flaeche = leinwand(*r, fenster_.dokument().entwurf().bogen.ringe);
    if (!flaeche) {
        return;
    }
    // A fresh set of choices: what is held in projektoransicht_, the calibration included, does
    // not reach the PDF.
    Projektorwahl wahl;
    wahl.linienbreite = projektorPdfLinie;
    wahl.pruefquadrat = true;
    // No print scale is passed here, unlike for the papers, since those scales are stored by paper
    // format and this page goes to a projector.
    const std::optional<std::string> pdf = bogenAlsPdf({projektorbild(*flaeche, wahl)});
    if (!pdf) {
        fenster_.zeigeMeldung(schreibfehlerMeldung(
            datei->pfad.toStdString(), "Das Projektor-PDF l\xC3\xA4sst sich nicht setzen"));
        return;
    }
    schreibe(datei->pfad, *pdf, QStringLiteral("1 Seite"));
}

void Ausgabeaktionen::stelleMassstabEin() {
    const Bogenwahl& bogen = fenster_.dokument().entwurf().bogen;
    const auto antwort =
        dialoge_->frageMassstab(fenster_, bogen.papier, massstaebe_, bogen.einheit);
    if (!antwort) {
        return;
    }
    // Stored under the paper named in the answer, which can differ from the sheets' current paper
    // that the dialog was opened with.
    massstaebe_.setze(antwort->first, antwort->second);
    // Four decimals keep small corrections visible: a factor of 0.998 reads 0.9980.
    emit gemeldet(QStringLiteral("Druckmaßstab für %1: waagerecht × %2, senkrecht × %3")
                      .arg(QString::fromLatin1(papiername(antwort->first)))
                      .arg(antwort->second.waagerecht, 0, 'f', 4)
                      .arg(antwort->second.senkrecht, 0, 'f', 4));
}

std::optional<std::pair<Papierformat, Druckmassstab>>
Ausgabedialogfenster::frageMassstab(QWidget& fenster, Papierformat papier,
                                    const Druckmassstaebe& bisher, Masseinheit einheit) {
    Druckmassstabdialog dialog(papier, bisher, einheit, &fenster);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Relies on an accepted dialog holding a Druckmassstab; with any other alternative std::get
    // would throw.
    return std::pair{dialog.papier(), std::get<Druckmassstab>(dialog.ergebnis())};
}

Ausgabeaktionen* richteAusgabenEin(QMainWindow& hauptfenster, Form1& fenster,
                                   Gestaltung& gestaltung, Schablonenaktionen& schablonen,
                                   Statusleiste& statusleiste, Dateischreiber& schreiber,
                                   QSettings* einstellungen) {
    // `fenster` becomes the parent and deletes the object, so the returned pointer must not be
    // deleted by the caller.
    auto* aktionen = new Ausgabeaktionen(fenster, gestaltung, schablonen, schreiber, einstellungen);
    // The template actions ask through this function at every call, so a scale set later applies
    // without new wiring. It holds a bare pointer and must not be called once `fenster` has
    // deleted the actions.
    schablonen.setzeMassstabquelle(
        [aktionen](Papierformat papier) { return aktionen->massstaebe().fuer(papier); });
    aktionen->fuegeEin(hauptfenster);
    // Connected here rather than in the class, so the exports know nothing of the status bar and
    // just emit their signals.
    QObject::connect(aktionen, &Ausgabeaktionen::gespeichert, &statusleiste,
                     &Statusleiste::dateiGespeichert);
    QObject::connect(aktionen, &Ausgabeaktionen::gemeldet, &statusleiste, &Statusleiste::zeige);
    return aktionen;
}

} // namespace rosette
