#include "form1.h"

#include "export/wiedergabe.h"
#include "meldungsanzeige.h"
#include "rosette/grundriss_befehl.h"
#include "rosette/grundriss_nummern.h"
#include "rosette/schablonen_befehl.h"
#include "schriften.h"
#include "steuerelemente.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <map>

namespace rosette {

namespace {

QString alsQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

float zeilenhoehe(const QFont& schrift) {
    return static_cast<float>(QFontMetrics(schrift).lineSpacing());
}

QWidget* erzeugeBeschriftung(QWidget& fenster, const Steuerelement& element) {
    auto* beschriftung = new QLabel(alsQString(element.text), &fenster);
    beschriftung->setTextFormat(Qt::PlainText); // keeps the runs of blanks
    beschriftung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    beschriftung->setAutoFillBackground(true); // labels hide the drawing behind them
    return beschriftung;
}

// Linux hands no argument longer than 128 KiB to a program (MAX_ARG_STRLEN), so a field that
// takes this many characters takes every text rosette-export can be given: the two programs
// read the same numbers. Qt's default of 32767 would cut a longer text without a word.
constexpr int feldtextHoechstlaenge = 128 * 1024;

QWidget* erzeugeEingabefeld(QWidget& fenster) {
    auto* feld = new QLineEdit(&fenster);
    feld->setMaxLength(feldtextHoechstlaenge);
    return feld;
}

QWidget* erzeugeKnopf(QWidget& fenster, const Steuerelement& element) {
    return new QPushButton(alsQString(element.text), &fenster);
}

QWidget* erzeuge(QWidget& fenster, const Steuerelement& element) {
    switch (element.art) {
    case Steuerelementart::Beschriftung:
        return erzeugeBeschriftung(fenster, element);
    case Steuerelementart::Eingabefeld:
        return erzeugeEingabefeld(fenster);
    case Steuerelementart::Knopf:
        return erzeugeKnopf(fenster, element);
    }
    return nullptr;
}

// The room a control leaves its text: a button keeps a margin on either side.
int textbreite(const QWidget& widget) {
    if (qobject_cast<const QPushButton*>(&widget) == nullptr) {
        return widget.width();
    }
    return widget.width() - 2 * widget.style()->pixelMetric(QStyle::PM_ButtonMargin);
}

void passeSchriftAn(QWidget& widget, const Steuerelement& element) {
    if (element.art != Steuerelementart::Eingabefeld) {
        widget.setFont(
            passendeSchrift(widget.font(), alsQString(element.text), textbreite(widget)));
    }
}

void machWeiss(QWidget& knopf) {
    QPalette palette = knopf.palette();
    palette.setColor(QPalette::Button, Qt::white);
    knopf.setPalette(palette);
}

} // namespace

Form1::Form1(Dateischreiber& schreiber, Meldungsanzeige& meldungen)
    : schreiber_(schreiber), meldungen_(meldungen), aufzeichnung_(zeilenhoehe(fensterschrift())) {
    setWindowTitle(alsQString(fenstertitel));
    setFont(fensterschrift());
    setFixedSize(flaecheBreite, flaecheHoehe);
    erzeugeSteuerelemente();
    legeFokusfolgeFest();
    verbindeKnoepfe();
}

void Form1::erzeugeSteuerelemente() {
    for (const Steuerelement& element : steuerelemente) {
        QWidget* widget = erzeuge(*this, element);
        widget->setObjectName(alsQString(element.name));
        widget->setFont(schrift(element.schrift));
        widget->setGeometry(pixel(element.links), pixel(element.oben), pixel(element.breite),
                            pixel(element.hoehe));
        passeSchriftAn(*widget, element);
    }
    const Feldtexte start = standardFeldtexte();
    for (std::size_t i = 0; i < eingabefelder_.size(); ++i) {
        eingabefelder_[i] = findChild<QLineEdit*>(QStringLiteral("txtEingabe0%1").arg(i + 1));
        eingabefelder_[i]->setText(QString::fromStdString(start[i]));
    }
    statuszeile_ = findChild<QLabel*>(QStringLiteral("lblAnzeige08"));
    legeBeschriftungenNachUnten();
    machWeiss(*findChild<QPushButton*>(QStringLiteral("cmdEnde")));
}

// Labels stand below every text box and button, as the layout was drawn for: the status line
// reaches into the two upper buttons and the last text box, and all of them stay whole and
// take every click. Among themselves the controls keep the order of creation.
void Form1::legeBeschriftungenNachUnten() {
    const auto beschriftungen = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (auto it = beschriftungen.rbegin(); it != beschriftungen.rend(); ++it) {
        (*it)->lower();
    }
}

void Form1::legeFokusfolgeFest() {
    std::map<int, QWidget*> folge;
    for (const Steuerelement& element : steuerelemente) {
        if (element.fokusfolge > 0) {
            folge[element.fokusfolge] = findChild<QWidget*>(alsQString(element.name));
        }
    }
    QWidget* vorher = nullptr;
    for (const auto& [platz, widget] : folge) {
        if (vorher != nullptr) {
            setTabOrder(vorher, widget);
        }
        vorher = widget;
    }
    eingabefelder_[0]->setFocus();
}

void Form1::verbindeKnoepfe() {
    auto* rechnen = findChild<QPushButton*>(QStringLiteral("cmdRechnen"));
    auto* grundriss = findChild<QPushButton*>(QStringLiteral("cmdgrundr"));
    auto* ende = findChild<QPushButton*>(QStringLiteral("cmdEnde"));
    connect(rechnen, &QPushButton::clicked, this, &Form1::cmdRechnen_Click);
    connect(grundriss, &QPushButton::clicked, this, &Form1::cmdgrundr_Click);
    connect(ende, &QPushButton::clicked, this, &Form1::cmdEnde_Click);
}

Feldtexte Form1::feldtexte() const {
    Feldtexte texte;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = eingabefelder_[i]->text().toStdString();
    }
    return texte;
}

