#include "grundriss/grundriss_flaechen.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace rosette;

// The largest plan view: ten rings, 330 segments, every other input at its upper bound.
const Eingabedaten groesster{500, 10, 20, 75, 45, 45};

// All faces of the plan, as the window would compute them once per "Grundriss".
void BM_GrundrissFlaechen(benchmark::State& state) {
    const GrundrissWerte werte = grundrissRingwerte(groesster);
    for (auto _ : state) {
        const std::vector<Flaeche> flaechen = grundrissFlaechen(werte);
        benchmark::DoNotOptimize(flaechen.data());
    }
}
BENCHMARK(BM_GrundrissFlaechen)->Unit(benchmark::kMillisecond);

// One click: the face under a point, here on a spiral through every ring.
void BM_FlaecheBei(benchmark::State& state) {
    const GrundrissWerte werte = grundrissRingwerte(groesster);
    const std::vector<Flaeche> flaechen = grundrissFlaechen(werte);
    int i = 0;
    for (auto _ : state) {
        const double t = (i++ % 1000) / 1000.0;
        const double r = t * werte.planradiusGesamt;
        const Planpunkt p{r * std::cos(40 * t), r * std::sin(40 * t)};
        benchmark::DoNotOptimize(flaecheBei(flaechen, werte, p));
    }
}
BENCHMARK(BM_FlaecheBei)->Unit(benchmark::kMicrosecond);

} // namespace
