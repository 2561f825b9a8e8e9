#include "ausgabeaktionen.h"

#include "dxf/dxf_schreiber.h"
#include "export/bogen_pdf.h"
#include "export/plotter_svg.h"
#include "form1.h"
#include "gestaltung.h"
#include "handnaehen/papiere.h"
#include "rosette/rosette.h"
#include "schablonenaktionen.h"
#include "schneideplotter/plotterbogen.h"
#include "statusleiste.h"

#include <QAction>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace rosette {

namespace {

// The mats in the order the save dialog offers them.
constexpr Matte angeboteneMatten[] = {Matte::zoll12x12, Matte::zoll12x24, Matte::stoffbreite};

QStringList mattenarten() {
    return {QStringLiteral("SVG, Matten 12 × 12 in (*.svg)"),
            QStringLiteral("SVG, Matten 12 × 24 in (*.svg)"),
            QStringLiteral("SVG, auf der Stoffbreite (*.svg)")};
}

QString mattenzahl(std::size_t n) {
    return n == 1 ? QStringLiteral("1 Matte") : QStringLiteral("%1 Matten").arg(n);
}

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
    dialog.setDefaultSuffix(endungDer(arten.value(0)));
    dialog.selectFile(vorschlag);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& f) { dialog.setDefaultSuffix(endungDer(f)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return Ausgabedatei{dialog.selectedFiles().constFirst(),
                        static_cast<int>(arten.indexOf(dialog.selectedNameFilter()))};
}

Ausgabeaktionen::Ausgabeaktionen(Form1& fenster, Gestaltung& gestaltung,
                                 Schablonenaktionen& schablonen, Dateischreiber& schreiber)
    : QObject(&fenster), fenster_(fenster), gestaltung_(gestaltung), schablonen_(schablonen),
      schreiber_(schreiber) {
    schneideplotter_ =
        erzeugeAktion(QStringLiteral("Für den Schneideplotter speichern …"), "aktSchneideplotter",
                      &Ausgabeaktionen::speichereFuerSchneideplotter);
    dxf_ = erzeugeAktion(QStringLiteral("Als DXF (AAMA) speichern …"), "aktDxf",
                         &Ausgabeaktionen::speichereDxf);
    papiere_ = erzeugeAktion(QStringLiteral("Papiere für Handnähen speichern …"), "aktPapiere",
                             &Ausgabeaktionen::speicherePapiere);
}

QAction* Ausgabeaktionen::erzeugeAktion(const QString& text, const char* name,
                                        void (Ausgabeaktionen::*ausfuehren)()) {
    auto* aktion = new QAction(text, this);
    aktion->setObjectName(QString::fromLatin1(name));
    connect(aktion, &QAction::triggered, this, ausfuehren);
    return aktion;
}

void Ausgabeaktionen::fuegeEin(QMainWindow& fenster) {
    if (auto* datei = fenster.menuBar()->findChild<QMenu*>(QStringLiteral("mnuDatei"))) {
        QAction* ordner = nullptr;
        for (QAction* a : datei->actions()) {
            ordner = a->objectName() == QLatin1String("aktOrdnerOeffnen") ? a : ordner;
        }
        datei->insertActions(ordner, {schneideplotter_, dxf_, papiere_});
        datei->insertSeparator(ordner);
    }
}

std::optional<Rosette> Ausgabeaktionen::rosette() const {
    Rosettenergebnis eingabe = rosetteAus(fenster_.feldtexte());
    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe)) {
        fenster_.zeigeAblehnung(*fehler);
        return std::nullopt;
    }
    return std::move(std::get<Rosette>(eingabe));
}

void Ausgabeaktionen::schreibe(const QString& pfad, const std::string& inhalt,
                               const QString& umfang) {
    if (const auto fehler = schreiber_.schreibe(pfad.toStdString(), inhalt)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return;
    }
    emit gespeichert(pfad, umfang);
}

void Ausgabeaktionen::speichereFuerSchneideplotter() {
    const auto r = rosette();
    if (!r) {
        return;
    }
    const auto datei = dialoge_->frageDatei(fenster_, QStringLiteral("Für den Schneideplotter"),
                                            mattenarten(), QStringLiteral("schneideplotter.svg"));
    if (!datei) {
        return;
    }
    const Matte matte = angeboteneMatten[std::clamp(datei->art, 0, 2)];
    const Gestaltung::Zustand& z = gestaltung_.zustand();
    const Plotterergebnis e =
        plotterbogenFuer(*r, z.stoffe, z.faerbung, schablonen_.optionen(), {}, matte);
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
    const Bogenwahl& bogen = schablonen_.optionen();
    if (auto fehler = pruefeRingauswahl(bogen.ringe, r->teilung.ringe)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return;
    }
    const std::vector<Stueck> stuecke = stueckeDerRinge(
        *r, gestaltung_.zustand().faerbung, gewaehlteRinge(bogen.ringe, r->teilung.ringe));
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
    const Papierergebnis e =
        papiereFuerHandnaehen(*r, gestaltung_.zustand().faerbung, schablonen_.optionen());
    if (const auto* fehler = std::get_if<Bogenfehler>(&e)) {
        fenster_.zeigeMeldung(fehler->meldung);
        return;
    }
    const auto& blaetter = std::get<std::vector<Blatt>>(e);
    const std::optional<std::string> pdf = bogenAlsPdf(blaetter);
    if (!pdf) {
        fenster_.zeigeMeldung(schreibfehlerMeldung(datei->pfad.toStdString(),
                                                   "Die Papiere lassen sich nicht als PDF setzen"));
        return;
    }
    schreibe(datei->pfad, *pdf,
             blaetter.size() == 1 ? QStringLiteral("1 Blatt")
                                  : QStringLiteral("%1 Blätter").arg(blaetter.size()));
}

Ausgabeaktionen* richteAusgabenEin(QMainWindow& hauptfenster, Form1& fenster,
                                   Gestaltung& gestaltung, Schablonenaktionen& schablonen,
                                   Statusleiste& statusleiste, Dateischreiber& schreiber) {
    auto* aktionen = new Ausgabeaktionen(fenster, gestaltung, schablonen, schreiber);
    aktionen->fuegeEin(hauptfenster);
    QObject::connect(aktionen, &Ausgabeaktionen::gespeichert, &statusleiste,
                     &Statusleiste::dateiGespeichert);
    return aktionen;
}

} // namespace rosette
