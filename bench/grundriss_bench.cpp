#include "grundriss/grundriss.h"
#include "zeichnung/aufzeichnung.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rosette;

// The largest plan view: ten rings, 330 segments, every other input at its upper bound.
void BM_GrundrissAufzeichnen(benchmark::State& state) {
    const Eingabedaten daten{500, 10, 20, 75, 45, 45};
    for (auto _ : state) {
        Aufzeichnung aufzeichnung(16);
        zeichneGrundriss(aufzeichnung, grundrissRingwerte(daten));
        benchmark::DoNotOptimize(aufzeichnung.operationen().data());
    }
}
BENCHMARK(BM_GrundrissAufzeichnen)->Unit(benchmark::kMicrosecond);

} // namespace
