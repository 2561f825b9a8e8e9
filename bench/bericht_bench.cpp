#include "rosette/rosette.h"
#include "schablonen/schablonen_zeichnung.h"

#include "zeichnung/aufzeichnung.h"

#include <benchmark/benchmark.h>

namespace rosette {
namespace {

// The largest rosette the fields accept: the most rings, rows and numbers to format.
const Eingabedaten groesste{500, 10, 20, 75, 45, 45};

void ganzerBericht(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(erstelleBericht(berechneRosette(groesste)));
    }
}
BENCHMARK(ganzerBericht)->Unit(benchmark::kMicrosecond);

void schablonenZeichnung(benchmark::State& state) {
    const std::vector<Schablone> s = berechneSchablonen(groesste, ringteilung(groesste));
    for (auto _ : state) {
        Aufzeichnung a(13);
        zeichneSchablonen(a, s);
        benchmark::DoNotOptimize(a.operationen().data());
    }
}
BENCHMARK(schablonenZeichnung)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rosette
