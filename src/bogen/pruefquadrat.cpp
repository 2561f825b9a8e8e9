#include "pruefquadrat.h"

#include "bogentexte.h"

namespace rosette {

namespace {

constexpr double breiteQuadrat = 0.02;
constexpr double groesseBeschriftung = 0.35;
constexpr double groesseHinweis = 0.3;
constexpr double abstandHinweis = 0.5;

} // namespace

Zeichnung pruefquadrat(Blattpunkt ecke) {
    const double a = pruefquadratSeite;
    const double x = ecke.x;
    const double y = ecke.y;
    Zeichnung z = blattzeichnung();
    Gruppe& quadrat = ebene(z, Blattebene::pruefquadrat);
    quadrat.elemente.emplace_back(blattlinie({{x, y}, {x + a, y}, {x + a, y + a}, {x, y + a}},
                                             Linienart::durchgezogen, breiteQuadrat, true));
    quadrat.elemente.emplace_back(blatttext({x + a / 2, y + a / 2 - 0.3}, bogentext::pruefquadrat,
                                            groesseBeschriftung, true, Anker::mitte));
    quadrat.elemente.emplace_back(blatttext({x + a / 2, y + a / 2 + 0.3},
                                            bogentext::pruefquadratMass, groesseBeschriftung, false,
                                            Anker::mitte));
    quadrat.elemente.emplace_back(
        blatttext({x + a + abstandHinweis, y}, bogentext::druckhinweis, groesseHinweis));
    return z;
}

} // namespace rosette
