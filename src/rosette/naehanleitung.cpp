#include "naehanleitung.h"

#include "hilfetexte.h"
#include "schablonen/einhalten.h"
#include "schablonen/passmarken.h"
#include "schablonen/zahltext.h"
#include "sprache/katalog.h"

#include <cmath>

namespace rosette {

namespace {

namespace t = hilfetext;

std::string zahl(int n) {
    return std::to_string(n);
}

// A part of a sentence in the language; the parts join in the same order in either.
std::string w(Sprache sprache, const char* deutsch) {
    return uebersetzt(sprache, deutsch);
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
// line is, the inner ring. Eased by the sheets' rule, so that the guide, the notes at the edges
// and the plan's legend name the same rings.
std::string einhaltsatz(const Rosette& r, int aussen, const Massschrift& mass, Sprache s) {
    const double mehr = einhaltweite(r, aussen);
    if (!einzuhalten(groessteEinhaltung(einhaltungen(r.schablonen, r.nahtzeilen), aussen))) {
        return w(s, t::ohneEinhalten);
    }
    const std::string laenge =
        mass ? mass(std::abs(mehr)) : zahlText(s, std::abs(mehr) * 10, "0.#") + " mm";
    return " " + laenge + w(s, t::einhaltenAn) + zahl(mehr > 0 ? aussen : aussen - 1) +
           w(s, t::einhaltenEnde);
}

std::string segmentzahlen(const Ringteilung& t, Sprache s) {
    std::string text = w(s, t::segmentzahlen);
    for (int i = 1; i <= t.ringe; ++i) {
        text += (i > 1 ? ", " : "") + w(s, t::ring) + zahl(i) + " " +
                zahl(t.segmente[static_cast<std::size_t>(i)]);
    }
    return text + ".";
}

// "Ring 3 an Ring 2: Segment 1 auf A von 1, 2 auf C von 1, 3 auf B von 2; danach wiederholt es
// sich nach je 2 Segmenten. 1,3 mm Mehrweite an Ring 3 einhalten."
std::string paarabsatz(const Rosette& r, int aussen, const Massschrift& mass, Sprache s) {
    const int innen = aussen - 1;
    const Markenplan plan = planDesPaares(r, innen);
    const int p = periode(plan);
    std::string text =
        w(s, t::ring) + zahl(aussen) + w(s, t::an) + zahl(innen) + ": " + w(s, t::segment);
    bool erste = true;
    for (const Nahtzeile& z : zeilenDesPaares(r.nahtzeilen, innen)) {
        if (z.segmentInnen > p) {
            break;
        }
        text += (erste ? "" : ", ") + zahl(z.segmentAussen) + w(s, t::aufMarke) +
                markeDerZeile(plan, z) + w(s, t::von) + zahl(z.segmentInnen);
        erste = false;
    }
    if (p < plan.segmente) {
        text +=
            p == 1 ? w(s, t::wiederholtEin) : w(s, t::wiederholt) + zahl(p) + w(s, t::segmentenVon);
    }
    return text + "." + einhaltsatz(r, aussen, mass, s);
}
} // namespace

double einhaltweite(const Rosette& r, int ring) {
    double groesste = 0;
    for (const Einhaltung& e : einhaltungen(r.schablonen, r.nahtzeilen)) {
        if (e.ring == ring && std::abs(e.unterschied) > std::abs(groesste)) {
            groesste = e.unterschied;
        }
    }
    return groesste;
}

std::vector<std::string> naehanleitung(const Rosette& r, const Massschrift& mass, Sprache sprache) {
    const int ringe = r.teilung.ringe;
    std::vector<std::string> absaetze{w(sprache, t::reihenfolge) + " " +
                                          segmentzahlen(r.teilung, sprache),
                                      w(sprache, t::schliessen), w(sprache, t::anlegen)};
    for (int g = 2; g <= ringe; ++g) {
        absaetze.push_back(paarabsatz(r, g, mass, sprache));
    }
    return absaetze;
}

} // namespace rosette
