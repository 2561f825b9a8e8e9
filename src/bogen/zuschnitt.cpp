/*
 * Turns a ring's template into a drawing for the sheets: sewing line, cutting line, fold line,
 * marks and lettering. The corners are first mirrored into the sheet's downward y and then offset
 * outwards by the seam allowance, and the lettering goes on top through one Beschriftung that the
 * placing steps share. What an earlier step has set can therefore decide where a later one finds
 * room, so the order of calls matters. The remaining functions check and word the seam allowance
 * and find the rings too narrow for it; the label uses the same width test as the list of rings.
 */
#include "zuschnitt.h"

#include "beschriftung.h"
#include "bogentexte.h"
#include "etikett.h"
#include "fadenlauf.h"
#include "output/formatiere_zahl.h"
#include "passmarkenzeichnung.h"
#include "templates/passmarken.h"
#include "templates/umriss.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette {

namespace {

constexpr double groesseEckennummer = 0.4;
// From the corner along its bisector, inwards: first where a right angle has room, then deeper
// for the sharper corners.
constexpr double abstaendeEckennummer[] = {0.55, 0.75, 1.0, 1.3};
constexpr double randEckennummer = 0.02; // inside the sewing line
constexpr double abstandAussen = 0.15;   // of a corner number set outside the cutting line
constexpr double groesseEtikett = 0.45;
constexpr double groesseHinweis = 0.3;
// The label's smaller lines are broken to the width of its first lines, but no narrower, so
// that a long line does not make the label too wide for the piece.
constexpr double kleinsteEtikettbreite = 5.5;

// The template has y growing upwards; a sheet has it growing downwards.
Blattpunkt aufsBlatt(const Punkt& p) {
    return {p.x, -p.y};
}

// Area centroid by the cross products of neighbouring corners. The sums and the signed area change
// sign together with the direction of travel, so either direction gives the same point. The
// polygon must enclose some area, as the result is divided by it. For the square (0,0), (2,0),
// (2,2), (0,2), sx is 24 and the area 4, so x = 24 / 24 = 1.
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
    // The fold line runs from corner 1 to corner 4, so the order of the corners in naht must be
    // kept.
    zeichne(z.zeichnung, Blattebene::nahtlinie,
            blattlinie({z.naht[0], z.naht[3]}, Linienart::strichpunktiert, breiteNahtlinie));
}

// A corner number that finds no room inside stands outside along the bisector, beyond the
// cutting line's mitre, tied to its corner by a line.
void setzeEckeAussen(Beschriftung& b, const Zeile& zeile, Blattpunkt ecke, Blattpunkt innen) {
    // The direction goes through aufrecht just as the corner does, which holds only as long as
    // aufrecht turns about the origin and does not shift.
    const Blattpunkt u = b.aufrecht({-innen.x, -innen.y});
    const Blattpunkt e = b.aufrecht(ecke);
    // How far the number's box reaches from its centre towards the corner's outside. Adding it to
    // weit keeps the whole box beyond that distance, and the leader line ends at weit, where the
    // box begins.
    const double ru = reichweiteIn(Beschriftung::kasten(zeile, {}), u);
    const double weit = b.reichweite() + abstandAussen;
    const Blattpunkt mitte{e.x + (weit + ru) * u.x, e.y + (weit + ru) * u.y};
    b.setze(zeile, mitte);
    b.liegtAussen(Beschriftung::kasten(zeile, mitte));
    b.fuehre(e, {e.x + weit * u.x, e.y + weit * u.y});
}

// Takes the first distance at which the number's box is free, so the number stays as near its
// corner as it can. On false nothing has been set, and the caller can still place the number
// outside.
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

void beschrifteEcken(Beschriftung& b, const Polygon& naht) {
    for (std::size_t i = 0; i < naht.size(); ++i) {
        const Zeile zeile{std::to_string(i + 1), groesseEckennummer, false};
        const Blattpunkt innen = nachInnen(naht, i);
        if (!setzeEckeInnen(b, zeile, naht[i], innen)) {
            setzeEckeAussen(b, zeile, naht[i], innen);
        }
    }
}

// The first three lines must stay the ring, the segment count and the allowance: their widths
// decide where all the lines are broken. If the widest of them measures 4.8, the lines are broken
// at 5.5; if it measures 6.2, at 6.2.
std::vector<Zeile> etikettzeilen(const Zuschnitt& z, int segmente, double nahtzugabe,
                                 const Markenplan& plan,
                                 const std::vector<std::string>& nachtraege) {
    std::vector<Zeile> zeilen{{bogentext::ring + std::to_string(z.ring), groesseEtikett, true},
                              {std::to_string(segmente) + bogentext::zuschneiden, groesseEtikett},
                              {nahtzugabeText(nahtzugabe), groesseEtikett},
                              {bogentext::rechteSeite, groesseHinweis}};
    if (istZuSchmal(z.naht, nahtzugabe)) {
        zeilen.push_back({bogentext::zuSchmal, groesseHinweis, true});
    }
    for (const std::string& zeile : zuschnittliste(plan)) {
        zeilen.push_back({zeile, groesseHinweis});
    }
    for (const std::string& zeile : nachtraege) {
        zeilen.push_back({zeile, groesseHinweis});
    }
    double breite = kleinsteEtikettbreite;
    for (std::size_t i = 0; i < 3; ++i) {
        breite = std::max(breite, Beschriftung::kasten(zeilen[i], {}).breite);
    }
    return umbrochen(zeilen, breite);
}

