#include "eckennummern.h"

#include "schablonen/umriss.h"

#include <optional>
#include <string>

namespace rosette {

namespace {

constexpr double groesseEckennummer = 0.4;
// From the corner along its bisector, inwards: first where a right angle has room, then deeper
// for the sharper corners.
constexpr double abstaendeEckennummer[] = {0.55, 0.75, 1.0, 1.3};
constexpr double randEckennummer = 0.02; // inside the sewing line
constexpr double abstandAussen = 0.15;   // of a corner number set outside the cutting line
// How far a corner number steps aside at most to leave a strip set aside.
constexpr double weitesterAusweg = 3.0;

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

// The first place along the bisector where the number is free: clear of the strips set aside
// (where the pages of a canvas overlap), or if `sperren` says so, regardless of them.
std::optional<Blattpunkt> eckenplatz(const Beschriftung& b, const Zeile& zeile, Blattpunkt ecke,
                                     Blattpunkt innen, Sperren sperren) {
    for (const double abstand : abstaendeEckennummer) {
        const Blattpunkt mitte =
            b.aufrecht({ecke.x + abstand * innen.x, ecke.y + abstand * innen.y});
        if (b.frei().istFrei(Beschriftung::kasten(zeile, mitte), randEckennummer, sperren)) {
            return mitte;
        }
    }
    return std::nullopt;
}

// By its corner; where that lies in a strip set aside, the nearest free place out of it, tied
// to the corner by a line; in the strip only if nothing near is free.
bool setzeEckeInnen(Beschriftung& b, const Zeile& zeile, Blattpunkt ecke, Blattpunkt innen) {
    if (const auto mitte = eckenplatz(b, zeile, ecke, innen, Sperren::meiden)) {
        b.setze(zeile, *mitte);
        return true;
    }
    const auto imStreifen = eckenplatz(b, zeile, ecke, innen, Sperren::uebergehen);
    if (!imStreifen) {
        return false;
    }
    const Rechteck k = Beschriftung::kasten(zeile, {});
    if (const auto ausweg =
            b.frei().sucheMitte(*imStreifen, k.breite, k.hoehe, randEckennummer, weitesterAusweg)) {
        b.setze(zeile, *ausweg);
        b.fuehre(b.aufrecht(ecke),
                 kastenrand(Beschriftung::kasten(zeile, *ausweg), b.aufrecht(ecke)));
        return true;
    }
    b.setze(zeile, *imStreifen);
    return true;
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
