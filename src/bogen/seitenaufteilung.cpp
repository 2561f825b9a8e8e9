/*
 * Splits a sheet's printable area into a heading and the field below it, and draws the heading and
 * the test block. teileAuf reserves the heading's height and zeichneKopf fills it; both ask
 * hinweisDaneben whether the advice needs a second line, so they agree only when given the same
 * width and unit. Text widths are estimates. teileAuf checks no sizes itself, so pruefeSeite has
 * to come first.
 */
#include "seitenaufteilung.h"

#include "blatt/bogentexte.h"
#include "legende.h"
#include "lineal.h"
#include "pruefquadrat.h"
#include "zeichnung/textschaetzung.h"

namespace rosette {

namespace {

constexpr double groesseName = 0.45;
constexpr double groesseNummer = 0.32;
constexpr double groesseHinweis = 0.28;
constexpr double zeilenhoehe = 0.55; // of a heading line
constexpr double abstandImKopf = 0.4;
constexpr double kopfrand = 0.2; // between the heading and the field
// The widest page name and number the heading must hold beside the advice.
constexpr const char* laengsterName = "Übersicht";
constexpr const char* laengsteNummer = "Seite 999 von 999";

// The text is placed at the origin because only the width of its box is used.
double breite(const std::string& text, double groesse, bool fett = false) {
    return geschaetzterTextkasten(blatttext({}, text, groesse, fett)).breite;
}

std::string seitennummer(int nummer, int anzahl) {
    return bogentext::seite + std::to_string(nummer) + bogentext::von + std::to_string(anzahl);
}

// Whether the advice fits the first heading line beside the longest name and number.
bool hinweisDaneben(double kopfbreite, Masseinheit einheit) {
    // Measuring the longest texts instead of the page's own gives all pages of one width and unit
    // the same heading height. The two gaps stand between name and number and between number and
    // advice.
    return breite(laengsterName, groesseName, true) + breite(laengsteNummer, groesseNummer) +
               breite(druckhinweis(einheit), groesseHinweis) + 2 * abstandImKopf <=
           kopfbreite;
}

} // namespace

std::optional<Bogenfehler> pruefeSeite(const Seite& seite) {
    const Rechteck& d = seite.druckbereich;
    // Both sides must reach the limit, and exactly 10 cm by 10 cm still passes.
    if (d.breite >= kleinsterDruckbereich && d.hoehe >= kleinsterDruckbereich) {
        return std::nullopt;
    }
    return Bogenfehler{"Der druckbare Bereich der Seite ist kleiner als 10 cm × 10 cm."};
}

Seitenaufteilung teileAuf(const Seite& seite, Masseinheit einheit) {
    const Rechteck& d = seite.druckbereich;
    const int zeilen = hinweisDaneben(d.breite, einheit) ? 1 : 2;
    // Below the ruler this adds 0.55 + 0.2 = 0.75 cm with one line, or 1.3 cm with two. The field
    // gets the rest, so the two heights add up to the printable area's.
    const double kopf = linealhoehe + zeilen * zeilenhoehe + kopfrand;
    return {{d.links, d.oben, d.breite, kopf}, {d.links, d.oben + kopf, d.breite, d.hoehe - kopf}};
}

double pruefblockBreite(Masseinheit einheit) {
    return pruefquadratSeite(einheit);
}

double pruefblockHoehe(Masseinheit einheit) {
    return pruefquadratSeite(einheit);
}

Zeichnung pruefblock(Blattpunkt ecke, Masseinheit einheit) {
    Zeichnung z = pruefquadrat(ecke, einheit);
    const double a = pruefquadratSeite(einheit);
    // Half the difference of the widths on either side centres the legend in the square.
    fuegeHinzu(z, legende({ecke.x + (a - legendenbreite) / 2, ecke.y + pruefquadratLegendeOben}));
    return z;
}

void zeichneKopf(Zeichnung& zeichnung, const Rechteck& kopf, const std::string& name, int nummer,
                 int anzahl, Masseinheit einheit) {
    fuegeHinzu(zeichnung, lineal(kopf, einheit));
    const double y = kopf.oben + linealhoehe;
    double x = kopf.links;
    zeichne(zeichnung, Blattebene::beschriftung, blatttext({x, y}, name, groesseName, true));
    x += breite(name, groesseName, true) + abstandImKopf;
    const std::string nr = seitennummer(nummer, anzahl);
    // The number follows the name's own estimated width, and the smaller text is set (0.45 - 0.32)
    // * 0.9 = 0.117 cm lower than the name.
    zeichne(zeichnung, Blattebene::beschriftung,
            blatttext({x, y + (groesseName - groesseNummer) * 0.9}, nr, groesseNummer));
    const std::string hinweis = druckhinweis(einheit);
    const double h = breite(hinweis, groesseHinweis);
    // Flush right in the first line, or at the left of a second one 0.55 cm below, for which
    // teileAuf has then reserved the height.
    const Blattpunkt ort =
        hinweisDaneben(kopf.breite, einheit)
            ? Blattpunkt{kopf.rechts() - h, y + (groesseName - groesseHinweis) * 0.9}
            : Blattpunkt{kopf.links, y + zeilenhoehe};
    zeichne(zeichnung, Blattebene::pruefquadrat, blatttext(ort, hinweis, groesseHinweis));
}

} // namespace rosette
