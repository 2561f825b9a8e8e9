// A template whose two faces come from different fabrics is cut in two parts along the fold
// 1–4, each with its own allowance all round; the parts are drawn like a template.

#include "schnittteil/schablonenteil.h"

#include "schablonen/passmarken.h"
#include "stuetze/testgeometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <string>

namespace rosette {
namespace {

using namespace testgeometrie;

// Clipper's grid is 10^-6 cm; every point of a cutting line is off by at most half of it, which
// moves an area of some 100 cm of outline by well under this.
constexpr double flaechengenau = 1e-3;
// Points of the drawing are computed from the corners in a few steps of double arithmetic.
constexpr double rechengenau = 1e-9;
// A mitred corner is cut off square once its tip would lie two allowances out, at a turn of
// 120°.
constexpr double groessteUngeschnitteneWendung = 120 * 3.14159265358979323846 / 180;

struct Fall {
    const char* name;
    Eingabedaten daten;
    double nahtzugabe;
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

const Fall faelle[] = {
    {"Standard", Eingabedaten{}, 0.75},
    {"StandardMitZweiZentimetern", Eingabedaten{}, 2.0},
    {"N10", Eingabedaten{60, 10, 5, 15, 35, 35}, 0.5},
    {"D200N8", Eingabedaten{200, 8, 10, 40, 30, 40}, 1.0},
    {"D500N10", Eingabedaten{500, 10, 20, 75, 45, 45}, 0.75},
};

double flaecheVon(const std::vector<Polygon>& polygone) {
    double f = 0;
    for (const Polygon& p : polygone) {
        double doppelt = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Blattpunkt& a = p[i];
            const Blattpunkt& b = p[(i + 1) % p.size()];
            doppelt += a.x * b.y - b.x * a.y;
        }
        f += doppelt / 2;
    }
    return std::abs(f);
}

double umlaufsinn(const Polygon& p) {
    double doppelt = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        doppelt += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    }
    return doppelt > 0 ? 1 : -1;
}

// How far the outline turns at the corner, in radians: positive where the corner is convex.
double wendung(const Polygon& p, int nummer, const std::vector<int>& nummern) {
    const auto i = static_cast<std::size_t>(std::find(nummern.begin(), nummern.end(), nummer) -
                                            nummern.begin());
    const Blattpunkt& vor = p[(i + p.size() - 1) % p.size()];
    const Blattpunkt& ecke = p[i];
    const Blattpunkt& nach = p[(i + 1) % p.size()];
    const double ax = ecke.x - vor.x, ay = ecke.y - vor.y;
    const double bx = nach.x - ecke.x, by = nach.y - ecke.y;
    return umlaufsinn(p) * std::atan2(ax * by - ay * bx, ax * bx + ay * by);
}

// What an allowance d adds at a corner where the outline turns by φ, over d²: the mitre's
// kite tan(φ/2), or where it is cut off square at d from the corner, 2 · tan(φ/4); where the
// outline turns inwards the edges overlap by tan(|φ|/2).
double eckenzugabe(double phi) {
    return phi > groessteUngeschnitteneWendung ? 2 * std::tan(phi / 4) : std::tan(phi / 2);
}

class Teile : public testing::TestWithParam<Fall> {
protected:
    const Rosette rosette = berechneRosette(GetParam().daten);
    const double d = GetParam().nahtzugabe;
};

// The parts' sewing lines are the template's corners 1 to 4 and 1, 4, 5, 6.
TEST_P(Teile, ThePartsAreTheTwoFacesOfTheTemplate) {
    for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
        const Polygon ganz = stuecknaht(rosette, ring, Stueckart::ganz);
        ASSERT_EQ(ganz.size(), 6u);
        EXPECT_EQ(stuecknaht(rosette, ring, Stueckart::teilA),
                  (Polygon{ganz[0], ganz[1], ganz[2], ganz[3]}));
        EXPECT_EQ(stuecknaht(rosette, ring, Stueckart::teilB),
                  (Polygon{ganz[0], ganz[3], ganz[4], ganz[5]}));
    }
}

