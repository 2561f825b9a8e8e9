#include "zuschnitt.h"

#include "bogentexte.h"
#include "output/formatiere_zahl.h"
#include "templates/umriss.h"

#include <cmath>

namespace rosette {

namespace {

constexpr double groesseEckennummer = 0.4;
constexpr double abstandEckennummer = 0.55; // from the corner along its bisector, inwards
constexpr double groesseEtikett = 0.45;
constexpr double zeilenabstandEtikett = 0.65;

// The template has y growing upwards; a sheet has it growing downwards.
Blattpunkt aufsBlatt(const Punkt& p) {
    return {p.x, -p.y};
}

Blattpunkt schwerpunkt(const Polygon& p) {
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Blattpunkt& a = p[i];
        const Blattpunkt& b = p[(i + 1) % p.size()];
        const double kreuz = a.x * b.y - b.x * a.y;
        sx += (a.x + b.x) * kreuz;
        sy += (a.y + b.y) * kreuz;
    }
    const double sechsfach = 6 * vorzeichenbehafteteFlaeche(p);
    return {sx / sechsfach, sy / sechsfach};
}

void zeichneLinien(Zuschnitt& z) {
    for (const Polygon& schnitt : z.schnitt) {
        zeichne(z.zeichnung, Blattebene::schnittlinie,
                blattlinie(schnitt, Linienart::durchgezogen, breiteSchnittlinie, true));
    }
    zeichne(z.zeichnung, Blattebene::nahtlinie,
            blattlinie(z.naht, Linienart::gestrichelt, breiteNahtlinie, true));
    zeichne(z.zeichnung, Blattebene::nahtlinie,
            blattlinie({z.naht[0], z.naht[3]}, Linienart::strichpunktiert, breiteNahtlinie));
}

void beschrifteEcken(Zuschnitt& z) {
    for (std::size_t i = 0; i < z.naht.size(); ++i) {
        const Blattpunkt innen = nachInnen(z.naht, i);
        const Blattpunkt ort{z.naht[i].x + abstandEckennummer * innen.x,
                             z.naht[i].y + abstandEckennummer * innen.y};
        zeichne(z.zeichnung, Blattebene::beschriftung,
                blatttext(ort, std::to_string(i + 1), groesseEckennummer, false, Anker::mitte));
    }
}

// Centred on the tangential face (corners 1 to 4), the widest part of every template.
void beschrifteFlaeche(Zuschnitt& z, int segmente, double nahtzugabe) {
    const Blattpunkt mitte = schwerpunkt({z.naht[0], z.naht[1], z.naht[2], z.naht[3]});
    const std::string zeilen[] = {bogentext::ring + std::to_string(z.ring),
                                  std::to_string(segmente) + bogentext::zuschneiden,
                                  nahtzugabeText(nahtzugabe)};
    for (int i = 0; i < 3; ++i) {
        zeichne(z.zeichnung, Blattebene::beschriftung,
                blatttext(mitte, zeilen[i], groesseEtikett, i == 0, Anker::mitte,
                          (i - 1) * zeilenabstandEtikett));
    }
}

} // namespace

std::optional<Bogenfehler> pruefeNahtzugabe(double nahtzugabe) {
    if (nahtzugabe >= nahtzugabeMinimum && nahtzugabe <= nahtzugabeMaximum) {
        return std::nullopt;
    }
    return Bogenfehler{"Die Nahtzugabe muss zwischen 0 und 2 cm liegen."};
}

std::string nahtzugabeText(double nahtzugabe) {
    if (nahtzugabe == 0) {
        return bogentext::ohneNahtzugabe;
    }
    return bogentext::nahtzugabe + formatiereZahl(nahtzugabe, "0.0#") + bogentext::zentimeter;
}

Zuschnitt zuschnitt(const Schablone& schablone, int segmente, double nahtzugabe) {
    Zuschnitt z;
    z.ring = schablone.ring;
    for (const Punkt& ecke : schablone.ecken) {
        z.naht.push_back(aufsBlatt(ecke));
    }
    z.schnitt = versetzeNachAussen(z.naht, nahtzugabe);
    zeichneLinien(z);
    beschrifteEcken(z);
    beschrifteFlaeche(z, segmente, nahtzugabe);
    return z;
}

} // namespace rosette
