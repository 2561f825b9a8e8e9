#include "anordnung/anordnen.h"
#include "anordnung/drehungen.h"
#include "anordnung/kachelplan.h"
#include "bogen/kachelung.h"
#include "bogenwahl/seite.h"
#include "schnittteil/zuschnitt.h"
#include "schnittteil/zuschnittteile.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace rosette;

// 110 cm fabric less 1 cm selvedge on each side, and the least gap between cutting lines.
constexpr double stoffbreite = 108;
constexpr double stoffabstand = 0.3;

// The fabrics the goals name: every segment of the rosette cut from one fabric.
const Eingabedaten stoffe[] = {{60, 3, 5, 15, 35, 35},     // the defaults: 36 pieces
                               {200, 8, 10, 40, 30, 40},   // 216 pieces
                               {500, 10, 20, 75, 45, 45},  // 330 pieces
                               {500, 10, 1, 3, 15, 15},    // 330 narrow wedges
                               {100, 10, 20, 75, 45, 45}}; // 330 long, thin pieces

// Length of fabric over the least any layout needs, the pieces' area spread over the width.
void stoff(benchmark::State& state, const std::vector<double>& drehungen) {
    const Anordnungsauftrag a{
        zuschnittteile(berechneRosette(stoffe[state.range(0)]), nahtzugabeStandard, true),
        stoffbreite, stoffabstand, drehungen};
    double laenge = 0;
    for (auto _ : state) {
        laenge = std::get<Anordnung>(ordneAn(a)).laenge;
        benchmark::DoNotOptimize(laenge);
    }
    state.counters["Teile"] = 0;
    for (const Teil& t : a.teile) {
        state.counters["Teile"] += t.anzahl;
    }
    state.counters["Laenge_cm"] = laenge;
    state.counters["Verhaeltnis"] = laenge / (gesamtflaeche(a.teile) / stoffbreite);
}

void BM_StoffImFadenlauf(benchmark::State& state) {
    stoff(state, drehungenImFadenlauf());
}
BENCHMARK(BM_StoffImFadenlauf)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_StoffInVierteldrehungen(benchmark::State& state) {
    stoff(state, drehungenInSchritten(90));
}
BENCHMARK(BM_StoffInVierteldrehungen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The table of sheets, and the largest rosette.
const Eingabedaten boegen[] = {{60, 3, 5, 15, 35, 35},   {15, 3, 1, 3, 15, 15},
                               {200, 8, 10, 40, 30, 40}, {100, 10, 20, 75, 45, 45},
                               {500, 10, 1, 3, 15, 15},  {500, 10, 20, 75, 45, 45}};

// Printed pages of the canvas on A4 portrait, one template per ring, turns every 5°.
void BM_BogenA4(benchmark::State& state) {
    const Seite s = seite(Papierformat::a4);
    Leinwandauftrag a;
    a.teile = zuschnittteile(berechneRosette(boegen[state.range(0)]), nahtzugabeStandard, false);
    a.kachel = {s.druckbereich.breite, s.druckbereich.hoehe, ueberlappung};
    int seiten = 0;
    for (auto _ : state) {
        seiten = std::get<Kachelplan>(ordneAufKachelnAn(a)).anzahlBelegt();
        benchmark::DoNotOptimize(seiten);
    }
    state.counters["Seiten"] = seiten;
    state.counters["Schranke"] = std::ceil(gesamtflaeche(a.teile) / 500);
}
BENCHMARK(BM_BogenA4)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace
