#include "schriftrollen.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>

namespace rosette {

namespace {

constexpr double zentimeterProZoll = 2.54;
constexpr double punkteProZoll = 72;
constexpr double pixelProZoll = 96; // the window's pixels, as Qt counts points on screen
// Text metrics for an SVG are taken from the face at this many pixels to the em and scaled.
constexpr int bezugsgroesse = 1000;

QString alsQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool istFensterrolle(Schriftrolle rolle) {
    return rolle == Schriftrolle::fenster || rolle == Schriftrolle::fensterFett;
}

QFont fensterrolle(const QFont& fensterschrift, Schriftrolle rolle) {
    QFont schrift(fensterschrift);
    schrift.setBold(istFett(rolle));
    return schrift;
}

// The font's pixel size; a font given in points is taken at 96 dots per inch, as Qt does.
double pixelgroesse(const QFont& schrift) {
    if (schrift.pixelSize() > 0) {
        return schrift.pixelSize();
    }
    return schrift.pointSizeF() * pixelProZoll / punkteProZoll;
}

// The em of a sheet's text in points, so that against the device's own resolution it is the
// text's height in the drawing's unit.
double punktgroesse(double groesse, Einheit einheit) {
    const double zoll =
        einheit == Einheit::zentimeter ? groesse / zentimeterProZoll : groesse / pixelProZoll;
    return zoll * punkteProZoll;
}

Textmass mass(const QFontMetricsF& masse, const std::string& text, double groesse,
              double einheiten) {
    return {groesse, masse.ascent() / einheiten, masse.descent() / einheiten,
            masse.horizontalAdvance(alsQString(text)) / einheiten};
}

} // namespace

QFont bogenschrift(bool fett) {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setHintingPreference(QFont::PreferNoHinting);
    schrift.setBold(fett);
    return schrift;
}

QFont schriftDerRolle(Schriftrolle rolle, const QFont& fensterschrift) {
    return istFensterrolle(rolle) ? fensterrolle(fensterschrift, rolle)
                                  : bogenschrift(istFett(rolle));
}

GesetzterText setzeText(const Text& text, Einheit einheit, const QFont& fensterschrift,
                        const QPaintDevice& geraet, double geraeteeinheiten) {
    if (istFensterrolle(text.rolle)) {
        const QFont schrift = fensterrolle(fensterschrift, text.rolle);
        return {schrift, mass(QFontMetricsF(schrift), text.text, pixelgroesse(schrift), 1)};
    }
    QFont schrift = bogenschrift(istFett(text.rolle));
    schrift.setPointSizeF(punktgroesse(text.groesse, einheit));
    const QFontMetricsF masse(schrift, &geraet);
    return {schrift, mass(masse, text.text, text.groesse, geraeteeinheiten)};
}

Textmesser svgTextmesser(const QFont& fensterschrift) {
    return [fensterschrift](const Text& text) {
        if (istFensterrolle(text.rolle)) {
            const QFont schrift = fensterrolle(fensterschrift, text.rolle);
            return mass(QFontMetricsF(schrift), text.text, pixelgroesse(schrift), 1);
        }
        QFont schrift = bogenschrift(istFett(text.rolle));
        schrift.setPixelSize(bezugsgroesse);
        return mass(QFontMetricsF(schrift), text.text, text.groesse, bezugsgroesse / text.groesse);
    };
}

} // namespace rosette
