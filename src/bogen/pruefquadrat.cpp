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
    Zeichnung z;
    z.linien.push_back({Gruppe::pruefquadrat,
                        Linienart::durchgezogen,
                        breiteQuadrat,
                        true,
                        {{x, y}, {x + a, y}, {x + a, y + a}, {x, y + a}}});
    z.texte.push_back({Gruppe::pruefquadrat,
                       {x + a / 2, y + a / 2 - 0.3},
                       Anker::mitte,
                       groesseBeschriftung,
                       true,
                       bogentext::pruefquadrat});
    z.texte.push_back({Gruppe::pruefquadrat,
                       {x + a / 2, y + a / 2 + 0.3},
                       Anker::mitte,
                       groesseBeschriftung,
                       false,
                       bogentext::pruefquadratMass});
    z.texte.push_back({Gruppe::pruefquadrat,
                       {x + a + abstandHinweis, y},
                       Anker::obenLinks,
                       groesseHinweis,
                       false,
                       bogentext::druckhinweis});
    return z;
}

} // namespace rosette
