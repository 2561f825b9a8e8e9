#include "form1.h"

#include "entwurfsdokument.h"
#include "meldungsanzeige.h"
#include "replay/wiedergabe.h"
#include "rosette/grundriss_befehl.h"
#include "rosette/grundriss_nummern.h"
#include "rosette/schablonen_befehl.h"
#include "rosette/wie_genaeht.h"
#include "schriften.h"
#include "steuerelemente.h"

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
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

Form1::Form1(Entwurfsdokument& dokument, Dateischreiber& schreiber, Meldungsanzeige& meldungen)
    : dokument_(dokument), schreiber_(schreiber), meldungen_(meldungen),
      aufzeichnung_(zeilenhoehe(fensterschrift())) {
    setWindowTitle(alsQString(fenstertitel));
    setFont(fensterschrift());
    setFixedSize(flaecheBreite, flaecheHoehe);
    setMouseTracking(true); // what lies under the pointer is told as it moves
    erzeugeSteuerelemente();
    legeFokusfolgeFest();
    verbindeKnoepfe();
    verbindeFelder();
}

Form1::Form1(Dateischreiber& schreiber, Meldungsanzeige& meldungen)
    : Form1(*new Entwurfsdokument, schreiber, meldungen) {
    dokument_.setParent(this);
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
    for (std::size_t i = 0; i < eingabefelder_.size(); ++i) {
        eingabefelder_[i] = findChild<QLineEdit*>(QStringLiteral("txtEingabe0%1").arg(i + 1));
    }
    zeigeEingaben();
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

// Each keystroke goes into the design at once, so that whatever reads the design reads what
// the fields show.
void Form1::verbindeFelder() {
    for (std::size_t i = 0; i < eingabefelder_.size(); ++i) {
        QLineEdit* feld = eingabefelder_[i];
        feld->installEventFilter(this);
        connect(feld, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!zeigtEingaben_) {
                dokument_.setzeEingabe(i, text.toStdString());
            }
        });
    }
    connect(&dokument_, &Entwurfsdokument::geaendert, this, [this](Entwurfsteile teile) {
        if (teile & Entwurfsteil::eingaben) {
            zeigeEingaben();
        }
        if (teile & Entwurfsteil::ansicht && gezeichnet_) {
            zeigeGrundrissInAnsicht();
        }
    });
}

// A text the design was given elsewhere (a new design, an opened one) replaces the field's, as
// if typed; a field that shows it already keeps its typing to undo.
void Form1::zeigeEingaben() {
    zeigtEingaben_ = true;
    const Feldtexte& texte = dokument_.entwurf().eingaben;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const QString text = QString::fromStdString(texte[i]);
        if (eingabefelder_[i]->text() != text) {
            eingabefelder_[i]->setText(text);
        }
    }
    zeigtEingaben_ = false;
}

// A field keeps Ctrl+Z for its own typing while it has any to undo, Ctrl+Shift+Z and Ctrl+Y
// while it has typing to redo, and Ctrl+C while it has text selected; past that the keys go to
// the window's commands: undo and redo the colouring, copy the picture.
bool Form1::eventFilter(QObject* objekt, QEvent* ereignis) {
    const auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (feld == nullptr || ereignis->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const bool zurueck = taste->matches(QKeySequence::Undo) && !feld->isUndoAvailable();
    const bool vor = (taste->matches(QKeySequence::Redo) ||
                      taste->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) &&
                     !feld->isRedoAvailable();
    const bool kopieren = taste->matches(QKeySequence::Copy) && !feld->hasSelectedText();
    return zurueck || vor || kopieren; // kept from the field, the keys go to the shortcuts
}

void Form1::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        emit geklickt(ereignis->position());
    }
    QWidget::mousePressEvent(ereignis);
}

void Form1::mouseMoveEvent(QMouseEvent* ereignis) {
    emit bewegt(ereignis->position());
    QWidget::mouseMoveEvent(ereignis);
}

void Form1::leaveEvent(QEvent* ereignis) {
    emit verlassen();
    QWidget::leaveEvent(ereignis);
}

Feldtexte Form1::feldtexte() const {
    Feldtexte texte;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = eingabefelder_[i]->text().toStdString();
    }
    return texte;
}

std::optional<Rosette> Form1::gepruefteRosette() {
    if (const auto* fehler = std::get_if<Eingabefehler>(&dokument_.rosette())) {
        zeigeAblehnung(*fehler);
        return std::nullopt;
    }
    return *dokument_.gueltigeRosette();
}

void Form1::setzeGrundrisszusatz(const Grundrisszusatz* zusatz) {
    zusatz_ = zusatz;
    update();
}

void Form1::leereFlaeche() {
    aufzeichnung_.loeschen();
    gezeichnet_.reset();
    gezeigt_.reset();
    emit grundrissVerschwunden();
    update();
}

// The plan the surface shows, drawn again with its rings turned as the design now shows them,
// as "Grundriss" drew it: the fields may say something else by now.
void Form1::zeigeGrundrissInAnsicht() {
    gezeigt_ = inAnsicht(*gezeichnet_, dokument_.entwurf().ansicht);
    aufzeichnung_.loeschen();
    zeichneGrundrissbild(aufzeichnung_, gezeigt_->grundriss);
    emit grundrissGezeigt();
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
    gezeichnet_.reset();
    gezeigt_.reset();
    emit grundrissVerschwunden();
    schablonenBefehl(dokument_.rosette(), *this, schreiber_, berichtsort_);
    update();
}

// A refusal leaves the surface as it was, and with it the plan it shows and its numbers.
void Form1::cmdgrundr_Click() {
    const Rosette* rosette = dokument_.gueltigeRosette();
    if (rosette == nullptr) {
        grundrissBefehl(dokument_.rosette(), *this);
        update();
        return;
    }
    gezeichnet_ = *rosette;
    Rosette gezeigt = inAnsicht(*gezeichnet_, dokument_.entwurf().ansicht);
    grundrissBefehl(gezeigt, *this);
    gezeigt_ = std::move(gezeigt);
    emit grundrissGezeigt();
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
