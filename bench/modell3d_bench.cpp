#include "modell3d/ansicht3d.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rosette;

// The largest rosette: ten rings, 330 segments, 660 faces.
const Eingabedaten groesste{500, 10, 20, 75, 45, 45};

// What turning the view costs per picture: projecting and shading every piece in the
// partition's order.
void BM_Ansicht3dDrehen(benchmark::State& state) {
    const Szene3d szene = szene3d(baueModell(berechneRosette(groesste)), Flaechenstoffe{});
    Kamera kamera;
    for (auto _ : state) {
        kamera.drehung += 1;
        const std::vector<Bildpolygon> bild = ansicht3d(szene, kamera, 800, 600);
        benchmark::DoNotOptimize(bild.data());
    }
    state.counters["Stuecke"] = static_cast<double>(szene.facetten.size());
}
BENCHMARK(BM_Ansicht3dDrehen)->Unit(benchmark::kMillisecond);

// Building the model and its scene with its partition, once per change of the fields or the
// colouring.
void BM_Modell3dBauen(benchmark::State& state) {
    for (auto _ : state) {
        const Szene3d szene = szene3d(baueModell(berechneRosette(groesste)), Flaechenstoffe{});
        benchmark::DoNotOptimize(szene.facetten.data());
    }
}
BENCHMARK(BM_Modell3dBauen)->Unit(benchmark::kMillisecond);

// The assembly from the templates with the least stretch, against the construction it starts
// from (the folds stood by the radii and tilts), side by side; both measured as models.
void BM_ZusammenbauDerGroessten(benchmark::State& state) {
    const Rosette rosette = berechneRosette(groesste);
    for (auto _ : state) {
        const Modell3d modell = baueModell(rosette);
        benchmark::DoNotOptimize(modell.flaechen.data());
    }
}
BENCHMARK(BM_ZusammenbauDerGroessten)->Unit(benchmark::kMillisecond);

void BM_BogenmodellDerGroessten(benchmark::State& state) {
    const Rosette rosette = berechneRosette(groesste);
    for (auto _ : state) {
        const Modell3d modell = baueBogenmodell(rosette);
        benchmark::DoNotOptimize(modell.flaechen.data());
    }
}
BENCHMARK(BM_BogenmodellDerGroessten)->Unit(benchmark::kMillisecond);

} // namespace