// The foot of the perpendicular is clamped to the segment, so beyond an end the distance is that
// to the end itself. For p = (5,4) and the segment (0,0) to (2,0), t = 10 / 4 is cut to 1 and the
// distance is hypot(3, 4) = 5. A segment of no length counts as the point a, which avoids dividing
// by zero.
double abstandZurStrecke(Blattpunkt p, Blattpunkt a, Blattpunkt b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Two edges of a simple polygon that share no corner never cross, so their distance is that
// of an end of one from the other.
double abstandDerKanten(Blattpunkt a, Blattpunkt b, Blattpunkt c, Blattpunkt d) {
    return std::min({abstandZurStrecke(a, c, d), abstandZurStrecke(b, c, d),
                     abstandZurStrecke(c, a, b), abstandZurStrecke(d, a, b)});
}

} // namespace

// Returns copies, the cutting polygons first and then the areas lying outside them.
std::vector<Polygon> belegteFlaechen(const Zuschnitt& z) {
    std::vector<Polygon> alle = z.schnitt;
    alle.insert(alle.end(), z.aussen.begin(), z.aussen.end());
    return alle;
}

const char* fadenlaufname(Fadenlauf fadenlauf) {
    return fadenlauf == Fadenlauf::unterkante ? "unterkante" : "knickkante";
}

// Both limits are accepted. The test asks for a value inside the range rather than one outside it,
// so NaN is refused too.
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

// Compares each pair of edges without a common corner once: j starts two edges after i, and for
// six corners this leaves nine pairs. A triangle has no such pair and yields infinity, so it never
// counts as too narrow.
double schmalsteBreite(const Polygon& naht) {
    const std::size_t n = naht.size();
    double schmalste = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if ((j + 1) % n == i) {
                continue; // the last edge meets the first at corner 1
            }
            schmalste = std::min(schmalste, abstandDerKanten(naht[i], naht[(i + 1) % n], naht[j],
                                                             naht[(j + 1) % n]));
        }
    }
    return schmalste;
}

// An allowance of 0.75 asks for a width of 3 cm, and exactly 3 cm still passes. With no allowance
// nothing is too narrow, since no distance is below 0.
bool istZuSchmal(const Polygon& naht, double nahtzugabe) {
    return schmalsteBreite(naht) < 4 * nahtzugabe;
}

// Needs only the sewing lines, so no template is drawn for it. The rings come in the order of the
// rosette's templates.
std::vector<int> zuSchmaleRinge(const Rosette& rosette, double nahtzugabe) {
    std::vector<int> ringe;
    for (const Schablone& s : rosette.schablonen) {
        Polygon naht;
        for (const Punkt& ecke : s.ecken) {
            naht.push_back(aufsBlatt(ecke));
        }
        if (istZuSchmal(naht, nahtzugabe)) {
            ringe.push_back(s.ring);
        }
    }
    return ringe;
}

// Rings {3} end the note with " (Ring 3)", rings {2, 5} with " (Ringe 2, 5)"; without rings the
// text is empty, so the caller can tell that there is nothing to report.
std::string schmalhinweis(const std::vector<int>& ringe) {
    if (ringe.empty()) {
        return {};
    }
    std::string liste = ringe.size() == 1 ? " (Ring " : " (Ringe ";
    for (std::size_t i = 0; i < ringe.size(); ++i) {
        liste += (i > 0 ? ", " : "") + std::to_string(ringe[i]);
    }
    return bogentext::zuSchmal + liste + ")";
}

// Rings count from 1: the templates are read at ring - 1, where a ring out of range throws, but
// the segment counts at ring itself, unchecked. The sewing line must be filled before the offset
// and the lines, and both before the Beschriftung is made from z.
Zuschnitt zuschnitt(const Rosette& rosette, int ring, const Zuschnittoptionen& optionen,
                    const Zuschnittlage& lage) {
    const auto i = static_cast<std::size_t>(ring);
    Zuschnitt z;
    z.ring = ring;
    z.drehung = lage.drehung;
    for (const Punkt& ecke : rosette.schablonen.at(i - 1).ecken) {
        z.naht.push_back(aufsBlatt(ecke));
    }
    z.schnitt = versetzeNachAussen(z.naht, optionen.nahtzugabe);
    zeichneLinien(z);
    const int segmente = rosette.teilung.segmente[i];
    const Markenplan plan = markenplan(ring, segmente, zeilenDesPaares(rosette.nahtzeilen, ring));
    Beschriftung b(z, optionen.nahtzugabe, lage);
    beschrifteEcken(b, z.naht);
    setzePassmarken(b, z, plan);
    beschrifteKanten(b, z, ring, rosette.teilung.ringe);
    // The label is centred on the area of corners 1 to 4 alone, not on that of the whole sewing
    // line.
    const Polygon flaeche{z.naht[0], z.naht[1], z.naht[2], z.naht[3]};
    // The nachtraege are read here, so a step that adds to them must run before this call for its
    // lines to reach the label.
    setzeEtikett(b, etikettzeilen(z, segmente, optionen.nahtzugabe, plan, b.nachtraege()),
                 b.aufrecht(schwerpunkt(flaeche)));
    beschrifteKnickkante(b, z.naht);
    zeichneFadenlauf(z, b, optionen.fadenlauf);
    return z;
}

} // namespace rosette
