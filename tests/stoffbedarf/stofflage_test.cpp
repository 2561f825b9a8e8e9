#include "stoffbedarf/stofflage.h"

#include "schablonen/zahltext.h"
#include "schnittteil/fadenlauf.h"
#include "stuetze/anordnungspruefung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

using namespace pruefung;

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;
// A direction turned onto the strip's length is off it by no more than the rounding of a few
// sines and cosines.
constexpr double richtungsgenau = 1e-9;

Umriss alsUmriss(const Polygon& p) {
    Umriss u;
    for (const Blattpunkt& q : p) {
        u.push_back({q.x, q.y});
    }
    return u;
}

double winkelDerKante(const Umriss& u) {
    return std::atan2(u[1].y - u[0].y, u[1].x - u[0].x) * 180 / std::acos(-1.0);
}

struct Fall {
    const char* name;
    Eingabedaten daten;
    Faerbung faerbung;
    Bogenwahl bogen;
    Stoffbedarfswahl wahl;
};

// The defaults coloured in three fabrics, two of them on split segments; a larger rosette on
// one fabric of 150 cm; the grainline along the lower edge; turned freely on narrow fabric.
std::vector<Fall> faelle() {
    const Faerbung drei{{1, {{tang, {0}}, {rad, {1}}}},
                        {2, {{tang, {2}}, {rad, {2}}}},
                        {3, {{tang, {0, 1}}, {rad, {0}}}}};
    Bogenwahl unterkante;
    unterkante.fadenlauf = Fadenlauf::unterkante;
    Stoffbedarfswahl frei;
    frei.fadenlauf = false;
    frei.stoffbreite = 60;
    return {
        {"Standard in drei Stoffen", Eingabedaten{}, drei, {}, {}},
        {"D 200 auf 150 cm",
         Eingabedaten{200, 8, 10, 40, 30, 40},
         {},
         {},
         {150, 0, true, std::nullopt}},
        {"Fadenlauf an der Unterkante", Eingabedaten{}, drei, unterkante, {}},
        {"frei gedreht auf 60 cm", Eingabedaten{}, drei, {}, frei},
    };
}

// Every layout keeps its pieces on the strip's usable width and apart from each other,
// congruent to the template's cutting line (or its part's), in an allowed turn that keeps the
// grainline along the strip; and it holds as many pieces as the colouring asks of its fabric.
TEST(Stofflage, EveryFabricsPiecesLieOnItsStripApartAndAsTheTemplatesCutThem) {
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(f.name);
        const Rosette r = berechneRosette(f.daten);
        const auto e = legeStoffeAus(r, standardstoffe(), f.faerbung, f.bogen, f.wahl);
        ASSERT_TRUE(std::holds_alternative<Stofflagen>(e));
        const Stofflagen& lagen = std::get<Stofflagen>(e);
        const std::vector<Stoffstuecke> soll = stueckeJeStoff(r, f.faerbung);
        ASSERT_EQ(lagen.size(), soll.size());
        for (std::size_t i = 0; i < lagen.size(); ++i) {
            const Stofflage& l = lagen[i];
            SCOPED_TRACE(l.name);
            EXPECT_EQ(l.stoff, soll[i].stoff);
            EXPECT_EQ(l.stuecke, soll[i].stuecke);
            EXPECT_EQ(static_cast<int>(l.anordnung.platzierungen.size()), soll[i].anzahl());
            EXPECT_EQ(l.breite, stoffbreiteVon(l.stoff, standardstoffe(), f.wahl));
            const std::vector<double> drehungen = erlaubteDrehungen(f.wahl);
            pruefeAnordnung(l.teile, l.anordnung, l.breite - 2 * webkante, schnittabstand,
                            drehungen);
            for (const Platzierung& p : l.anordnung.platzierungen) {
                const Stueck& s = l.stuecke[p.teil];
                const Umriss schnitt =
                    alsUmriss(stueckschnitt(r, s.ring, s.art, f.bogen.nahtzugabe).front());
                const Umriss gelegt = platziert(l.teile[p.teil].umriss, p);
                pruefeKongruent(schnitt, gelegt);
                if (!f.wahl.fadenlauf) {
                    continue;
                }
                // The grainline of the template, turned as its cutting line was, runs along y.
                const double drehung = winkelDerKante(gelegt) - winkelDerKante(schnitt);
                const Blattpunkt d =
                    fadenrichtung(stuecknaht(r, s.ring, Stueckart::ganz), f.bogen.fadenlauf);
                const Ebenenpunkt g = gedreht(Ebenenpunkt{d.x, d.y}, drehung);
                EXPECT_NEAR(g.x, 0, richtungsgenau) << stueckname(s.ring, s.art);
            }
        }
    }
}

