#include "modell3d/modell3d.h"

#include "eingabe/ringteilung.h"
#include "messen.h"
#include "schablonen/schablone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace rosette {
namespace {

using namespace messen;

// One set of inputs. planfaelle: the case the plan view takes for each ring, inside out.
// abweichung: how far the model's ring areas and its free edges (the upper arc 3-4, and 4-5
// of ring 1) lie from the templates. The templates cannot be sewn into the standing shape
// exactly (see ringform.h); these are the departures the construction leaves for these inputs,
// measured and rounded up, so that a change that worsens them fails here.
struct Zeile {
    const char* name;
    Eingabedaten daten;
    const char* planfaelle;
    double abweichung;
};

void PrintTo(const Zeile& zeile, std::ostream* aus) {
    *aus << zeile.name;
}

const Zeile zeilen[] = {
    {"Standard", {60, 3, 5, 15, 35, 35}, "DDD", 0.03},
    {"N4", {80, 4, 5, 20, 30, 25}, "DDDD", 0.02},
    {"N5", {120, 5, 8, 25, 20, 40}, "DDDCC", 0.07},
    {"N6", {150, 6, 10, 30, 40, 20}, "DDDDDB", 0.03},
    {"N7", {200, 7, 5, 40, 25, 30}, "DDDDDCC", 0.015},
    {"N8", {250, 8, 12, 50, 35, 45}, "DDDCCCAA", 0.075},
    {"N9", {300, 9, 15, 60, 45, 35}, "DDDDBAAAA", 0.045},
    {"N10Groesste", {500, 10, 20, 75, 45, 45}, "DDDDCCAAAA", 0.08},
    {"N10FaelleDBA", {100, 10, 20, 75, 45, 15}, "DBBBBAAAAA", 0.06},
    {"N10FaelleCA", {100, 10, 20, 75, 45, 45}, "CAAAAAAAAA", 0.175},
    {"N10SteilFaelleCA", {15, 10, 1, 75, 15, 45}, "CCAAAAAAAA", 1.2},
    {"NGebrochen", {60, 3.5, 5, 15, 35, 35}, "DDD", 0.035},
    {"HoeheFallend", {60, 3, 20, 3, 45, 45}, "DBD", 0.13},
    {"Kleinste", {15, 3, 1, 3, 15, 15}, "DDD", 0.01},
};

// A chord of 5 degrees is 0.03 % shorter than its arc; the templates' own corners carry
// single-precision roundings of 1e-5. Edges the model keeps agree within this.
constexpr double gehalteneKante = 1e-3;
// Points the construction puts in the same place, computed along different roads.
constexpr double gleicherPunkt = 1e-9;

class Modell : public testing::TestWithParam<Zeile> {
protected:
    void SetUp() override {
        daten = GetParam().daten;
        modell = baueBogenmodell(berechneRosette(daten));
        teilung = ringteilung(daten);
        schablonen = berechneSchablonen(daten, teilung);
        for (const Flaeche3d& f : modell.flaechen) {
            index[{f.ring, f.segment, f.art}] = &f;
        }
    }
    const Flaeche3d& suche(int ring, int segment, Flaechenart art) const {
        return *index.at({ring, segment, art});
    }
    const Schablone& schablone(int ring) const {
        return schablonen[static_cast<std::size_t>(ring - 1)];
    }

