// Seen from above, the sewn rosette is the plan "wie genäht": the 3D model's folds stand where
// the plan turned as the seam table sews draws the folds of the same seam numbers, and its faces
// carry the fabrics the plan shows there. The model is built from the templates and the seam
// table, the turned plan from the plan's own values and the table's first rows, so the two are
// held against each other, not each against itself. The folds are those of the construction
// the assembly starts from (baueBogenmodell, ringform.h), which stands them by the seam table's
// rule; the assembled model moves them by the stretch it saves, and its faces keep their names.

#include "entwurf/faerbungsbild.h"
#include "grundriss/flaechenzuordnung.h"
#include "grundriss/grundriss_flaechen.h"
#include "modell3d/boden.h"
#include "modell3d/entwurfsstoffe.h"
#include "modell3d/modell3d.h"
#include "modell3d/ringform.h"
#include "rosette/segmentnummern.h"
#include "rosette/wie_genaeht.h"

#include "planfaelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace rosette {
namespace {

using Fall = Planfall;

const std::vector<Fall> faelle = planfaelle({{"Neuling", {60, 4, 5, 15, 35, 35}}});

const std::vector<Stoff> palette = {{"Rot", {200, 30, 30}, std::nullopt},
                                    {"Gelb", {230, 200, 40}, std::nullopt},
                                    {"Blau", {20, 40, 160}, std::nullopt}};

double grad(double bogen) {
    return bogen * 180 / pi();
}

double umlauf(double g) {
    return g - 360 * std::floor((g + 180) / 360);
}

// Every face of every ring its own random fabric or none, so that a face taken for its
// neighbour shows.
Faerbung jedeFlaecheZufaellig(int ringe, unsigned saat) {
    std::mt19937 zufall(saat);
    Faerbung f;
    for (int ring = 1; ring <= ringe; ++ring) {
        for (const Flaechenart art :
             {Flaechenart::tangential, Flaechenart::radial, Flaechenart::grund}) {
            Stoffliste liste;
            for (int k = 0; k < segmenteImRing(ring); ++k) {
                const int s = static_cast<int>(zufall() % 4);
                liste.push_back(s == 3 ? std::nullopt : Stoffwahl{s});
            }
            f[ring][art] = liste;
        }
    }
    return f;
}

// The model and a plan seen alike from above: the plan's y points down, so its angles run
// the other way round; ring 1's first fold foot on the plan's.
struct Vergleich {
    Rosette rosette;
    GrundrissWerte plan;
    std::vector<Ringform> formen;
    double bezug = 0; // plan angle of the model's angle 0, degrees

