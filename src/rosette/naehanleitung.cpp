#include "naehanleitung.h"

#include "hilfetexte.h"
#include "schablonen/passmarken.h"
#include "schablonen/zahltext.h"

#include <cmath>

namespace rosette {

namespace {

namespace t = hilfetext;

// Below this a seam needs no easing: a millimetre goes into any seam unnoticed.
constexpr double unmerklich = 0.1;

std::string zahl(int n) {
    return std::to_string(n);
}

Punkt aufKante(const Punkt& von, const Punkt& nach, double strecke) {
    const double laenge = std::hypot(nach.x - von.x, nach.y - von.y);
    return {von.x + (nach.x - von.x) / laenge * strecke,
            von.y + (nach.y - von.y) / laenge * strecke};
}

// The seam line of a mark on the inner template: from its place on the lower edge (from corner
// 2) to its place on the upper edge (from corner 3).
double nahtlinie(const Schablone& innen, const Passmarke& m) {
    const Punkt unten = aufKante(innen.ecke(2), innen.ecke(1), m.unten);
    const Punkt oben = aufKante(innen.ecke(3), innen.ecke(4), m.oben);
    return std::hypot(oben.x - unten.x, oben.y - unten.y);
}

Markenplan planDesPaares(const Rosette& r, int innen) {
    const auto k = static_cast<std::size_t>(innen);
    return markenplan(innen, r.teilung.segmente[k], zeilenDesPaares(r.nahtzeilen, innen));
}

// The fewest inner segments after which the marks' types repeat all round.
int periode(const Markenplan& plan) {
    const std::vector<int>& folge = plan.typDesSegments;
    for (std::size_t p = 1; p < folge.size(); ++p) {
        bool wiederholt = folge.size() % p == 0;
        for (std::size_t i = p; wiederholt && i < folge.size(); ++i) {
            wiederholt = folge[i] == folge[i - p];
        }
        if (wiederholt) {
            return static_cast<int>(p);
        }
    }
    return static_cast<int>(folge.size());
}

// Where the edge 6–5 is the longer, the outer ring is eased onto the inner; where the seam
// line is, the inner ring.
std::string einhaltsatz(const Rosette& r, int aussen, const Massschrift& mass) {
    const double mehr = einhaltweite(r, aussen);
    if (std::abs(mehr) < unmerklich) {
        return t::ohneEinhalten;
    }
    const std::string laenge =
        mass ? mass(std::abs(mehr)) : mitKomma(std::abs(mehr) * 10, "0.#") + " mm";
    return " " + laenge + t::einhaltenAn + zahl(mehr > 0 ? aussen : aussen - 1) + t::einhaltenEnde;
}

std::string segmentzahlen(const Ringteilung& t) {
    std::string text = t::segmentzahlen;
    for (int i = 1; i <= t.ringe; ++i) {
        text += (i > 1 ? ", " : "") + std::string(t::ring) + zahl(i) + " " +
                zahl(t.segmente[static_cast<std::size_t>(i)]);
    }
    return text + ".";
}

// "Ring 3 an Ring 2: Segment 1 auf A von 1, 2 auf C von 1, 3 auf B von 2; danach wiederholt es
// sich nach je 2 Segmenten. 1,3 mm Mehrweite an Ring 3 einhalten."
std::string paarabsatz(const Rosette& r, int aussen, const Massschrift& mass) {
    const int innen = aussen - 1;
    const Markenplan plan = planDesPaares(r, innen);
    const int p = periode(plan);
    std::string text = t::ring + zahl(aussen) + t::an + zahl(innen) + ": " + t::segment;
    bool erste = true;
    for (const Nahtzeile& z : zeilenDesPaares(r.nahtzeilen, innen)) {
        if (z.segmentInnen > p) {
            break;
        }
        text += (erste ? "" : ", ") + zahl(z.segmentAussen) + t::aufMarke + markeDerZeile(plan, z) +
                t::von + zahl(z.segmentInnen);
        erste = false;
    }
    if (p < plan.segmente) {
        text += p == 1 ? std::string(t::wiederholtEin) : t::wiederholt + zahl(p) + t::segmentenVon;
    }
    return text + "." + einhaltsatz(r, aussen, mass);
}
} // namespace

double einhaltweite(const Rosette& r, int ring) {
    const Schablone& innen = r.schablonen.at(static_cast<std::size_t>(ring - 2));
    const Schablone& aussen = r.schablonen.at(static_cast<std::size_t>(ring - 1));
    const double kante =
        std::hypot(aussen.ecke(5).x - aussen.ecke(6).x, aussen.ecke(5).y - aussen.ecke(6).y);
    double groesste = 0;
    for (const Passmarke& m : planDesPaares(r, ring - 1).marken) {
        const double unterschied = kante - nahtlinie(innen, m);
        if (std::abs(unterschied) > std::abs(groesste)) {
            groesste = unterschied;
        }
    }
    return groesste;
}

std::vector<std::string> naehanleitung(const Rosette& r, const Massschrift& mass) {
    const int ringe = r.teilung.ringe;
    std::vector<std::string> absaetze{t::reihenfolge + (" " + segmentzahlen(r.teilung)),
                                      t::schliessen, t::anlegen};
    for (int g = 2; g <= ringe; ++g) {
        absaetze.push_back(paarabsatz(r, g, mass));
    }
    return absaetze;
}

} // namespace rosette