    Eingabedaten daten;
    Modell3d modell;
    Ringteilung teilung;
    std::vector<Schablone> schablonen;
    std::map<std::tuple<int, int, Flaechenart>, const Flaeche3d*> index;
};

TEST_P(Modell, EveryFaceOfEverySegmentOnce) {
    ASSERT_EQ(modell.ringe, teilung.ringe);
    std::size_t erwartet = 0;
    for (int i = 1; i <= teilung.ringe; ++i) {
        erwartet += 2 * static_cast<std::size_t>(teilung.segmente[i]);
        for (int k = 1; k <= teilung.segmente[i]; ++k) {
            EXPECT_EQ(index.count({i, k, Flaechenart::tangential}), 1u);
            EXPECT_EQ(index.count({i, k, Flaechenart::radial}), 1u);
        }
    }
    EXPECT_EQ(modell.flaechen.size(), erwartet);
}

// Lower arc, fold, edge 2-3 and the radial face's edges measure along the surface what the
// template measures.
TEST_P(Modell, KeptEdgesHaveTheTemplatesLengths) {
    for (const Flaeche3d& f : modell.flaechen) {
        SCOPED_TRACE("ring " + std::to_string(f.ring) + " segment " + std::to_string(f.segment));
        const Schablone& s = schablone(f.ring);
        const auto erwarte = [&](int kante, int von, int bis) {
            const double soll = schablonenkante(s, von, bis);
            EXPECT_NEAR(kettenlaenge(f.rand[static_cast<std::size_t>(kante)]), soll,
                        gehalteneKante * soll)
                << von << "-" << bis;
        };
        if (f.art == Flaechenart::tangential) {
            erwarte(0, 1, 2);
            erwarte(1, 2, 3);
            erwarte(3, 4, 1);
        } else {
            erwarte(0, 1, 4);
            if (f.ring > 1) {
                erwarte(1, 4, 5);
            }
            erwarte(2, 5, 6);
            erwarte(3, 6, 1);
        }
    }
}

TEST_P(Modell, RadialFacesOutsideRingOneAreTheirTemplates) {
    for (int i = 2; i <= modell.ringe; ++i) {
        const double soll = schablonenflaeche(schablone(i), {1, 4, 5, 6});
        for (int k = 1; k <= teilung.segmente[i]; ++k) {
            const Flaeche3d& f = suche(i, k, Flaechenart::radial);
            EXPECT_NEAR(flaeche(f), soll, 1e-6 * soll) << "ring " << i << " segment " << k;
        }
    }
}

// Where the templates disagree with the standing shape: a ring's area, the upper arc, and
// 4-5 of ring 1, whose inner edges meet in the axis.
TEST_P(Modell, DeparturesFromTheTemplatesStayWithinTheMeasuredFigures) {
    const double grenze = GetParam().abweichung;
    for (int i = 1; i <= modell.ringe; ++i) {
        SCOPED_TRACE("ring " + std::to_string(i));
        const Schablone& s = schablone(i);
        const double n = teilung.segmente[i];
        double summe = 0;
        for (int k = 1; k <= teilung.segmente[i]; ++k) {
            const Flaeche3d& t = suche(i, k, Flaechenart::tangential);
            const Flaeche3d& r = suche(i, k, Flaechenart::radial);
            summe += flaeche(t) + flaeche(r);
            const double oben = schablonenkante(s, 3, 4);
            EXPECT_NEAR(kettenlaenge(t.rand[2]), oben, grenze * oben);
            const double kante45 = schablonenkante(s, 4, 5);
            EXPECT_NEAR(kettenlaenge(r.rand[1]), kante45, grenze * kante45);
        }
        const double soll =
            n * (schablonenflaeche(s, {1, 2, 3, 4}) + schablonenflaeche(s, {1, 4, 5, 6}));
        EXPECT_NEAR(summe, soll, grenze * soll);
    }
}

TEST_P(Modell, EveryQuadIsPlanarAndNothingLiesBelowTheBase) {
    for (const Flaeche3d& f : modell.flaechen) {
        for (const Facette& facette : f.facetten) {
            for (int k = 0; k < facette.anzahl; ++k) {
                EXPECT_GE(facette.ecken[static_cast<std::size_t>(k)].z, -1e-12);
            }
            if (facette.anzahl == 4) {
                const auto& e = facette.ecken;
                const Punkt3d n = cross(e[1] - e[0], e[2] - e[0]);
                const double groesse = laenge(e[2] - e[0]) + laenge(e[3] - e[1]);
                EXPECT_LE(std::abs(dot(e[3] - e[0], n)) / laenge(n), gleicherPunkt * groesse);
            }
        }
    }
}

TEST_P(Modell, OutlineEdgesOfThePiecesAreTheFacesOutline) {
    for (const Flaeche3d& f : modell.flaechen) {
        double umriss = 0;
        for (const auto& kette : f.rand) {
            umriss += kettenlaenge(kette);
        }
        double markiert = 0;
        for (const Facette& facette : f.facetten) {
            for (int k = 0; k < facette.anzahl; ++k) {
                if (facette.rand & (1u << k)) {
                    const auto& a = facette.ecken[static_cast<std::size_t>(k)];
                    const auto& b =
                        facette.ecken[static_cast<std::size_t>((k + 1) % facette.anzahl)];
                    markiert += laenge(b - a);
                }
            }
        }
        EXPECT_NEAR(markiert, umriss, gleicherPunkt * umriss);
    }
}

void erwarteGleicheKette(std::vector<Punkt3d> a, const std::vector<Punkt3d>& b) {
    std::reverse(a.begin(), a.end());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_LE(laenge(a[k] - b[k]), gleicherPunkt);
    }
}