// Cut apart, the two parts take the template's fabric and a strip of the allowance on either
// side of the fold 1–4. An allowance d moves every edge out by d and adds d² · eckenzugabe(φ)
// at a corner, so the parts need 2 · d · |1–4| more, and the corners 1 and 4 differ: there each
// part turns outwards, while the template turns inwards at 1 and by less than either at 4.
TEST_P(Teile, PartsAddUpToTheTemplatePlusTheAllowanceAlongTheFold) {
    for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const Polygon ganz = stuecknaht(rosette, ring, Stueckart::ganz);
        const Polygon a = stuecknaht(rosette, ring, Stueckart::teilA);
        const Polygon b = stuecknaht(rosette, ring, Stueckart::teilB);
        double ecken = 0;
        for (const int nummer : {1, 4}) {
            const double wa = wendung(a, nummer, stueckecken(Stueckart::teilA));
            const double wb = wendung(b, nummer, stueckecken(Stueckart::teilB));
            const double wg = wendung(ganz, nummer, stueckecken(Stueckart::ganz));
            if (nummer == 1) {
                ASSERT_LT(wg, 0) << "the template turns inwards at corner 1";
            }
            ecken += eckenzugabe(wa) + eckenzugabe(wb) - eckenzugabe(wg);
        }
        const double soll = 2 * d * abstand(ganz[0], ganz[3]) + d * d * ecken;
        const double ist = flaecheVon(stueckschnitt(rosette, ring, Stueckart::teilA, d)) +
                           flaecheVon(stueckschnitt(rosette, ring, Stueckart::teilB, d)) -
                           flaecheVon(stueckschnitt(rosette, ring, Stueckart::ganz, d));
        EXPECT_NEAR(ist, soll, flaechengenau);
        EXPECT_NEAR(flaecheVon({a}) + flaecheVon({b}), flaecheVon({ganz}), rechengenau);
    }
}

std::map<std::string, int> textzahl(const Zuschnitt& z) {
    std::map<std::string, int> zahl;
    for (const Gruppe& g : z.zeichnung.inhalt.gruppen) {
        for (const Element& e : g.elemente) {
            if (const auto* t = std::get_if<Text>(&e)) {
                ++zahl[t->text];
            }
        }
    }
    return zahl;
}

// A part numbers its corners as the template does, names itself with its count, says which
// edges are sewn to what, and only part a has the notches of the ring outside.
TEST_P(Teile, APartIsLabelledLikeATemplate) {
    const int ringe = rosette.teilung.ringe;
    for (int ring = 1; ring <= ringe; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        for (const Stueckart art : {Stueckart::teilA, Stueckart::teilB}) {
            const Zuschnitt z = stueckzuschnitt(rosette, ring, art, {1, 3, 4}, {d});
            std::map<std::string, int> zahl = textzahl(z);
            const bool a = art == Stueckart::teilA;
            EXPECT_EQ(zahl[stueckname(ring, art)], 1);
            EXPECT_EQ(zahl["3× zuschneiden"], 1);
            for (const int ecke : stueckecken(art)) {
                EXPECT_EQ(zahl[std::to_string(ecke)], 1) << "corner " << ecke;
            }
            const auto kommt = [&](const std::string& text) {
                int n = zahl[text];
                for (const char* kante : {"1–2", "4–3", "6–5", "1–4"}) {
                    n += zahl["Kante " + std::string(kante) + ": " + text];
                }
                return n;
            };
            EXPECT_EQ(kommt(a ? "an Teil b nähen" : "an Teil a nähen"), 1);
            EXPECT_EQ(kommt("an Ring " + std::to_string(ring + 1) + " nähen"),
                      a && ring < ringe ? 2 : 0);
            EXPECT_EQ(kommt("an Ring " + std::to_string(ring - 1) + " nähen"),
                      !a && ring > 1 ? 1 : 0);
            EXPECT_EQ(zahl["Knickkante 1–4"], 0);
            const std::size_t kerben = linien(z.zeichnung, Blattebene::passmarken).size();
            if (!a || ring == ringe) {
                EXPECT_EQ(kerben, 0u);
            } else {
                EXPECT_GT(kerben, 0u);
            }
        }
    }
}

