// The plan and the 3D view lay a fabric's photo alike: seen from straight above, the photo on
// every face of the sewn model runs up the same fold, to the same side, as the plan "wie
// genäht" lays it on the face of the same seam number. The plan's fold is drawn from the plan's
// own values, the model's from the templates sewn together, so the two are held against each
// other.

#include "bogen/grundriss_kopie.h"
#include "entwurf/faerbungsbild.h"
#include "entwurf/fuellen.h"
#include "entwurf/grundrissbild.h"
#include "grundriss/grundriss_fadenlage.h"
#include "modell3d/ansicht3d.h"
#include "modell3d/entwurfsstoffe.h"
#include "modell3d/modell3d.h"
#include "modell3d/ringform.h"
#include "rosette/segmentnummern.h"
#include "rosette/wie_genaeht.h"

#include "planfaelle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

const std::vector<Planfall> faelle = {{"Standard", {60, 3, 5, 15, 35, 35}},
                                      {"N4", {80, 4, 5, 20, 30, 25}},
                                      {"N6", {150, 6, 10, 30, 40, 20}}};

double grad(double bogen) {
    return bogen * 180 / pi();
}

double umlauf(double g) {
    return g - 360 * std::floor((g + 180) / 360);
}

// The direction up the photo and to its right, as angles in the drawing (y down), degrees.
struct Richtungen {
    double hoch = 0;
    double rechts = 0;
};

Richtungen richtungen(const Bildlage& l) {
    return {grad(std::atan2(-l.yy, -l.xy)), grad(std::atan2(l.yx, l.xx))};
}

class StoffbildVonOben : public testing::TestWithParam<Planfall> {};

// Up the photo (along the fold, the photo not turned) within 20 degrees: the plan draws a
// fold from its foot turned back by its own lean (Delta) to its top on the plan circle, and
// that parts from the sewn fold seen from above: by 16.7 degrees in the defaults' ring 1 (the
// model's top stands 13.3 degrees back at 14.46 cm, the plan's 18.2 degrees at 13.51 cm), 9.6
// and 8.6 degrees in the others. Its right-hand side lies clockwise from up in both, so
// neither is mirrored.
TEST_P(StoffbildVonOben, DasFotoLiegtImModellWieImGrundrissWieGenaeht) {
    const Rosette r = berechneRosette(GetParam().daten);
    const GrundrissWerte plan = wieGenaeht(r.grundriss);
    const std::vector<Ringform> formen = ringformen(r.daten, r.teilung, r.schablonen);
    // The plan angle of the model's angle 0: the plan's y points down, so its angles run the
    // other way round; ring 1's first fold foot on the plan's.
    const double bezug =
        plan.ring[1].startwinkel - plan.ring[1].drehung + grad(segmentanfang(formen[0], 0));
    std::vector<Stoff> stoffe = {{"Rosen", {200, 30, 30}, std::nullopt}};
    stoffe[0].bild = Stoffbild{"rosen.jpg", 10, 0};
    Faerbung faerbung;
    for (int ring = 1; ring <= r.teilung.ringe; ++ring) {
        faerbung =
            gefuellt(faerbung, {ring, 1, Flaechenart::tangential}, Fuellbereich::ganzerRing, 0);
    }
    const Modell3d modell = baueBogenmodell(r);
    std::vector<Flaechenort> facettenort;
    for (const Flaeche3d& f : modell.flaechen) {
        facettenort.resize(facettenort.size() + f.facetten.size(), {f.ring, f.segment, f.art});
    }
    const Szene3d szene = szene3d(modell, flaechenstoffe(r, stoffe, faerbung));
    const Segmentnummern nummern(plan);
    double groessteAbweichung = 0;
    int gesehen = 0;
    for (const Bildpolygon& p : ansicht3d(szene, Kamera{0, 90, 1, {}}, 800, 800)) {
        if (!p.bild) {
            continue;
        }
        const Flaechenort ort = facettenort.at(szene.herkunft.at(p.stueck));
        const Planort imPlan{ort.ring, nummern.gezeichnet(ort.ring, ort.segment), ort.art};
        const Richtungen soll = richtungen(bildlage(fadenlageImGrundriss(plan, imPlan), 0));
        const Richtungen ist = richtungen(p.bild->lage);
        groessteAbweichung =
            std::max(groessteAbweichung, std::abs(umlauf(ist.hoch + bezug - soll.hoch)));
        EXPECT_NEAR(umlauf(soll.rechts - soll.hoch), 90, 1e-9);
        // Foreshortened from above, the model's photo keeps its side but not its right angle.
        EXPECT_GT(umlauf(ist.rechts - ist.hoch), 0) << flaechenname(ort);
        EXPECT_LT(umlauf(ist.rechts - ist.hoch), 180) << flaechenname(ort);
        ++gesehen;
    }
    EXPECT_GT(gesehen, 0);
    EXPECT_LT(groessteAbweichung, 20);
}

// The plan on the first sheet, shrunk into its square in centimetres, carries the photo along:
// every corner of a photo face stands on the same point of the photo as in the window's plan.
TEST(StoffbildAufDemBlatt, DieKopieDesGrundrissesTraegtDasFotoMit) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const std::vector<Flaeche> flaechen = grundrissFlaechen(r.grundriss);
    std::vector<Stoff> stoffe = standardstoffe();
    stoffe[0].bild = Stoffbild{"/stoffe/karo.png", 5, 10};
    const Faerbung f = gefuellt({}, {2, 3, Flaechenart::tangential}, Fuellbereich::ganzerRing, 0);
    const Zeichnung fenster = gefaerbterGrundriss({r.grundriss, flaechen, stoffe, f});
    const Zeichnung blatt = grundrissKopie(fenster, {2, 3}, 12);
    std::vector<Linienzug> vorher, nachher;
    fuerJedenLinienzug(fenster, [&](const Linienzug& l) {
        if (l.bild) {
            vorher.push_back(l);
        }
    });
    fuerJedenLinienzug(blatt, [&](const Linienzug& l) {
        if (l.bild) {
            nachher.push_back(l);
        }
    });
    ASSERT_EQ(vorher.size(), nachher.size());
    ASSERT_FALSE(vorher.empty());
    const auto aufDemBild = [](const Bildlage& l, Zeichenpunkt p) {
        const double det = l.xx * l.yy - l.xy * l.yx;
        const double x = p.x - l.dx;
        const double y = p.y - l.dy;
        return Zeichenpunkt{(l.yy * x - l.xy * y) / det, (-l.yx * x + l.xx * y) / det};
    };
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        for (std::size_t k = 0; k < vorher[i].punkte.size(); ++k) {
            const Zeichenpunkt q = aufDemBild(vorher[i].bild->lage, vorher[i].punkte[k]);
            const Zeichenpunkt p = angewandt(nachher[i].bild->lage, q);
            EXPECT_NEAR(p.x, nachher[i].punkte[k].x, 1e-9);
            EXPECT_NEAR(p.y, nachher[i].punkte[k].y, 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, StoffbildVonOben, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rosette
