/*
 * Draws the outline of the test square with two centred lines of text in it, and picks the texts
 * that match the unit. The legend is not drawn here; the space below the texts is left for it.
 */
#include "pruefquadrat.h"

#include "blatt/bogentexte.h"

namespace rosette {

namespace {

constexpr double breiteQuadrat = 0.02;
constexpr double groesseBeschriftung = 0.35;
// The square's name and size stand in its upper part; the legend fills the part below them.
constexpr double obenName = 0.6;
// Even a line of size 0.35 lying wholly below this height ends at 1.45, before the legend's part
// begins at 1.55.
constexpr double obenMass = 1.1;

} // namespace

std::string druckhinweis(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? bogentext::druckhinweisZoll : bogentext::druckhinweis;
}

Zeichnung pruefquadrat(Blattpunkt ecke, Masseinheit einheit) {
    const double a = pruefquadratSeite(einheit);
    const double x = ecke.x;
    const double y = ecke.y;
    Zeichnung z = blattzeichnung();
    // Refers to the layer inside `z`, so whatever is added here is part of the returned drawing.
    Gruppe& quadrat = ebene(z, Blattebene::pruefquadrat);
    quadrat.elemente.emplace_back(blattlinie({{x, y}, {x + a, y}, {x + a, y + a}, {x, y + a}},
                                             Linienart::durchgezogen, breiteQuadrat, true));
    quadrat.elemente.emplace_back(blatttext({x + a / 2, y + obenName}, bogentext::pruefquadrat,
                                            groesseBeschriftung, true, Anker::mitte));
    const char* mass =
        einheit == Masseinheit::zoll ? bogentext::pruefquadratZoll : bogentext::pruefquadratMass;
    quadrat.elemente.emplace_back(
        blatttext({x + a / 2, y + obenMass}, mass, groesseBeschriftung, false, Anker::mitte));
    return z;
}

} // namespace rosette