// Each part keeps the grainline of the whole template, inside its own sewing line.
TEST_P(Teile, APartsGrainlineRunsAsTheTemplates) {
    for (const Fadenlauf art : {Fadenlauf::knickkante, Fadenlauf::unterkante}) {
        for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
            const Polygon ganz = stuecknaht(rosette, ring, Stueckart::ganz);
            const Blattpunkt soll = art == Fadenlauf::knickkante ? ganz[3] : ganz[1];
            const double ls = abstand(ganz[0], soll);
            for (const Stueckart teil : {Stueckart::teilA, Stueckart::teilB}) {
                SCOPED_TRACE("ring " + std::to_string(ring) + " " + stueckname(ring, teil));
                const Zuschnitt z = stueckzuschnitt(rosette, ring, teil, {1}, {d, art});
                const auto pfeil = linien(z.zeichnung, Blattebene::fadenlauf);
                if (pfeil.empty()) {
                    continue; // a part too small for any arrow
                }
                ASSERT_EQ(pfeil.size(), 3u);
                const Blattpunkt p = pfeil[0]->punkte[0];
                const Blattpunkt q = pfeil[0]->punkte[1];
                const double lq = abstand(p, q);
                const double kreuz =
                    ((q.x - p.x) * (soll.y - ganz[0].y) - (q.y - p.y) * (soll.x - ganz[0].x)) /
                    (lq * ls);
                EXPECT_NEAR(kreuz, 0, rechengenau);
                EXPECT_TRUE(liegtImPolygon(p, z.naht) && liegtImPolygon(q, z.naht));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Teile, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The label's lines one after the other, as broken to its width.
std::string etikettblock(const Zuschnitt& z) {
    std::string block;
    for (const Text* t : texte(z.zeichnung, Blattebene::beschriftung)) {
        if (t->groesse > 0.29 && t->zeilenversatz != 0) {
            block += (block.empty() ? "" : " ") + t->text;
        }
    }
    return block;
}

// A template cut for only some segments counts those and lists the marks of their types.
TEST(Teile, TheWholeTemplateForSomeSegmentsCountsThose) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Zuschnitt z = stueckzuschnitt(r, 2, Stueckart::ganz, {1, 3, 5, 2}, {});
    std::map<std::string, int> zahl = textzahl(z);
    EXPECT_EQ(zahl["Ring 2"], 1);
    EXPECT_EQ(zahl["4× zuschneiden"], 1);
    // Of ring 2's types, odd segments are type 1 (marks A, C), even ones type 2 (mark B).
    EXPECT_EQ(zahl["Typ 1: 3× – Marken A, C"], 1);
    EXPECT_EQ(zahl["Typ 2: 1× – Marke B"], 1);
    EXPECT_EQ(etikettblock(stueckzuschnitt(r, 2, Stueckart::teilA, {1, 3}, {})),
              "Ring 2 Teil a 2× zuschneiden Nahtzugabe 0,75 cm alle Teile mit der rechten "
              "Stoffseite nach oben zuschneiden Typ 1: 2× – Marken A, C Reihenfolge ab "
              "Segment 1: Typ 1, 2, dann von vorn");
}

} // namespace
} // namespace rosette

namespace rosette {
namespace {

// The base of a ring cut under each segment: the ring's n sectors together are its annulus
// between the circles r(i - 1) and r(i) of the ring layout (ring 1 a disc), but for what the
// chords cut off the outer arc and add inside the inner one, whose middles keep within 0.5 mm
// of the arcs: less than the arcs' length times that; the outer arc runs up, the sector's axis
// on x = 0.
constexpr double bogenabstand = 0.05;
TEST_P(Teile, TheRingsBasePiecesMakeItsAnnulus) {
    for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const double innen = rosette.teilung.radius[ring - 1];
        const double aussen = rosette.teilung.radius[ring];
        const Polygon naht = stuecknaht(rosette, ring, Stueckart::grund);
        const double ringflaeche = pi() * (aussen * aussen - innen * innen);
        const double bogenlaenge = 2 * pi() * (aussen + innen);
        EXPECT_NEAR(rosette.teilung.segmente[ring] * flaecheVon({naht}), ringflaeche,
                    bogenlaenge * bogenabstand);
        double hoechster = 0;
        for (const Blattpunkt& p : naht) {
            const double r = std::hypot(p.x, p.y);
            EXPECT_TRUE(std::abs(r - aussen) < rechengenau || std::abs(r - innen) < rechengenau)
                << r;
            hoechster = std::min(hoechster, p.y);
        }
        EXPECT_NEAR(hoechster, -aussen, bogenabstand + rechengenau);
        EXPECT_TRUE(stueckecken(Stueckart::grund).empty());
        // Cut with the allowance all round (a mitred corner reaches out to twice the allowance at
        // ring 1's tip of 60 degrees), and labelled with its name and count only.
        const Zuschnitt z = stueckzuschnitt(rosette, ring, Stueckart::grund, {2, 5}, {d});
        ASSERT_EQ(z.schnitt.size(), 1u);
        EXPECT_GT(flaecheVon(z.schnitt), flaecheVon({naht}));
        for (const Blattpunkt& p : randpunkte(z.schnitt.front(), 0.5)) {
            EXPECT_GE(abstandZumRand(p, naht), d - 1e-3);
            EXPECT_LE(abstandZumRand(p, naht), 2 * d + 1e-3);
        }
        std::map<std::string, int> zahl = textzahl(z);
        EXPECT_EQ(zahl["Ring " + std::to_string(ring) + " Grund"], 1);
        EXPECT_EQ(zahl["2× zuschneiden"], 1);
        EXPECT_EQ(linien(z.zeichnung, Blattebene::passmarken).size(), 0u);
        // Too narrow where its radial edges come closer than four allowances at the inner
        // arc, or its arcs: not where the short chords of one arc lie side by side.
        const double halb = pi() / rosette.teilung.segmente[ring];
        const double schmalste =
            ring == 1 ? INFINITY
                      : std::min((aussen - innen) * std::cos(halb), 2 * innen * std::sin(halb));
        EXPECT_EQ(zahl["Teil schmaler als 4 × Nahtzugabe – Nahtzugabe verringern?"] +
                      zahl["Teil schmaler als 4 × Nahtzugabe"],
                  schmalste < 4 * d ? 1 : 0)
            << schmalste;
    }
}

} // namespace
} // namespace rosette