// A fabric too narrow for a piece in any allowed turn, a width or a shrinkage allowance out of
// range: one German sentence naming what is wrong, and no layout.
TEST(Stofflage, RefusesWhatCannotBeLaidOut) {
    const Rosette gross = berechneRosette(Eingabedaten{500, 10, 20, 75, 45, 45});
    const Rosette klein = berechneRosette(Eingabedaten{});
    std::vector<Stoff> stoffe = standardstoffe();
    stoffe[1].breite = 19;
    const Faerbung zweiter{{1, {{tang, {1}}, {rad, {1}}}}};
    // Turned end over end only, a piece is as wide on the strip as its cutting line reaches
    // across: ring 1 of D 500, the first too wide for 18 cm.
    const Kasten k = umgebenderKasten(
        alsUmriss(stueckschnitt(gross, 1, Stueckart::ganz, nahtzugabeStandard).front()));
    const std::string quer = mitKomma(k.breite(), "0.#");
    const struct {
        const char* name;
        const Rosette& rosette;
        std::vector<Stoff> stoffe;
        Faerbung faerbung;
        Stoffbedarfswahl wahl;
        std::string meldung;
    } faelle[] = {
        {"zu schmal",
         gross,
         standardstoffe(),
         {},
         {20, 0, true, std::nullopt},
         "„Ring 1“ passt in keiner erlaubten Drehung auf „ohne Farbe“: das Teil ist mindestens " +
             quer +
             " cm breit, von der Stoffbreite 20 cm sind ohne die Webkanten nur 18 cm "
             "nutzbar."},
        {"Breite unter 20",
         klein,
         standardstoffe(),
         {},
         {19.5, 0, true, std::nullopt},
         "Die Stoffbreite muss zwischen 20 und 300 cm liegen."},
        {"Breite über 300",
         klein,
         standardstoffe(),
         {},
         {301, 0, true, std::nullopt},
         "Die Stoffbreite muss zwischen 20 und 300 cm liegen."},
        {"Breite des Stoffs",
         klein,
         stoffe,
         zweiter,
         {},
         "Die Breite von „Stoff 2“ muss zwischen 20 und 300 cm liegen."},
        {"Einlauf zu groß",
         klein,
         standardstoffe(),
         {},
         {std::nullopt, 20.5, true, std::nullopt},
         "Die Einlaufzugabe muss zwischen 0 und 20 % liegen."},
        {"Einlauf negativ",
         klein,
         standardstoffe(),
         {},
         {std::nullopt, -1, true, std::nullopt},
         "Die Einlaufzugabe muss zwischen 0 und 20 % liegen."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto e = legeStoffeAus(f.rosette, f.stoffe, f.faerbung, {}, f.wahl);
        ASSERT_TRUE(std::holds_alternative<Stoffbedarfsfehler>(e));
        EXPECT_EQ(std::get<Stoffbedarfsfehler>(e).meldung, f.meldung);
    }
}

// The widths: the call's one width before the fabric's own before 110 cm; "ohne Farbe" has
// none of its own.
TEST(Stofflage, AFabricsWidthComesFromTheCallTheFabricOr110) {
    std::vector<Stoff> stoffe = standardstoffe();
    stoffe[2].breite = 140;
    EXPECT_EQ(stoffbreiteVon(2, stoffe, {}), 140);
    EXPECT_EQ(stoffbreiteVon(1, stoffe, {}), 110);
    EXPECT_EQ(stoffbreiteVon(std::nullopt, stoffe, {}), 110);
    EXPECT_EQ(stoffbreiteVon(2, stoffe, {90, 0, true, std::nullopt}), 90);
    EXPECT_EQ(stoffbreiteVon(std::nullopt, stoffe, {90, 0, true, std::nullopt}), 90);
    EXPECT_EQ(stoffbreiteVon(std::nullopt, stoffe, {std::nullopt, 0, true, 150}), 150);
    EXPECT_EQ(stoffbreiteVon(1, stoffe, {std::nullopt, 0, true, 150}), 110);
}

// The caller sees the run advance over all fabrics to the end, and can stop it.
TEST(Stofflage, ReportsProgressOverAllFabricsAndStopsWhenAsked) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Faerbung f{{1, {{tang, {0}}, {rad, {1}}}}, {3, {{tang, {2}}, {rad, {2}}}}};
    std::vector<double> stand;
    Steuerung s;
    s.fortschritt = [&](double x) { stand.push_back(x); };
    ASSERT_TRUE(
        std::holds_alternative<Stofflagen>(legeStoffeAus(r, standardstoffe(), f, {}, {}, s)));
    ASSERT_FALSE(stand.empty());
    EXPECT_TRUE(std::is_sorted(stand.begin(), stand.end()));
    EXPECT_NEAR(stand.back(), 1, 1e-12);
    int gefragt = 0;
    s.abbrechen = [&] { return ++gefragt > 5; };
    EXPECT_TRUE(
        std::holds_alternative<Abgebrochen>(legeStoffeAus(r, standardstoffe(), f, {}, {}, s)));
}

} // namespace
} // namespace rosette

namespace rosette {
namespace {

// A maker who counts in inches starts from quilting cotton's 44 in; a width given stays.
TEST(Stoffbreite, FortyFourInchesUnlessGivenWhereOneCountsInInches) {
    std::vector<Stoff> stoffe = standardstoffe();
    stoffe[2].breite = 140;
    EXPECT_DOUBLE_EQ(stoffbreiteVon(1, stoffe, {}, Masseinheit::zoll), 44 * 2.54);
    EXPECT_DOUBLE_EQ(stoffbreiteVon(std::nullopt, stoffe, {}, Masseinheit::zoll), 44 * 2.54);
    EXPECT_EQ(stoffbreiteVon(2, stoffe, {}, Masseinheit::zoll), 140);
    EXPECT_EQ(stoffbreiteVon(1, stoffe, {}, Masseinheit::zentimeter), 110);
}

} // namespace
} // namespace rosette
