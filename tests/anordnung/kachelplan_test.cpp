/*
 * Lays a rosette's cutting outlines out on a canvas of overlapping pages and checks both the
 * layout and the number of pages it takes. auftrag() turns input and paper into an order,
 * ordneAufKachelnAn() answers it with a variant, and pruefePlan() holds the plan against geometry
 * worked out anew from the same order. Page counts are measured against the area bound of
 * schranke() and the counts recorded in bisher. The last two tests cover a cancelled run and a
 * page size that cannot be tiled.
 */
#include "anordnung/kachelplan.h"

#include "bogen/kachelung.h"
#include "bogenwahl/seite.h"
#include "schnittteil/zuschnitt.h"
#include "schnittteil/zuschnittteile.h"
#include "stuetze/anordnungspruefung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rosette {
namespace {

using namespace pruefung;

constexpr double abstandAufDemBogen = 0.5;
// The sheets' outline points are checked every so many centimetres, as the sheets' own tests do.
constexpr double stichprobenabstand = 0.5;
// Pages needed at least: the cutting outlines' area over 500 cm² per A4 page (19 × 27.7 cm
// printable), scaled to the paper's printable area, and one overview page.
constexpr double flaecheJeSeiteA4 = 500;
constexpr double druckbereichA4 = 19.0 * 27.7;

struct Papier {
    std::string name;
    Seite seite;
};

std::vector<Papier> papiere() {
    return {{"A4 hoch", seite(Papierformat::a4)},
            {"A4 quer", seite(Papierformat::a4, Ausrichtung::querformat)},
            {"A3 hoch", seite(Papierformat::a3)},
            {"A3 quer", seite(Papierformat::a3, Ausrichtung::querformat)},
            {"Letter hoch", seite(Papierformat::usLetter)},
            {"Letter quer", seite(Papierformat::usLetter, Ausrichtung::querformat)}};
}

Kachelmass kachelmass(const Seite& s) {
    return {s.druckbereich.breite, s.druckbereich.hoehe, ueberlappung};
}

// The false asks for one template per ring, the same set schranke() takes its area from. Callers
// keep the order, since pruefePlan() needs the very parts, gap and rotations the layout was given.
Leinwandauftrag auftrag(const Eingabedaten& d, const Seite& s) {
    Leinwandauftrag a;
    a.teile = zuschnittteile(berechneRosette(d), nahtzugabeStandard, false);
    a.kachel = kachelmass(s);
    a.abstand = abstandAufDemBogen;
    a.drehungen = drehungenInSchritten(5);
    return a;
}

// With a printable area of 526.3 cm² a page counts for 500 cm², so 1200 cm² of outlines give
// ceil(2.4) + 1 = 4 pages; with twice that printable area they give ceil(1.2) + 1 = 3.
int schranke(const std::vector<Teil>& teile, const Seite& s) {
    const double jeSeite =
        flaecheJeSeiteA4 * s.druckbereich.breite * s.druckbereich.hoehe / druckbereichA4;
    return static_cast<int>(std::ceil(gesamtflaeche(teile) / jeSeite)) + 1;
}

// Whether a page shows some of the outline, by Clipper rather than the plan's own test.
bool zeigt(const Umriss& u, const Kasten& feld) {
    const Umriss rechteck{{feld.links, feld.oben},
                          {feld.rechts, feld.oben},
                          {feld.rechts, feld.unten},
                          {feld.links, feld.unten}};
    // Strictly more than nothing: an outline that only touches the page's edge shares no area with
    // it and does not make it a page to print.
    return schnittflaeche({zuPfad(u)}, {zuPfad(rechteck)}) > 0;
}

// Edges count as inside here, unlike in zeigt(), so a point on a page's border is found on that
// page. y grows downwards, oben being the smaller value.
bool liegtIn(Ebenenpunkt p, const Kasten& k) {
    return p.x >= k.links && p.x <= k.rechts && p.y >= k.oben && p.y <= k.unten;
}

void pruefePlan(const Leinwandauftrag& a, const Kachelplan& plan) {
    const Anordnung& an = plan.anordnung;
    const double breite = plan.spalten * a.kachel.schrittX() + a.kachel.ueberlappung;
    EXPECT_NEAR(an.breite, breite, rechenrundung);
    pruefeAnordnung(a.teile, an, breite, a.abstand, a.drehungen);
    const std::vector<Umriss> gelegt = gelegteUmrisse(a.teile, an);
    // A failure here leaves only this function, before the pages are asked for one by one; the
    // calling test goes on.
    ASSERT_EQ(plan.belegt.size(), static_cast<std::size_t>(plan.reihen * plan.spalten));
    for (int r = 0; r < plan.reihen; ++r) {
        for (int s = 0; s < plan.spalten; ++s) {
            const Kasten feld = kachelfeld(plan.kachel, r, s);
            const bool gezeigt = std::any_of(gelegt.begin(), gelegt.end(),
                                             [&](const Umriss& u) { return zeigt(u, feld); });
            // Fails both ways: a page marked without need wastes paper, an unmarked one with some
            // outline on it loses cutting lines.
            EXPECT_EQ(plan.istBelegt(r, s), gezeigt) << "page " << r << ", " << s;
        }
    }
    // The printed pages, laid over each other by their overlaps, show every cutting line.
    for (const Umriss& u : gelegt) {
        for (std::size_t i = 0; i < u.size(); ++i) {
            const Ebenenpunkt a0 = u[i];
            const Ebenenpunkt b0 = u[(i + 1) % u.size()];
            // An edge 1.2 cm long gets ceil(2.4) = 3 points, 0.4 cm apart. At least one is taken,
            // so that an edge of no length still has its corner checked.
            const int n =
                std::max(1, static_cast<int>(std::ceil(std::hypot(b0.x - a0.x, b0.y - a0.y) /
                                                       stichprobenabstand)));
            // The end point is left out because the next edge starts with it; the modulo above
            // joins the last corner to the first.
            for (int k = 0; k < n; ++k) {
                const double t = static_cast<double>(k) / n;
                const Ebenenpunkt p{a0.x + t * (b0.x - a0.x), a0.y + t * (b0.y - a0.y)};
                bool gedruckt = false;
                for (int r = 0; r < plan.reihen && !gedruckt; ++r) {
                    for (int s = 0; s < plan.spalten && !gedruckt; ++s) {
                        gedruckt =
                            plan.istBelegt(r, s) && liegtIn(p, kachelfeld(plan.kachel, r, s));
                    }
                }
                EXPECT_TRUE(gedruckt) << p.x << ", " << p.y;
            }
        }
    }
}

const Eingabedaten tabelle[] = {{60, 3, 5, 15, 35, 35},
                                {15, 3, 1, 3, 15, 15},
                                {200, 8, 10, 40, 30, 40},
                                {100, 10, 20, 75, 45, 45},
                                {500, 10, 1, 3, 15, 15}};

// Only labels a failing case. Digits after the point are cut off, not rounded, so 4.5 rings appear
// as 4.
std::string text(const Eingabedaten& d) {
    std::string t;
    for (double v :
         {d.durchmesser, d.anzahlRinge, d.hoeheMitte, d.hoeheRand, d.winkelTang, d.winkelRad}) {
        t += std::to_string(v).substr(0, std::to_string(v).find('.')) + " ";
    }
    return t;
}

// Pages are the printed pages of the canvas and one overview page before them.
TEST(Kachelplan, TheTableNeedsAtMostTwiceTheBoundEachAndOnePointSixTimesItInAll) {
    // The sums start anew for each paper, so a good result on one cannot make up for a poor one on
    // another.
    for (const Papier& p : papiere()) {
        SCOPED_TRACE(p.name);
        int seiten = 0;
        int schranken = 0;
        for (const Eingabedaten& d : tabelle) {
            SCOPED_TRACE(text(d));
            const Leinwandauftrag a = auftrag(d, p.seite);
            const Kachelergebnis e = ordneAufKachelnAn(a);
            ASSERT_TRUE(std::holds_alternative<Kachelplan>(e));
            const Kachelplan& plan = std::get<Kachelplan>(e);
            pruefePlan(a, plan);
            const int n = plan.anzahlBelegt() + 1;
            EXPECT_LE(n, 2 * schranke(a.teile, p.seite));
            seiten += n;
            schranken += schranke(a.teile, p.seite);
        }
        // Stricter than the limit for one input: bounds of 4 and 6 would allow 8 and 12 pages
        // singly, but only 16 together.
        EXPECT_LE(seiten, 1.6 * schranken);
    }
}

TEST(Kachelplan, SmallTemplatesShareOnePage) {
    const Leinwandauftrag a = auftrag({15, 3, 1, 3, 15, 15}, seite(Papierformat::a4));
    const Kachelplan plan = std::get<Kachelplan>(ordneAufKachelnAn(a));
    EXPECT_EQ(plan.anzahlBelegt(), 1);
}

// Pages each template needed when tiled on its own, counted from the sheets as they were
// printed before the canvas (the tiles of 19 × 21.2 cm between heading and test square on
// A4 portrait, 25.94 × 13.09 cm on Letter landscape); the first rows are those the issue
// about fewer pages names: 5, 4, 37, 35 and 34 pages with their 1, 1, 3, 4 and 4 overview pages.
struct Bisher {
    Eingabedaten daten;
    // Without the overview pages: 5 less 1 gives the 4 of the first row, 37 less 3 the 34 of the
    // third. The test therefore compares anzahlBelegt() without adding one.
    int a4hoch;
    int letterQuer;
};

const Bisher bisher[] = {
    {{60, 3, 5, 15, 35, 35}, 4, 6},     {{15, 3, 1, 3, 15, 15}, 3, 3},
    {{200, 8, 10, 40, 30, 40}, 34, 24}, {{100, 10, 20, 75, 45, 45}, 31, 47},
    {{500, 10, 1, 3, 15, 15}, 30, 27},  {{15, 10, 1, 3, 45, 45}, 10, 10},
    {{40, 4.5, 5, 15, 30, 40}, 4, 4},   {{90, 7, 10, 30, 15, 45}, 11, 16},
    {{120, 10, 3, 20, 45, 15}, 12, 11}, {{150, 5, 20, 75, 45, 45}, 36, 43},
    {{250, 3, 2, 10, 20, 20}, 17, 22},  {{350, 6, 15, 60, 40, 30}, 57, 70},
    {{400, 10, 8, 25, 25, 35}, 35, 47}, {{500, 3, 20, 75, 15, 15}, 98, 110},
};

TEST(Kachelplan, NeverPrintsMorePagesThanTilingEachTemplateOnItsOwn) {
    for (const Bisher& b : bisher) {
        SCOPED_TRACE(text(b.daten));
        const Kachelplan hoch =
            std::get<Kachelplan>(ordneAufKachelnAn(auftrag(b.daten, seite(Papierformat::a4))));
        EXPECT_LE(hoch.anzahlBelegt(), b.a4hoch);
        const Kachelplan quer = std::get<Kachelplan>(ordneAufKachelnAn(
            auftrag(b.daten, seite(Papierformat::usLetter, Ausrichtung::querformat))));
        EXPECT_LE(quer.anzahlBelegt(), b.letterQuer);
    }
}

TEST(Kachelplan, StopsWhenAsked) {
    const Leinwandauftrag a = auftrag(Eingabedaten{}, seite(Papierformat::a4));
    int gefragt = 0;
    // Says yes to the third question only and no again afterwards, so the layout must ask at least
    // three times and stop on that single answer.
    const Steuerung s{[&] { return ++gefragt == 3; }, {}};
    EXPECT_TRUE(std::holds_alternative<Abgebrochen>(ordneAufKachelnAn(a, s)));
}

TEST(Kachelplan, ThrowsForPagesNoLargerThanTheirOverlap) {
    Leinwandauftrag a = auftrag(Eingabedaten{}, seite(Papierformat::a4));
    // Width, height, overlap: with a width equal to the overlap, each page would start where the
    // one before it did. The height of 20 is ample, so the width alone has to be refused.
    a.kachel = {1.0, 20.0, 1.0};
    EXPECT_THROW(ordneAufKachelnAn(a), std::invalid_argument);
}

} // namespace
} // namespace rosette
