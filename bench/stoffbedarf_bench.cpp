// The goals of the fabric requirement: a layout at most 1.25 times the least length any layout
// needs (every piece's area spread over the usable width), 1.15 times where a fabric has more
// than 100 pieces; D 500, N 10 laid out within 10 s on one core, the defaults within 0.5 s.
#include "stoffbedarf/bedarf.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rosette;

// One fabric of 110 cm, everything uncoloured, as the window and rosette-export lay it out.
const Eingabedaten eingaben[] = {{60, 3, 5, 15, 35, 35},     // the defaults: 36 pieces
                                 {200, 8, 10, 40, 30, 40},   // 216 pieces
                                 {500, 10, 20, 75, 45, 45}}; // 330 pieces

void BM_Stoffbedarf(benchmark::State& state) {
    const Rosette r = berechneRosette(eingaben[state.range(0)]);
    Stoffbedarfswahl wahl;
    wahl.fadenlauf = state.range(1) == 1;
    Stofflagen lagen;
    for (auto _ : state) {
        lagen = std::get<Stofflagen>(legeStoffeAus(r, {}, {}, {}, wahl));
        benchmark::DoNotOptimize(lagen);
    }
    const Stofflage& l = lagen.front();
    const double nutzbar = l.breite - 2 * webkante;
    state.counters["Teile"] = l.anzahl();
    state.counters["Laenge_cm"] = l.anordnung.laenge;
    state.counters["Schranke_cm"] = l.stueckflaeche() / nutzbar;
    state.counters["Verhaeltnis"] = l.anordnung.laenge / (l.stueckflaeche() / nutzbar);
}
// Argument 1: 1 with the grainline kept (turns of 0° and 180°), 0 turned freely.
BENCHMARK(BM_Stoffbedarf)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
