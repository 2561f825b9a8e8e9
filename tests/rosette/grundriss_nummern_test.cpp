#include "rosette/grundriss_nummern.h"

#include "eingabe/kreiszahl.h"
#include "grundriss/grundriss.h"
#include "grundriss/grundriss_masse.h"
#include "rosette/wie_genaeht.h"
#include "schablonen/passmarken.h"
#include "zeichnung/textschaetzung.h"

#include "stuetze/textkollision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rosette {
namespace {

double umlauf(double grad) {
    return grad - 360 * std::floor((grad + 180) / 360);
}

// Where the seam table puts the seam of row z on the inner ring, in the plan's degrees: from
// the start of segment Nr1 the fraction of its upper edge the row gives.
double tabellenwinkel(const Rosette& r, const std::vector<int>& erste, int innen,
                      const Nahtzeile& z) {
    const double sigma = r.grundriss.ring[static_cast<std::size_t>(innen)].segmentwinkel;
    return segmentbeginn(r, erste, innen, z.segmentInnen) + z.nahtOben / z.breiteOben * sigma;
}

struct Fall {
    const char* name;
    Eingabedaten daten;
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

class Nummern : public testing::TestWithParam<Fall> {};

double planradius(const Rosette& r, int ring) {
    return r.grundriss.massstab * r.grundriss.ring[static_cast<std::size_t>(ring)].planradius;
}

// A name set outside its band has a leader from the edge of its box to a point of the band.
bool fuehrtZumBand(const Zeichnung& z, const Text& name, const Rosette& r, int ring) {
    const Rechteck k = geschaetzterTextkasten(name);
    bool gefunden = false;
    fuerJedenLinienzug(z, [&](const Linienzug& l) {
        if (!l.strich || l.punkte.size() != 2) {
            return;
        }
        const Zeichenpunkt fuss = l.punkte.front();
        const Zeichenpunkt ende = l.punkte.back();
        const double radius = std::hypot(fuss.x - grundrissMitte.x, fuss.y - grundrissMitte.y);
        const bool amKasten = ende.x >= k.links - 3 && ende.x <= k.rechts() + 3 &&
                              ende.y >= k.oben - 3 && ende.y <= k.unten() + 3;
        gefunden = gefunden ||
                   (amKasten && radius > planradius(r, ring - 1) && radius < planradius(r, ring));
    });
    return gefunden;
}

// Numbered so, the plan shows the seam of every row of the table (segment Nr2 of the outer ring)
// as near as its drawing allows to where the table puts it on segment Nr1 of the inner ring:
// within half an outer segment, the nearest of the drawn seams.
TEST_P(Nummern, EverySeamOfTheTableLandsNearItsPlaceInThePlan) {
    const Rosette r = berechneRosette(GetParam().daten);
    const std::vector<int> erste = ersteSegmente(r.grundriss);
    ASSERT_EQ(erste.size(), static_cast<std::size_t>(r.teilung.ringe) + 1);
    for (int innen = 1; innen < r.teilung.ringe; ++innen) {
        SCOPED_TRACE("pair " + std::to_string(innen) + "/" + std::to_string(innen + 1));
        const double sigma = r.grundriss.ring[static_cast<std::size_t>(innen + 1)].segmentwinkel;
        for (const Nahtzeile& z : zeilenDesPaares(r.nahtzeilen, innen)) {
            const double abweichung = umlauf(nahtwinkel(r, erste, innen + 1, z.segmentAussen) -
                                             tabellenwinkel(r, erste, innen, z));
            EXPECT_LE(std::abs(abweichung), sigma / 2 + 1e-3) << "row " << z.segmentAussen;
        }
    }
}

void erwarteNummernInIhrenSegmenten(const Rosette& r);

// Every number shown stands in its ring's band, between the radial edges that bound its
// segment, and the rings and segment 1 are shown in every ring; in the plan as specified and in
// the plan turned as sewn.
TEST_P(Nummern, NumbersStandInTheirSegments) {
    erwarteNummernInIhrenSegmenten(berechneRosette(GetParam().daten));
    erwarteNummernInIhrenSegmenten(inAnsicht(berechneRosette(GetParam().daten), {true}));
}

void erwarteNummernInIhrenSegmenten(const Rosette& r) {
    const std::vector<int> erste = ersteSegmente(r.grundriss);
    const Zeichnung z = grundrissnummern(r);
    ASSERT_EQ(z.einheit, Einheit::pixel);
    const GrundrissWerte& w = r.grundriss;
    std::vector<int> einsen(static_cast<std::size_t>(w.ringe) + 1, 0);
    std::vector<int> namen(static_cast<std::size_t>(w.ringe) + 1, 0);
    fuerJedenText(z, [&](const Text& t) {
        const double dx = t.ort.x - grundrissMitte.x;
        const double dy = t.ort.y - grundrissMitte.y;
        const double radius = std::hypot(dx, dy) / w.massstab;
        int ring = 1;
        while (ring < w.ringe && radius > w.ring[static_cast<std::size_t>(ring)].planradius) {
            ++ring;
        }
        if (t.text.rfind("Ring ", 0) == 0) {
            const int benannt = std::stoi(t.text.substr(5));
            EXPECT_TRUE(ring == benannt || fuehrtZumBand(z, t, r, benannt)) << t.text;
            ++namen[static_cast<std::size_t>(benannt)];
            return;
        }
        if (t.text == "Zählrichtung") {
            return;
        }
        const int k = std::stoi(t.text);
        const double winkel = std::atan2(dy, dx) * kappa();
        const double von = segmentbeginn(r, erste, ring, k);
        const double bis = nahtwinkel(r, erste, ring, k);
        EXPECT_GT(umlauf(winkel - von), 0) << t.text << " in ring " << ring;
        EXPECT_LT(umlauf(winkel - von), umlauf(bis - von) + 1e-9) << t.text;
        EXPECT_EQ(istFett(t.rolle), k == 1);
        einsen[static_cast<std::size_t>(ring)] += k == 1 ? 1 : 0;
    });
    for (int ring = 1; ring <= w.ringe; ++ring) {
        EXPECT_EQ(namen[static_cast<std::size_t>(ring)], 1) << ring;
        EXPECT_LE(einsen[static_cast<std::size_t>(ring)], 1) << ring;
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Nummern,
                         testing::Values(Fall{"Standard", Eingabedaten{}},
                                         Fall{"N10", Eingabedaten{60, 10, 5, 15, 35, 35}},
                                         Fall{"D100N10", Eingabedaten{100, 10, 20, 75, 45, 15}},
                                         Fall{"D15N10", Eingabedaten{15, 10, 1, 75, 15, 45}},
                                         Fall{"D200N8", Eingabedaten{200, 8, 10, 40, 30, 40}},
                                         Fall{"N3Komma5", Eingabedaten{60, 3.5, 5, 15, 35, 35}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ring 2 of the defaults starts half an outer segment after ring 1, as the table's first row of
// that pair: the plan's seams land exactly where the table puts them.
TEST(Nummern, TheFirstPairOfTheDefaultsAgreesExactly) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const std::vector<int> erste = ersteSegmente(r.grundriss);
    EXPECT_EQ(erste[1], 1);
    for (const Nahtzeile& z : zeilenDesPaares(r.nahtzeilen, 1)) {
        EXPECT_NEAR(
            umlauf(nahtwinkel(r, erste, 2, z.segmentAussen) - tabellenwinkel(r, erste, 1, z)), 0,
            1e-4)
            << "row " << z.segmentAussen;
    }
}

// On the defaults there is room for every number of the 6 + 12 + 18 segments clear of the
// plan's edges; the rings' names find none on their bands and stand outside with a leader each.
TEST(Nummern, OnTheDefaultsEveryNumberFits) {
    const Zeichnung z = grundrissnummern(berechneRosette(Eingabedaten{}));
    int nummern = 0;
    int namen = 0;
    int linien = 0;
    fuerJedenText(z, [&](const Text& t) {
        nummern += std::isdigit(static_cast<unsigned char>(t.text[0])) ? 1 : 0;
        namen += t.text.rfind("Ring ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(t.groesse, 11) << "the window font's em, so that a copy can shrink it";
    });
    fuerJedenLinienzug(z, [&](const Linienzug& l) { linien += l.strich ? 1 : 0; });
    EXPECT_EQ(nummern, 36);
    EXPECT_EQ(namen, 3);
    EXPECT_EQ(linien, 2 + 3) << "the counting arrow and its head, and the three leaders";
}

// The numbers are laid over the plan view as it is drawn, which they leave as it is.
TEST(Nummern, OverThePlanViewUnchanged) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Zeichnung ohne = grundrissZeichnung(r.grundriss);
    const Zeichnung mit = grundrissMitNummern(r);
    ASSERT_EQ(mit.inhalt.gruppen.size(), ohne.inhalt.gruppen.size() + 1);
    for (std::size_t i = 0; i < ohne.inhalt.gruppen.size(); ++i) {
        EXPECT_EQ(mit.inhalt.gruppen[i], ohne.inhalt.gruppen[i]);
    }
    EXPECT_EQ(mit.inhalt.gruppen.back().name, "Nummern");
}

// Over the plan view every number and name stands clear of the plan's lines, of the leaders and
// of each other, also where the faces are narrow (N = 8 and 10): read from the drawing alone.
TEST_P(Nummern, NoTextOverATextOrALine) {
    const Zeichnung z = grundrissMitNummern(berechneRosette(GetParam().daten));
    for (const std::string& k : kollision::kollisionen(z)) {
        ADD_FAILURE() << k;
    }
}

} // namespace
} // namespace rosette