// The edge 2-3 of each segment is the fold 1-4 of the one before it in the seam table's
// numbering, and both faces of a segment share their fold.
TEST_P(Modell, NeighbouringSegmentsMeetAlongTheirSeams) {
    for (int i = 1; i <= modell.ringe; ++i) {
        const int n = teilung.segmente[i];
        for (int k = 1; k <= n; ++k) {
            SCOPED_TRACE("ring " + std::to_string(i) + " segment " + std::to_string(k));
            const Flaeche3d& t = suche(i, k, Flaechenart::tangential);
            const Flaeche3d& davor = suche(i, (k + n - 2) % n + 1, Flaechenart::tangential);
            erwarteGleicheKette(t.rand[1], davor.rand[3]);
            erwarteGleicheKette(suche(i, k, Flaechenart::radial).rand[0], t.rand[3]);
        }
    }
}

bool liegtAufKette(const Punkt3d& p, const std::vector<const Flaeche3d*>& flaechen, int kante) {
    for (const Flaeche3d* f : flaechen) {
        for (const Punkt3d& q : f->rand[static_cast<std::size_t>(kante)]) {
            if (laenge(p - q) <= gleicherPunkt) {
                return true;
            }
        }
    }
    return false;
}

double abstandZurFlaeche(const Punkt3d& p, const std::vector<const Flaeche3d*>& flaechen) {
    double kleinster = INFINITY;
    for (const Flaeche3d* f : flaechen) {
        for (const Facette& facette : f->facetten) {
            kleinster = std::min(kleinster, abstandZurFacette(p, facette));
        }
    }
    return kleinster;
}

// Every outer segment's inner edge 6-5 starts on the inner ring's lower arc, ends on its upper
// arc, and runs along its tangential face. Ring 1's inner edges all stand in the axis.
TEST_P(Modell, NeighbouringRingsMeetAlongTheirSeams) {
    for (int k = 1; k <= teilung.segmente[1]; ++k) {
        const auto& innen = suche(1, k, Flaechenart::radial).rand[2];
        EXPECT_LE(laenge(innen.front() - Punkt3d{0, 0, daten.hoeheMitte}), gleicherPunkt);
        EXPECT_LE(laenge(innen.back()), gleicherPunkt);
    }
    double spalt = 0;
    for (int i = 2; i <= modell.ringe; ++i) {
        std::vector<const Flaeche3d*> innenring;
        for (int k = 1; k <= teilung.segmente[i - 1]; ++k) {
            innenring.push_back(&suche(i - 1, k, Flaechenart::tangential));
        }
        for (int k = 1; k <= teilung.segmente[i]; ++k) {
            SCOPED_TRACE("ring " + std::to_string(i) + " segment " + std::to_string(k));
            const auto& naht = suche(i, k, Flaechenart::radial).rand[2];
            EXPECT_TRUE(liegtAufKette(naht.back(), innenring, 0)) << "corner 6";
            EXPECT_TRUE(liegtAufKette(naht.front(), innenring, 2)) << "corner 5";
            for (int teil = 1; teil < 10; ++teil) {
                const Punkt3d p = naht.back() + (naht.front() - naht.back()) * (teil / 10.0);
                spalt = std::max(spalt, abstandZurFlaeche(p, innenring));
            }
        }
    }
    EXPECT_LE(spalt, gleicherPunkt);
}

// Each radial face leans sideways by alpha_r from the vertical plane through its base edge.
TEST_P(Modell, RadialFacesLeanByAlphaR) {
    const double grad = pi() / 180;
    for (int i = 2; i <= modell.ringe; ++i) {
        const Facette& f = suche(i, 1, Flaechenart::radial).facetten.front();
        const Punkt3d n = cross(f.ecken[1] - f.ecken[0], f.ecken[3] - f.ecken[0]);
        const Punkt3d waagrecht = n - Punkt3d{0, 0, n.z};
        const double neigung = std::atan2(std::abs(n.z), laenge(waagrecht));
        EXPECT_NEAR(neigung, daten.winkelRad * grad, 1e-9) << "ring " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Modell, testing::ValuesIn(zeilen),
                         [](const testing::TestParamInfo<Zeile>& info) {
                             return std::string(info.param.name) + "_" + info.param.planfaelle;
                         });

} // namespace
} // namespace rosette
