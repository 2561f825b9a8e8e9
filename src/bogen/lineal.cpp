/*
 * Builds the ruler as a drawing of hairlines and centred numbers on its own layer. The usable
 * width is turned into a count of whole units, and one loop over fine steps then sets each tick
 * and, at whole units, its number. Lengths stay in centimetres; the unit only decides the step
 * size and the labels.
 */
#include "lineal.h"

#include <cmath>
#include <string>

namespace rosette {

namespace {

constexpr double kurz = 0.12; // a millimetre's or an eighth's tick
constexpr double halb = 0.2;
constexpr double ganz = 0.3;
constexpr double groesseZahl = 0.2;
// The last number is centred on its tick; half its width must stay inside the area.
constexpr double randRechts = 0.3;

void strich(Zeichnung& z, Blattpunkt a, Blattpunkt b) {
    zeichne(z, Blattebene::lineal, blattlinie({a, b}, Linienart::durchgezogen, breiteHaarlinie));
}

} // namespace

Zeichnung lineal(const Rechteck& bereich, Masseinheit einheit) {
    Zeichnung z = blattzeichnung();
    const double schritteJeEinheit = einheit == Masseinheit::zoll ? 8 : 10;
    const double einheitCm = inZentimetern(1, einheit);
    // Rounded down, so the ruler ends on a numbered tick: 10 cm of width less 0.3 gives 9 units in
    // centimetres, 3 in inches.
    const int einheiten =
        static_cast<int>(std::floor(inEinheit(bereich.breite - randRechts, einheit)));
    if (einheiten < 1) {
        return z;
    }
    const double x0 = bereich.links;
    const double y = bereich.oben;
    strich(z, {x0, y}, {x0 + einheiten * einheitCm, y});
    const int schritte = einheiten * static_cast<int>(schritteJeEinheit);
    for (int i = 0; i <= schritte; ++i) {
        // Reckoned from the index, not added up, so rounding errors do not grow along the ruler.
        const double x = x0 + i * einheitCm / schritteJeEinheit;
        const int rest = i % static_cast<int>(schritteJeEinheit);
        // The half tick falls on rest 5 of 10 or 4 of 8.
        const double laenge =
            rest == 0 ? ganz : (2 * rest == static_cast<int>(schritteJeEinheit) ? halb : kurz);
        strich(z, {x, y}, {x, y + laenge});
        if (rest == 0) {
            const int n = i / static_cast<int>(schritteJeEinheit);
            std::string zahl = std::to_string(n);
            zeichne(z, Blattebene::lineal,
                    blatttext({x, y + ganz + groesseZahl / 2 + 0.04}, zahl, groesseZahl, false,
                              Anker::mitte));
        }
    }
    zeichne(z, Blattebene::lineal,
            blatttext({x0 + 0.5 * einheitCm, y + ganz + groesseZahl / 2 + 0.04},
                      std::string(einheitszeichen(einheit)).substr(1), groesseZahl, false,
                      Anker::mitte));
    return z;
}

} // namespace rosette
