#include "bildaktionen.h"

#include "form1.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

namespace rosette {

Bildaktionen::Bildaktionen(Form1& fenster, Bilddialoge& dialoge, Dateischreiber& schreiber)
    : QObject(&fenster), fenster_(fenster), dialoge_(dialoge), schreiber_(schreiber) {
    kopieren_ = erzeugeAktion(QStringLiteral("Bild kopieren"), &Bildaktionen::kopiereBild);
    kopieren_->setObjectName(QStringLiteral("aktBildKopieren"));
    kopieren_->setShortcut(QKeySequence::Copy);
    alsPng_ =
        erzeugeAktion(QStringLiteral("Bild als PNG speichern …"), &Bildaktionen::speichereAlsPng);
    alsPng_->setObjectName(QStringLiteral("aktBildPng"));
    alsSvg_ =
        erzeugeAktion(QStringLiteral("Bild als SVG speichern …"), &Bildaktionen::speichereAlsSvg);
    alsSvg_->setObjectName(QStringLiteral("aktBildSvg"));
    lassFelderKopieren();
}

QAction* Bildaktionen::erzeugeAktion(const QString& text, void (Bildaktionen::*ausfuehren)()) {
    auto* aktion = new QAction(text, this);
    connect(aktion, &QAction::triggered, this, ausfuehren);
    return aktion;
}

// Ctrl+C in an input field with selected text copies that text, as everywhere else; only
// without a selection, where the field would copy nothing, does it copy the picture.
void Bildaktionen::lassFelderKopieren() {
    for (QLineEdit* feld : fenster_.findChildren<QLineEdit*>()) {
        feld->installEventFilter(this);
    }
}

bool Bildaktionen::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* feld = qobject_cast<QLineEdit*>(objekt);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    // Kept from the field, the override stays unaccepted and the shortcut takes the keys.
    return feld != nullptr && !feld->hasSelectedText() && taste->matches(QKeySequence::Copy);
}

Bildvorlage Bildaktionen::vorlage() const {
    return {fenster_.size(), fenster_.font(), fenster_.palette().color(QPalette::Window)};
}

void Bildaktionen::kopiereBild() {
    QImage bild = malBild(fenster_.zeichnung(), vorlage());
    QGuiApplication::clipboard()->setImage(bild);
}

void Bildaktionen::speichereAlsPng() {
    if (const auto groesse = dialoge_.frageGroesse(fenster_)) {
        speichere(Bildformat::png, *groesse);
    }
}

void Bildaktionen::speichereAlsSvg() {
    speichere(Bildformat::svg, Bildgroesse::einfach);
}

void Bildaktionen::speichere(Bildformat format, Bildgroesse groesse) {
    const auto pfad = dialoge_.frageDatei(fenster_, format);
    if (!pfad) {
        return;
    }
    if (const auto fehler = speichereBild(schreiber_, QFile::encodeName(*pfad).toStdString(),
                                          format, fenster_.zeichnung(), vorlage(), groesse)) {
        fenster_.zeigeMeldung(fehler->meldung);
    }
}

} // namespace rosette
