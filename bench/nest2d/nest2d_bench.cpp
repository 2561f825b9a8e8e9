// The nesting library Debian packages as libnest2d-dev, on the same inputs as bench_anordnung,
// for the choice of the layout method. Its Clipper backend computes no-fit polygons for convex
// outlines only: given the templates as they are, its layouts overlap (counted below); given
// their convex hulls they do not, and those are the figures to compare.

#include "anordnung/kachelplan.h"
#include "bogen/kachelung.h"
#include "bogenwahl/seite.h"
#include "nest2d_lauf.h"
#include "schnittteil/zuschnitt.h"
#include "schnittteil/zuschnittteile.h"

#include <benchmark/benchmark.h>
#include <clipper.hpp>

#include <algorithm>
#include <cmath>

namespace {

using namespace rosette;

// Width and gap repeat the values in bench/anordnung_bench.cpp, in centimetres. The ratios of the
// two benchmarks can be compared only while both files agree.
constexpr double stoffbreite = 108;
constexpr double stoffabstand = 0.3;
// The paper heap keeps half this gap free along the canvas edge, which is bogenrand.
constexpr double bogenabstand = 0.5;
constexpr double bogenrand = 0.25;
// Long enough a bin that the heap the library lays about its middle never reaches an end.
constexpr double binlaengeJeFlaeche = 4.0;
// Offsets tried in each direction, so 12 * 12 = 144 positions of every heap on the page grid.
constexpr int versaetze = 12;

// Picked by the benchmark argument, so a new row also needs a wider DenseRange below. The order
// matches the other benchmark's table, which lets equal arguments be compared.
const Eingabedaten stoffe[] = {{60, 3, 5, 15, 35, 35},
                               {200, 8, 10, 40, 30, 40},
                               {500, 10, 20, 75, 45, 45},
                               {500, 10, 1, 3, 15, 15},
                               {100, 10, 20, 75, 45, 45}};

const Eingabedaten boegen[] = {{60, 3, 5, 15, 35, 35},   {15, 3, 1, 3, 15, 15},
                               {200, 8, 10, 40, 30, 40}, {100, 10, 20, 75, 45, 45},
                               {500, 10, 1, 3, 15, 15},  {500, 10, 20, 75, 45, 45}};

// One polygon for each piece to cut, not for each template: a Teil with anzahl 12 goes in as
// twelve equal outlines.
std::vector<nest2d::Polygon> polygone(const std::vector<Teil>& teile) {
    std::vector<nest2d::Polygon> p;
    for (const Teil& t : teile) {
        nest2d::Polygon q;
        for (const Ebenenpunkt& e : t.umriss) {
            q.push_back({e.x, e.y});
        }
        p.insert(p.end(), static_cast<std::size_t>(t.anzahl), q);
    }
    return p;
}

// Converts back to the program's own outline type and moves it by um on the way; the default
// leaves it in place.
Umriss umriss(const nest2d::Polygon& p, Ebenenpunkt um = {0, 0}) {
    Umriss u;
    for (const nest2d::Punkt& q : p) {
        u.push_back({q.x + um.x, q.y + um.y});
    }
    return u;
}

// The box around the whole heap. It starts from the first polygon, as a box of zeros would draw
// the origin in, so gelegt must not be empty; both callers check that first.
Kasten kasten(const std::vector<nest2d::Polygon>& gelegt) {
    Kasten k = umgebenderKasten(umriss(gelegt.front()));
    for (const nest2d::Polygon& p : gelegt) {
        const Kasten q = umgebenderKasten(umriss(p));
        k = {std::min(k.links, q.links), std::min(k.oben, q.oben), std::max(k.rechts, q.rechts),
             std::max(k.unten, q.unten)};
    }
    return k;
}

// Counts overlapping pairs, not pieces: three that all cover one another count as 3. Every pair is
// tested, 54285 of them for 330 pieces, so it runs outside the timed loop.
int ueberlappungen(const std::vector<nest2d::Polygon>& gelegt) {
    std::vector<ClipperLib::Path> pfade;
    for (const nest2d::Polygon& p : gelegt) {
        ClipperLib::Path q;
        for (const nest2d::Punkt& r : p) {
            // Clipper calculates in whole numbers. The factor makes one unit a micrometre: 108 cm
            // becomes 1080000.
            q.emplace_back(std::llround(r.x * 1e4), std::llround(r.y * 1e4));
        }
        pfade.push_back(q);
    }
    int n = 0;
    for (std::size_t i = 0; i < pfade.size(); ++i) {
        for (std::size_t j = i + 1; j < pfade.size(); ++j) {
            ClipperLib::Clipper c;
            c.AddPath(pfade[i], ClipperLib::ptSubject, true);
            c.AddPath(pfade[j], ClipperLib::ptClip, true);
            ClipperLib::Paths s;
            c.Execute(ClipperLib::ctIntersection, s, ClipperLib::pftNonZero,
                      ClipperLib::pftNonZero);
            // Areas are signed by orientation, hence the absolute value. Pieces that merely touch
            // have no common area and do not count.
            double f = 0;
            for (const ClipperLib::Path& q : s) {
                f += std::abs(ClipperLib::Area(q));
            }
            n += f > 0 ? 1 : 0;
        }
    }
    return n;
}

void stoff(benchmark::State& state, nest2d::Form form) {
    const std::vector<Teil> teile =
        zuschnittteile(berechneRosette(stoffe[state.range(0)]), nahtzugabeStandard, true);
    // The length the pieces would need with no waste at all. It sizes the bin and is what the
    // result is measured against: a ratio of 1.25 is a quarter more fabric than that.
    const double schranke = gesamtflaeche(teile) / stoffbreite;
    std::vector<nest2d::Polygon> gelegt;
    for (auto _ : state) {
        // The step of 0 allows only 0° and 180°, which keeps the pieces on the grain. Pieces of
        // 10800 cm² give a bound of 100 cm and so a bin 400 cm long.
        gelegt = nest2d::lege(polygone(teile), form, stoffbreite, binlaengeJeFlaeche * schranke,
                              stoffabstand, 0);
    }
    // An empty result means the bin did not take every piece. Returning here also keeps kasten()
    // from reading a first polygon that does not exist.
    if (gelegt.empty()) {
        state.SkipWithError("not every piece went into the bin");
        return;
    }
    // The heap lies about the bin's middle, so the fabric used is the height of its box, not its
    // distance from the bin's start.
    state.counters["Verhaeltnis"] = kasten(gelegt).hoehe() / schranke;
    state.counters["Ueberlappungen"] = ueberlappungen(gelegt);
}

void BM_Nest2dStoffWieGegeben(benchmark::State& state) {
    stoff(state, nest2d::Form::wieGegeben);
}
BENCHMARK(BM_Nest2dStoffWieGegeben)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_Nest2dStoffKonvex(benchmark::State& state) {
    stoff(state, nest2d::Form::konvexeHuelle);
}
BENCHMARK(BM_Nest2dStoffKonvex)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Pages of the heap laid on canvases one to eight A4 pages wide, each tried at the same
// offsets against the page grid as the program's own layouts; the fewest.
void BM_Nest2dBogenA4Konvex(benchmark::State& state) {
    const Seite s = seite(Papierformat::a4);
    const Kachelmass m{s.druckbereich.breite, s.druckbereich.hoehe, ueberlappung};
    const std::vector<Teil> teile =
        zuschnittteile(berechneRosette(boegen[state.range(0)]), nahtzugabeStandard, false);
    int beste = 0;
    for (auto _ : state) {
        beste = std::numeric_limits<int>::max();
        for (int spalten = 1; spalten <= 8; ++spalten) {
            // Neighbouring pages share the overlap, so n pages span n steps and one overlap; the
            // margin comes off both sides. With a step of 18 and an overlap of 1, three pages
            // would leave 54 + 1 - 0.5 = 54.5 cm.
            const double breite = spalten * m.schrittX() + m.ueberlappung - 2 * bogenrand;
            const std::vector<nest2d::Polygon> gelegt = nest2d::lege(
                polygone(teile), nest2d::Form::konvexeHuelle, breite, 3000, bogenabstand, 5);
            // This width did not take all the pieces; the other widths still count.
            if (gelegt.empty()) {
                continue;
            }
            const Kasten k = kasten(gelegt);
            for (int i = 0; i < versaetze; ++i) {
                for (int j = 0; j < versaetze; ++j) {
                    // Moves the heap's corner to the margin, then on by twelfths of a page step.
                    // Sideways the free width is the limit, or the heap would cross the right
                    // margin: with 3 cm free and a step of 18, j = 1 gives 1.5 and every j from 2
                    // on gives 3. Downwards there is no such limit.
                    const Ebenenpunkt um{
                        bogenrand - k.links +
                            std::min(breite - k.breite(), m.schrittX() * j / versaetze),
                        bogenrand - k.oben + m.schrittY() * i / versaetze};
                    std::vector<Umriss> u;
                    for (const nest2d::Polygon& p : gelegt) {
                        u.push_back(umriss(p, um));
                    }
                    int reihen = 0;
                    const std::vector<bool> b = belegteKacheln(u, m, spalten, reihen);
                    // Only pages that a piece touches are printed, so the marked tiles are
                    // counted, not the whole grid.
                    beste = std::min(beste, static_cast<int>(std::count(b.begin(), b.end(), true)));
                }
            }
        }
    }
    state.counters["Seiten"] = beste;
}
BENCHMARK(BM_Nest2dBogenA4Konvex)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace
