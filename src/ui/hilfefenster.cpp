/*
 * Shows help on the rosette that the input fields describe: a window with a drawing of its six
 * numbers and a window with its sewing instructions. Both refresh on changes of the document
 * through one shared helper, which skips a hidden window. The accessors behind the menu actions
 * make up for that by refreshing a window each time before it is shown.
 */
#include "hilfefenster.h"

#include "entwurfsdokument.h"
#include "form1.h"
#include "kurzhilfe.h"
#include "replay/wiedergabe.h"
#include "rosette/hilfetexte.h"
#include "rosette/naehanleitung.h"
#include "rosette/sechszahlen.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace rosette {

namespace {

// The picture explains the numbers on a rosette that exists: the design's while its fields give
// one, else the fields' defaults.
Rosette gezeigteRosette(const Form1& form) {
    // Returned as a copy, so the caller holds no pointer into the document.
    if (const Rosette* r = form.dokument().gueltigeRosette()) {
        return *r;
    }
    return berechneRosette(Eingabedaten{});
}

// The middle ring, or ring 2, shows both neighbours of a ring.
int markierterRing(const Rosette& r) {
    // Five rings give ring 2 and a single ring gives 1, so the number never exceeds the rings
    // there are.
    return std::min(2, r.teilung.ringe);
}

// The window is the context object of the connection, which therefore ends with it and keeps the
// captured reference valid. The callback is captured by value because it is called long after this
// function has returned. Changes that leave the input fields alone, such as a new colour, don't
// trigger a refresh.
void folgeDenFeldern(Form1& form, QWidget& fenster, const std::function<void()>& aktualisiere) {
    QObject::connect(&form.dokument(), &Entwurfsdokument::geaendert, &fenster,
                     [&fenster, aktualisiere](Entwurfsteile teile) {
                         if (fenster.isVisible() && (teile & Entwurfsteil::eingaben)) {
                             aktualisiere();
                         }
                     });
}

// show() does nothing for a window that is already open, perhaps behind another one; raising and
// activating it brings it to the front.
void zeigeVorn(QWidget& w) {
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace

Bildflaeche::Bildflaeche(QWidget* eltern) : QWidget(eltern) {
    // Qt fills the background from the palette before paintEvent runs, so the drawing stands on
    // white under a dark theme too.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void Bildflaeche::zeige(Zeichnung zeichnung, QSize groesse) {
    zeichnung_ = std::move(zeichnung);
    groesse_ = groesse;
    setFixedSize(groesse);
    // Asked for explicitly, since a new drawing of the same size causes no resize and so no
    // repaint.
    update();
}

void Bildflaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    spieleAb(maler, zeichnung_, font());
}

SechsZahlenFenster::SechsZahlenFenster(Form1& form, QWidget* eltern)
    : QWidget(eltern, Qt::Window), form_(form) {
    setObjectName(QStringLiteral("SechsZahlen"));
    setWindowTitle(tr("Die sechs Zahlen"));
    auto* layout = new QVBoxLayout(this);
    bild_ = new Bildflaeche(this);
    bild_->setObjectName(QStringLiteral("sechsZahlenBild"));
    layout->addWidget(bild_);
    auto* texte = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* name = new QLabel(QString::fromUtf8(hilfetext::sechsZahlen[i][0]), this);
        QFont fett = name->font();
        fett.setBold(true);
        name->setFont(fett);
        auto* text = new QLabel(QString::fromUtf8(hilfetext::sechsZahlen[i][1]), this);
        text->setWordWrap(true);
        // The names count from 1 while the index counts from 0: the first row is lblZahl1, the
        // last lblZahl6.
        name->setObjectName(QStringLiteral("lblZahl%1").arg(i + 1));
        texte->addWidget(name, i, 0, Qt::AlignTop);
        texte->addWidget(text, i, 1);
    }
    // Spare width goes to the wrapped texts, not to the short names.
    texte->setColumnStretch(1, 1);
    layout->addLayout(texte);
    folgeDenFeldern(form_, *this, [this] { aktualisiere(); });
    // Called directly, because the window isn't visible yet and the helper would skip it.
    aktualisiere();
    // Comes last, since it finds the controls by object name and they must exist and be named by
    // then.
    setzeKurzhilfen(*this);
}

void SechsZahlenFenster::aktualisiere() {
    const Rosette r = gezeigteRosette(form_);
    bild_->zeige(sechsZahlenBild(r, markierterRing(r)),
                 QSize(static_cast<int>(sechsZahlenBreite), static_cast<int>(sechsZahlenHoehe)));
}

Naehanleitungsfenster::Naehanleitungsfenster(Form1& form, QWidget* eltern)
    : QWidget(eltern, Qt::Window), form_(form) {
    setObjectName(QStringLiteral("Naehanleitung"));
    setWindowTitle(tr("Nähanleitung"));
    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("txtNaehanleitung"));
    text_->setReadOnly(true);
    layout->addWidget(text_);
    resize(640, 520);
    folgeDenFeldern(form_, *this, [this] { aktualisiere(); });
    aktualisiere();
    setzeKurzhilfen(*this);
}

void Naehanleitungsfenster::aktualisiere() {
    const Rosettenergebnis& e = form_.dokument().rosette();
    // The result holds either an error or a rosette. Returning here on an error makes the std::get
    // below certain to succeed.
    if (const auto* fehler = std::get_if<Eingabefehler>(&e)) {
        text_->setPlainText(tr("Die Felder ergeben noch keine Rosette:") + QLatin1Char('\n') +
                            QString::fromStdString(fehler->meldung));
        return;
    }
    QStringList absaetze;
    for (const std::string& absatz : naehanleitung(std::get<Rosette>(e))) {
        absaetze << QString::fromStdString(absatz);
    }
    // The separator leaves one empty line between two paragraphs and none after the last.
    text_->setPlainText(absaetze.join(QStringLiteral("\n\n")));
}

Hilfeaktionen::Hilfeaktionen(Form1& form, QWidget& fenster)
    : QObject(&fenster), form_(form), fenster_(fenster) {
    sechsZahlen_ = new QAction(tr("Die sechs Zahlen"), this);
    sechsZahlen_->setObjectName(QStringLiteral("aktSechsZahlen"));
    sechsZahlen_->setShortcut(QKeySequence::HelpContents);
    connect(sechsZahlen_, &QAction::triggered, this, [this] { zeigeVorn(sechsZahlenFenster()); });
    naehanleitung_ = new QAction(tr("Nähanleitung"), this);
    naehanleitung_->setObjectName(QStringLiteral("aktNaehanleitung"));
    connect(naehanleitung_, &QAction::triggered, this,
            [this] { zeigeVorn(naehanleitungsfenster()); });
}

SechsZahlenFenster& Hilfeaktionen::sechsZahlenFenster() {
    if (sechsZahlenFenster_ == nullptr) {
        // As a child it is deleted with the main window. Closing it only hides it, since it isn't
        // set to delete itself on close, so the stored pointer stays valid and the next call
        // reuses it.
        sechsZahlenFenster_ = new SechsZahlenFenster(form_, &fenster_);
    }
    // Catches up on edits made while the window was hidden.
    sechsZahlenFenster_->aktualisiere();
    return *sechsZahlenFenster_;
}

Naehanleitungsfenster& Hilfeaktionen::naehanleitungsfenster() {
    if (naehanleitungsfenster_ == nullptr) {
        naehanleitungsfenster_ = new Naehanleitungsfenster(form_, &fenster_);
    }
    naehanleitungsfenster_->aktualisiere();
    return *naehanleitungsfenster_;
}

} // namespace rosette
