/*
 * Shows one line about what the window last did and remembers the last file so that its folder can
 * be opened. The reporting methods word their line and pass it to one setter, which keeps the full
 * text, puts it in the tooltip and fits a shortened copy into the label. A newly made folder is
 * only noted at first and told together with the file written next.
 */
#include "statusleiste.h"

#include "meldungsanzeige.h"
#include "text/anfuehrung.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QUrl>

#include <utility>

namespace rosette {

namespace {

// Control characters such as a line break or a tab do not count as printable; a space does.
bool zeigbar(const QString& text) {
    for (const QChar c : text) {
        if (!c.isPrint()) {
            return false;
        }
    }
    return true;
}

QString angefuehrt(const QString& text) {
    return QString::fromStdString(inAnfuehrungszeichen(text.toStdString()));
}

} // namespace

// The size is read from the disk, so the file must be written before this is called. SI units
// count 1000 bytes to the kB, and the German locale sets the decimal comma whatever the program's
// language.
QString dateigroesse(const QString& pfad) {
    return QLocale(QLocale::German)
        .formattedDataSize(QFileInfo(pfad).size(), 1, QLocale::DataSizeSIFormat);
}

QString vollerPfad(const QString& pfad) {
    const QString voll = QFileInfo(pfad).absoluteFilePath();
    return zeigbar(voll) ? voll : angefuehrt(voll);
}

Statusleiste::Statusleiste(Meldungsanzeige& meldungen, QWidget* eltern)
    : QStatusBar(eltern), meldungen_(meldungen) {
    setObjectName(QStringLiteral("statusleiste"));
    setSizeGripEnabled(false);
    zeile_ = new QLabel(this);
    zeile_->setObjectName(QStringLiteral("lblStatusleiste"));
    zeile_->setTextFormat(Qt::PlainText);
    // A long path is shortened in the middle rather than widening the window.
    zeile_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    zeile_->installEventFilter(this);
    addWidget(zeile_, 1);
    ordnerOeffnen_ = new QAction(QStringLiteral("Ordner der letzten Datei öffnen"), this);
    ordnerOeffnen_->setObjectName(QStringLiteral("aktOrdnerOeffnen"));
    ordnerOeffnen_->setEnabled(false);
    connect(ordnerOeffnen_, &QAction::triggered, this, &Statusleiste::oeffneOrdner);
}

// Shows nothing yet. Any other line shown before the next written file drops the note.
void Statusleiste::ordnerAngelegt(const QString& pfad) {
    neuerOrdner_ = vollerPfad(pfad);
}

void Statusleiste::dateiGeschrieben(const QString& pfad) {
    const QString geschrieben = QStringLiteral("%1 geschrieben").arg(vollerPfad(pfad));
    // The folder must be taken out before the line is shown, because showing a line clears it.
    const QString ordner = std::exchange(neuerOrdner_, QString());
    // Both places are filled in one pass, so a folder name that contains %2 is not taken for a
    // place itself.
    zeige(ordner.isEmpty() ? geschrieben
                           : QStringLiteral("Ordner %1 angelegt – %2").arg(ordner, geschrieben));
    merke(pfad);
}

void Statusleiste::dateiGespeichert(const QString& pfad, const QString& umfang) {
    zeige(QStringLiteral("%1 gespeichert – %2").arg(vollerPfad(pfad), umfang));
    merke(pfad);
}

void Statusleiste::gedruckt(const QString& drucker, const QString& umfang) {
    const QString wo = drucker.isEmpty()
                           ? QStringLiteral("Schablonen gedruckt")
                           : QStringLiteral("Schablonen gedruckt auf „%1“").arg(drucker);
    zeige(umfang.isEmpty() ? wo : wo + QStringLiteral(" – ") + umfang);
}

void Statusleiste::bildKopiert() {
    zeige(QStringLiteral("Bild in die Zwischenablage kopiert"));
}

void Statusleiste::nichtsGeschrieben() {
    zeige(QStringLiteral("Gezeichnet – keine Datei geschrieben"));
}

void Statusleiste::zeige(const QString& text) {
    neuerOrdner_.clear();
    text_ = text;
    zeile_->setToolTip(text_);
    passeZeileAn();
}

void Statusleiste::merke(const QString& pfad) {
    letzteDatei_ = QFileInfo(pfad).absoluteFilePath();
    ordnerOeffnen_->setEnabled(true);
}

// QDesktopServices hands the folder to the desktop's file manager; without one it says no,
// and the program goes on.
void Statusleiste::oeffneOrdner() {
    // The last file itself need not exist any more; only its folder is looked at.
    const QString ordner = QFileInfo(letzteDatei_).absolutePath();
    QString fehler;
    if (!QFileInfo(ordner).isDir()) {
        fehler = QStringLiteral("Den Ordner %1 gibt es nicht mehr.").arg(angefuehrt(ordner));
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ordner))) {
        fehler = QStringLiteral("Der Ordner %1 ließ sich nicht öffnen: Es ist kein "
                                "Dateimanager eingerichtet, der ihn zeigen könnte.")
                     .arg(angefuehrt(ordner));
    }
    if (!fehler.isEmpty()) {
        // The reason stays in the bar as well as in the message. The remembered file is untouched,
        // so the action can be tried again.
        zeige(fehler);
        meldungen_.zeige(*window(), fehler);
    }
}

bool Statusleiste::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == zeile_ && ereignis->type() == QEvent::Resize) {
        passeZeileAn();
    }
    return QStatusBar::eventFilter(objekt, ereignis);
}

// Shortens from the full text each time, not from what the label shows, so a wider bar brings back
// what was cut. Without a width, as before the first layout, the text is set whole.
void Statusleiste::passeZeileAn() {
    const int breite = zeile_->contentsRect().width();
    zeile_->setText(breite > 0 ? zeile_->fontMetrics().elidedText(text_, Qt::ElideMiddle, breite)
                               : text_);
}

} // namespace rosette
