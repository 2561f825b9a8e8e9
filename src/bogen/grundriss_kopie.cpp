#include "grundriss_kopie.h"

#include "output/aufzeichnung.h"
#include "planview/grundriss.h"

#include <variant>

namespace rosette {

namespace {

// The plan view fills a square of 450 pixels around (450, 300) in the window.
constexpr double bildgroesse = 450;
constexpr double bildLinks = 450 - bildgroesse / 2;
constexpr double bildOben = 300 - bildgroesse / 2;
constexpr double breiteGrundriss = 0.01;
constexpr float zeilenhoeheUnbenutzt = 16; // the plan view draws no text

struct Abbildung {
    Blattpunkt ecke;
    double massstab;
    Blattpunkt operator()(float x, float y) const {
        return {ecke.x + (x - bildLinks) * massstab, ecke.y + (y - bildOben) * massstab};
    }
};

// Consecutive lines that meet are joined into one polyline, which keeps a recording of
// several thousand lines small.
void haengeAn(Zeichnung& z, Blattpunkt a, Blattpunkt b) {
    if (!z.linien.empty() && z.linien.back().punkte.back() == a) {
        z.linien.back().punkte.push_back(b);
        return;
    }
    z.linien.push_back(
        {Gruppe::grundriss, Linienart::durchgezogen, breiteGrundriss, false, {a, b}});
}

} // namespace

Zeichnung grundrissKopie(const Eingabedaten& daten, Blattpunkt ecke, double seite) {
    Aufzeichnung aufzeichnung(zeilenhoeheUnbenutzt);
    zeichneGrundriss(aufzeichnung, daten);
    const Abbildung abbildung{ecke, seite / bildgroesse};
    Zeichnung z;
    for (const Zeichenoperation& op : aufzeichnung.operationen()) {
        if (const auto* l = std::get_if<LinienOperation>(&op)) {
            haengeAn(z, abbildung(l->x1, l->y1), abbildung(l->x2, l->y2));
        }
    }
    return z;
}

} // namespace rosette
