/*
 * Takes the drawing of a view out as a clipboard image, a PNG or an SVG. The view is known here
 * through the callbacks of a Bildquelle, which are called anew for each command, so a picture
 * shows the drawing as it stands at that moment. Saving runs from the size question (PNG alone) to
 * the file question and then to the writer, and a cancelled question ends it without a message. A
 * failed write goes to the source's `melde`, a finished one to the signal `gespeichert`, which the
 * side windows' factory connects to their status bar.
 */
#include "bildaktionen.h"

#include "form1.h"
#include "meldungsanzeige.h"
#include "statusleiste.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPalette>

namespace rosette {

namespace {

// The callbacks hold a reference to the window and read its drawing, size, font and colour when
// called, so they are valid just as long as the window lives. The constructor below makes the
// window the parent of the actions, which ties both lifetimes together.
Bildquelle flaecheVon(Form1& fenster) {
    return {&fenster, [&fenster] { return fenster.bild(); },
            [&fenster] {
                return Bildvorlage{fenster.size(), fenster.font(),
                                   fenster.palette().color(QPalette::Window)};
            },
            [&fenster](const std::string& text) { fenster.zeigeMeldung(text); }};
}

} // namespace

Bildaktionen::Bildaktionen(Form1& fenster, Bilddialoge& dialoge, Dateischreiber& schreiber)
    : Bildaktionen(flaecheVon(fenster), dialoge, schreiber, &fenster) {}

Bildaktionen::Bildaktionen(Bildquelle quelle, Bilddialoge& dialoge, Dateischreiber& schreiber,
                           QObject* eltern)
    : QObject(eltern), quelle_(std::move(quelle)), dialoge_(dialoge), schreiber_(schreiber) {
    erzeugeAktionen();
}

void Bildaktionen::erzeugeAktionen() {
    kopieren_ = erzeugeAktion(tr("Bild kopieren"), &Bildaktionen::kopiereBild);
    kopieren_->setObjectName(QStringLiteral("aktBildKopieren"));
    kopieren_->setShortcut(QKeySequence::Copy);
    alsPng_ = erzeugeAktion(tr("Bild als PNG speichern …"), &Bildaktionen::speichereAlsPng);
    alsPng_->setObjectName(QStringLiteral("aktBildPng"));
    alsSvg_ = erzeugeAktion(tr("Bild als SVG speichern …"), &Bildaktionen::speichereAlsSvg);
    alsSvg_->setObjectName(QStringLiteral("aktBildSvg"));
}

QAction* Bildaktionen::erzeugeAktion(const QString& text, void (Bildaktionen::*ausfuehren)()) {
    auto* aktion = new QAction(text, this);
    connect(aktion, &QAction::triggered, this, ausfuehren);
    return aktion;
}

void Bildaktionen::kopiereBild() {
    QImage bild = malBild(quelle_.zeichnung(), quelle_.vorlage());
    QGuiApplication::clipboard()->setImage(bild);
    emit kopiert();
}

void Bildaktionen::speichereAlsPng() {
    if (const auto groesse = dialoge_.frageGroesse(*quelle_.fenster)) {
        speichere(Bildformat::png, *groesse);
    }
}

void Bildaktionen::speichereAlsSvg() {
    // An SVG raises no size question; the single size is passed because `speichere` takes one for
    // both formats.
    speichere(Bildformat::svg, Bildgroesse::einfach);
}

// The drawing is fetched after the file dialog has closed, not before. `quelle_.fenster` is
// dereferenced without a test, so a source must name its widget.
void Bildaktionen::speichere(Bildformat format, Bildgroesse groesse) {
    const auto pfad = dialoge_.frageDatei(*quelle_.fenster, format);
    if (!pfad) {
        return;
    }
    if (const auto fehler =
            speichereBild(schreiber_, QFile::encodeName(*pfad).toStdString(), format,
                          quelle_.zeichnung(), quelle_.vorlage(), groesse)) {
        quelle_.melde(fehler->meldung);
    } else {
        emit gespeichert(*pfad, dateigroesse(*pfad));
    }
}

Bildaktionen* bildaktionenMitStatusleiste(QMainWindow& fenster, QWidget& ansicht,
                                          std::function<Zeichnung()> zeichnung,
                                          std::function<Bildvorlage()> vorlage,
                                          Statusleiste& leiste, Meldungsanzeige& meldungen,
                                          Bilddialoge& dialoge, Dateischreiber& schreiber) {
    // The failure callback keeps references to the window, the status bar and the messages, so the
    // latter two must live as long as the actions, which the window owns.
    Bildquelle quelle{&ansicht, std::move(zeichnung), std::move(vorlage),
                      [&fenster, &leiste, &meldungen](const std::string& text) {
                          const QString meldung = QString::fromStdString(text);
                          leiste.zeige(meldung);
                          meldungen.zeige(fenster, meldung);
                      }};
    auto* bilder = new Bildaktionen(std::move(quelle), dialoge, schreiber, &fenster);
    QObject::connect(bilder, &Bildaktionen::gespeichert, &leiste, &Statusleiste::dateiGespeichert);
    QObject::connect(bilder, &Bildaktionen::kopiert, &leiste, &Statusleiste::bildKopiert);
    return bilder;
}

} // namespace rosette