void Form1::setzeFeldtexte(const Feldtexte& texte) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        eingabefelder_[i]->setText(QString::fromStdString(texte[i]));
    }
}

void Form1::setzeGrundrisszusatz(const Grundrisszusatz* zusatz) {
    zusatz_ = zusatz;
    update();
}

void Form1::leereFlaeche() {
    aufzeichnung_.loeschen();
    gezeigt_.reset();
    update();
}

void Form1::setzeStatus(std::string_view text) {
    const QString zeile = alsQString(text);
    statuszeile_->setFont(
        passendeSchrift(schrift(Schriftart::Fett), zeile, textbreite(*statuszeile_)));
    statuszeile_->setText(zeile);
}

void Form1::zeigeMeldung(std::string_view text) {
    update(); // the box stands over what the command has drawn so far
    meldungen_.zeige(*this, alsQString(text));
    emit gemeldet(alsQString(text));
}

Zeichnung Form1::zeichnung() const {
    Zeichnung bild = alsZeichnung(aufzeichnung_);
    if (zusatz_ != nullptr && gezeigt_) {
        bild = zusatz_->mitZusatz(bild);
    }
    fuegeNummernHinzu(bild);
    return bild;
}

Zeichnung Form1::bild() const {
    Zeichnung bild = alsZeichnung(aufzeichnung_);
    if (zusatz_ != nullptr && gezeigt_) {
        bild = zusatz_->alsBild(bild);
    }
    fuegeNummernHinzu(bild);
    return bild;
}

// Over the plan view only, and over the one the surface shows, whatever the fields say now.
void Form1::fuegeNummernHinzu(Zeichnung& z) const {
    if (nummernZeigen_ && gezeigt_) {
        fuegeHinzu(z, grundrissnummern(*gezeigt_));
    }
}

void Form1::zeigeNummern(bool an) {
    nummernZeigen_ = an;
    update();
}

// Once the window stands on the screen, so that the box has a window to stand over.
void Form1::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    if (!schriftGeprueft_) {
        schriftGeprueft_ = true;
        if (const QString warnung = schriftwarnung(); !warnung.isEmpty()) {
            QTimer::singleShot(0, this, [this, warnung] { meldungen_.zeige(*this, warnung); });
        }
    }
}

void Form1::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    spieleAb(maler, zeichnung(), font());
}

// The surface no longer shows a plan view from the moment the command clears it, which it does
// first, also when it refuses: a refusal's box must not stand over the plan's hint line and
// numbers on a surface cleared of the plan.
void Form1::cmdRechnen_Click() {
    gezeigt_.reset();
    schablonenBefehl(rosetteAus(feldtexte()), *this, schreiber_, berichtsort_);
    update();
}

// A refusal leaves the surface as it was, and with it the plan it shows and its numbers.
void Form1::cmdgrundr_Click() {
    Rosettenergebnis eingabe = rosetteAus(feldtexte());
    grundrissBefehl(eingabe, *this);
    if (auto* rosette = std::get_if<Rosette>(&eingabe)) {
        gezeigt_ = std::move(*rosette);
        emit grundrissGezeigt();
    }
    update();
}

// Focus is set once the box has closed; the window gives it to the field as it becomes active
// again, and a selection made now survives that.
void Form1::zeigeAblehnung(const Eingabefehler& fehler) {
    zeigeMeldung(fehler.meldung);
    QLineEdit* feld = eingabefelder_.at(fehler.feld);
    feld->setFocus(Qt::OtherFocusReason);
    feld->selectAll();
}

void Form1::dateiGeschrieben(const std::string& pfad) {
    emit geschrieben(QFile::decodeName(QByteArray::fromStdString(pfad)));
}

void Form1::ordnerAngelegt(const std::string& pfad) {
    emit angelegt(QFile::decodeName(QByteArray::fromStdString(pfad)));
}

void Form1::nichtsGeschrieben() {
    emit ohneDateiBeendet();
}

// The window that holds the form, so that "Ende" ends the program also below a menu bar.
void Form1::cmdEnde_Click() {
    window()->close();
}

} // namespace rosette