    Vergleich(const Eingabedaten& daten, bool wieGenaehtGedreht)
        : rosette(berechneRosette(daten)),
          plan(wieGenaehtGedreht ? wieGenaeht(rosette.grundriss) : rosette.grundriss),
          formen(ringformen(rosette.daten, rosette.teilung, rosette.schablonen)) {
        bezug = plan.ring[1].startwinkel - plan.ring[1].drehung + grad(segmentanfang(formen[0], 0));
    }
    double imPlan(const Punkt3d& p) const { return bezug - grad(std::atan2(p.y, p.x)); }
    double fussImPlan(int ring, int gezeichnet) const {
        const GrundrissRing& r = plan.ring[static_cast<std::size_t>(ring)];
        return radialwinkel(r, gezeichnet) - r.drehung;
    }
    // The drawn segment whose fold foot stands nearest to the angle.
    int gezeichnetBei(int ring, double winkel) const {
        int beste = 1;
        for (int j = 2; j <= rosette.teilung.segmente[ring]; ++j) {
            if (std::abs(umlauf(fussImPlan(ring, j) - winkel)) <
                std::abs(umlauf(fussImPlan(ring, beste) - winkel))) {
                beste = j;
            }
        }
        return beste;
    }
    // The largest distance, in degrees, of a model fold foot from the plan's foot of the segment
    // the plan's numbering gives the same seam number.
    double groessteFussabweichung() const {
        const Segmentnummern nummern(plan);
        double groesste = 0;
        for (const Flaeche3d& f : baueBogenmodell(rosette).flaechen) {
            if (f.art == Flaechenart::radial) {
                const double plan = fussImPlan(f.ring, nummern.gezeichnet(f.ring, f.segment));
                groesste = std::max(groesste, std::abs(umlauf(imPlan(f.rand[0].front()) - plan)));
            }
        }
        return groesste;
    }
};

class VonOben : public testing::TestWithParam<Fall> {};

// Feet within a thousandth of a degree: the rounding of the plan's angles to single precision.
TEST_P(VonOben, EveryFoldStandsWhereThePlanWieGenaehtDrawsItsSeamSegment) {
    EXPECT_LT(Vergleich(GetParam().daten, true).groessteFussabweichung(), 1e-3);
}

// Each face of the model and each piece of its base, by where its fold stands: the plan's face
// of that kind in the segment whose fold foot stands there carries the model's fabric.
TEST_P(VonOben, EveryFaceCarriesTheFabricOfThePlanFaceAtItsFold) {
    const Vergleich v(GetParam().daten, true);
    const Rosette& r = v.rosette;
    const Faerbung faerbung = jedeFlaecheZufaellig(r.teilung.ringe, 17);
    const Flaechenstoffe stoffe = flaechenstoffe(r, palette, faerbung);
    const Segmentnummern nummern(v.plan);
    const auto planstoff = [&](int ring, double fuss, Flaechenart art) {
        return stoffBei(faerbung, nummern.nahtort({ring, v.gezeichnetBei(ring, fuss), art}));
    };
    const auto modellstoff = [&](const Flaechenort& ort) -> std::optional<std::string> {
        const auto m = stoffe.zuordnung.find(ort);
        if (m == stoffe.zuordnung.end()) {
            return std::nullopt;
        }
        return stoffe.materialien[m->second].name;
    };
    const auto name = [&](Stoffwahl s) -> std::optional<std::string> {
        return s ? std::optional(palette[static_cast<std::size_t>(*s)].name) : std::nullopt;
    };
    for (const Flaeche3d& f : baueBogenmodell(r).flaechen) {
        // The tangential face's fold is its edge 4-1, the radial face's its edge 1-4.
        const Punkt3d fuss = f.art == Flaechenart::radial ? f.rand[0].front() : f.rand[3].back();
        const Flaechenort ort{f.ring, f.segment, f.art};
        EXPECT_EQ(modellstoff(ort), name(planstoff(f.ring, v.imPlan(fuss), f.art)))
            << flaechenname(ort);
    }
    for (const Bodenstueck& b : boden(r)) {
        const Punkt3d fuss = b.umriss.front(); // on the outer arc, at the segment's own fold
        EXPECT_EQ(modellstoff(b.ort), name(planstoff(b.ort.ring, v.imPlan(fuss), b.ort.art)))
            << flaechenname(b.ort);
    }
}

// The defaults, from the plan's ring values (Delta 18.1539, 14.9073, 15.5888 degrees): ring 1's
// first fold foot at -18.1539; ring 2's 45 degrees before it (a quarter of ring 1's segment
// after the start of ring 1's segment 1, 60 back), its radial edge at -63.1539 + 14.9073, 15 -
// 3.2466 in the first segment; ring 3's 25 more, its edge at -88.1539 + 15.5888, 7.4349. The
// plan as specified (15 and 5) stands ring 2's feet 3.2466 degrees away from the model's.
TEST(VonOben, TheDefaultsTurnedByHand) {
    const Vergleich spezifiziert(Eingabedaten{}, false);
    const GrundrissWerte gedreht = wieGenaeht(spezifiziert.rosette.grundriss);
    EXPECT_NEAR(gedreht.ring[2].startwinkel, 11.7534, 1e-4);
    EXPECT_NEAR(gedreht.ring[3].startwinkel, 7.4349, 1e-4);
    EXPECT_NEAR(spezifiziert.groessteFussabweichung(), 3.2466, 1e-4);
}

// Where the plan draws the faces' lean within half a segment of how the sewn faces lean (its
// own rule for the lean, tan(alpha_r) h / rho, parts from the sewn one for steep faces), each
// tangential face is seen at the middle of its upper edge in the plan's face of its fabric:
// just inside the ring's outer plan circle, where no radial face covers it.
TEST_P(VonOben, SeenFromAboveEveryTangentialFaceShowsThePlansFabric) {
    const Vergleich v(GetParam().daten, true);
    const Rosette& r = v.rosette;
    double lean = 0;
    for (const Ringform& form : v.formen) {
        const GrundrissRing& ring = v.plan.ring[static_cast<std::size_t>(form.ring)];
        lean = std::max(lean, std::abs(ring.drehung - grad(form.kopfdrehung)) / ring.segmentwinkel);
    }
    if (lean >= 0.5) {
        GTEST_SKIP() << "the plan leans the faces " << lean << " segments from the sewn ones";
    }
    const Faerbung faerbung = jedeFlaecheZufaellig(r.teilung.ringe, 29);
    const Segmentnummern nummern(v.plan);
    for (const Flaeche3d& f : baueBogenmodell(r).flaechen) {
        if (f.art != Flaechenart::tangential) {
            continue;
        }
        const Punkt3d a = f.rand[2].front();
        const Punkt3d b = f.rand[2].back();
        const double winkel = v.imPlan({(a.x + b.x) / 2, (a.y + b.y) / 2, 0}) * pi() / 180;
        const Ringgrenzen g = ringgrenzen(v.plan, f.ring);
        const double radius = g.innen + 0.9 * (g.aussen - g.innen);
        const Planpunkt p{radius * std::cos(winkel), radius * std::sin(winkel)};
        const Flaechenort ort{f.ring, f.segment, f.art};
        EXPECT_EQ(stoffBei(faerbung, nummern.nahtort(sichtbareFlaeche(v.plan, f.ring, p))),
                  stoffBei(faerbung, ort))
            << flaechenname(ort);
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, VonOben, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rosette
