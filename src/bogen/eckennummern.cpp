#include "eckennummern.h"

#include "templates/umriss.h"

namespace rosette {

namespace {

constexpr double groesseEckennummer = 0.4;
// From the corner along its bisector, inwards: first where a right angle has room, then deeper
// for the sharper corners.
constexpr double abstaendeEckennummer[] = {0.55, 0.75, 1.0, 1.3};
constexpr double randEckennummer = 0.02; // inside the sewing line
constexpr double abstandAussen = 0.15;   // of a corner number set outside the cutting line

// A corner number that finds no room inside stands outside along the bisector, beyond the
// cutting line's mitre, tied to its corner by a line.
void setzeEckeAussen(Beschriftung& b, const Zeile& zeile, Blattpunkt ecke, Blattpunkt innen) {
    const Blattpunkt u = b.aufrecht({-innen.x, -innen.y});
    const Blattpunkt e = b.aufrecht(ecke);
    const double ru = reichweiteIn(Beschriftung::kasten(zeile, {}), u);
    const double weit = b.reichweite() + abstandAussen;
    const Blattpunkt mitte{e.x + (weit + ru) * u.x, e.y + (weit + ru) * u.y};
    b.setze(zeile, mitte);
    b.liegtAussen(Beschriftung::kasten(zeile, mitte));
    b.fuehre(e, {e.x + weit * u.x, e.y + weit * u.y});
}

bool setzeEckeInnen(Beschriftung& b, const Zeile& zeile, Blattpunkt ecke, Blattpunkt innen) {
    for (const double abstand : abstaendeEckennummer) {
        const Blattpunkt mitte =
            b.aufrecht({ecke.x + abstand * innen.x, ecke.y + abstand * innen.y});
        if (b.frei().istFrei(Beschriftung::kasten(zeile, mitte), randEckennummer,
                             Sperren::uebergehen)) {
            b.setze(zeile, mitte);
            return true;
        }
    }
    return false;
}

} // namespace

void beschrifteEcken(Beschriftung& b, const Polygon& naht, const std::vector<int>& nummern) {
    for (std::size_t i = 0; i < naht.size(); ++i) {
        const Zeile zeile{std::to_string(nummern.at(i)), groesseEckennummer, false};
        const Blattpunkt innen = nachInnen(naht, i);
        if (!setzeEckeInnen(b, zeile, naht[i], innen)) {
            setzeEckeAussen(b, zeile, naht[i], innen);
        }
    }
}

} // namespace rosette
