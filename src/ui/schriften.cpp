/*
 * Makes the window's two fonts, fits a font to a given width and words a warning when the intended
 * family is absent. Both fonts come from one helper that sets family, style hint and pixel size;
 * only the default font is narrowed afterwards. Fitting measures the text again after every
 * change.
 */
#include "schriften.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace rosette {

namespace {

// Narrower than this, letters begin to run into each other; smaller, they are hard to read.
constexpr int schmalsteBreite = 70;
constexpr int breitenschritt = 5;
constexpr int kleinstePixel = 7;

QFont liberationSans(int pixel) {
    QFont schrift(QString::fromLatin1(vorgeseheneSchrift));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(pixel);
    return schrift;
}

bool passt(const QFont& schrift, const QString& text, int breite) {
    return QFontMetrics(schrift).horizontalAdvance(text) <= breite;
}

// AnyStretch is 0; counting down from it would end at once and skip the narrowing, so it is read
// as full width, 100.
int breiteVon(const QFont& schrift) {
    return schrift.stretch() == QFont::AnyStretch ? QFont::Unstretched : schrift.stretch();
}

QString inAnfuehrung(const QString& text) {
    return QStringLiteral("\u201E") + text + QStringLiteral("\u201C");
}

} // namespace

QFont fensterschrift() {
    QFont schrift = liberationSans(fensterschriftPixel);
    schrift.setStretch(fensterschriftBreite);
    return schrift;
}

QFont schrift(Schriftart art) {
    if (art == Schriftart::Standard) {
        return fensterschrift();
    }
    QFont fett = liberationSans(fettschriftPixel);
    fett.setBold(true);
    return fett;
}

// From a stretch of 95 it tries 90, 85, 80, 75 and 70, then takes one pixel off the height at a
// time down to 7. A text still too wide at that point gets this last font all the same.
QFont passendeSchrift(const QFont& schrift, const QString& text, int breite) {
    QFont ergebnis = schrift;
    for (int prozent = breiteVon(schrift) - breitenschritt;
         !passt(ergebnis, text, breite) && prozent >= schmalsteBreite; prozent -= breitenschritt) {
        ergebnis.setStretch(prozent);
    }
    // The size loop goes on from the narrowest stretch reached. A font set in points reports a
    // pixel size of -1 and is never made smaller here.
    for (int pixel = ergebnis.pixelSize() - 1;
         !passt(ergebnis, text, breite) && pixel >= kleinstePixel; --pixel) {
        ergebnis.setPixelSize(pixel);
    }
    return ergebnis;
}

QString schriftwarnung() {
    const QString vorgesehen = QString::fromLatin1(vorgeseheneSchrift);
    if (QFontDatabase::hasFamily(vorgesehen)) {
        return {};
    }
    const QString abhilfe =
        QCoreApplication::translate("rosette::Schriften", " Abhilfe: das Paket %1 installieren.")
            .arg(inAnfuehrung(QString::fromLatin1(schriftpaket)));
    const QFont ersatz = fensterschrift();
    const QString familie = QFontInfo(ersatz).family();
    if (familie.isEmpty() || !QFontMetrics(ersatz).inFontUcs4(U'A')) {
        return QStringLiteral("Es ist keine Schrift installiert, mit der das Fenster seine Texte "
                              "zeigen kann.") +
               abhilfe;
    }
    return QStringLiteral("Die Schrift %1 fehlt. Das Fenster zeigt seine Texte in %2 und setzt "
                          "sie schmaler oder kleiner, wo sie sonst nicht passten.")
               .arg(inAnfuehrung(vorgesehen), inAnfuehrung(familie)) +
           abhilfe;
}

} // namespace rosette
