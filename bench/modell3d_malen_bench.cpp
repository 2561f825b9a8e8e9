// A redraw of the 3D view while it is turned, projection and painting together: the pieces
// painted straight onto QPainter (the core's own fast path), and the window's way, the view as
// a drawing painted through the program's one replay.
#include "modell3d/ansicht3d.h"
#include "modell3d/ansichtsbild.h"
#include "replay/wiedergabe.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <array>

#include <benchmark/benchmark.h>

namespace {

using namespace rosette;

QColor farbe(const Farbe& f) {
    return QColor(f.rot, f.gruen, f.blau);
}

// Each piece filled without an outline, then its marked edges as one batch of lines.
void male(QPainter& maler, const std::vector<Bildpolygon>& bild) {
    const QPen kantenstift(Qt::black, 0);
    for (const Bildpolygon& p : bild) {
        std::array<QPointF, 4> ecken;
        for (int k = 0; k < p.anzahl; ++k) {
            ecken[static_cast<std::size_t>(k)] = {p.ecken[static_cast<std::size_t>(k)].x,
                                                  p.ecken[static_cast<std::size_t>(k)].y};
        }
        maler.setPen(Qt::NoPen);
        maler.setBrush(farbe(p.fuellung));
        maler.drawConvexPolygon(ecken.data(), p.anzahl);
        std::array<QLineF, 4> linien;
        int anzahl = 0;
        for (int k = 0; k < p.anzahl; ++k) {
            if (p.rand & (1u << k)) {
                linien[static_cast<std::size_t>(anzahl++)] = {
                    ecken[static_cast<std::size_t>(k)],
                    ecken[static_cast<std::size_t>((k + 1) % p.anzahl)]};
            }
        }
        if (anzahl > 0) {
            maler.setPen(kantenstift);
            maler.drawLines(linien.data(), anzahl);
        }
    }
}

// Projection and painting straight onto QPainter, at the view's size; argument 1 turns
// antialiasing on.
void BM_Ansicht3dMalen(benchmark::State& state) {
    const Szene3d szene = szene3d(
        baueModell(berechneRosette(Eingabedaten{500, 10, 20, 75, 45, 45})), Flaechenstoffe{});
    QImage bild(800, 600, QImage::Format_ARGB32_Premultiplied);
    Kamera kamera;
    for (auto _ : state) {
        kamera.drehung += 1;
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing, state.range(0) != 0);
        male(maler, ansicht3d(szene, kamera, bild.width(), bild.height()));
    }
}
BENCHMARK(BM_Ansicht3dMalen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const Eingabedaten groesste{500, 10, 20, 75, 45, 45};

// What the window does per redraw: the view as a drawing (base and rosette), painted through
// the program's one replay onto an image of the window's format.
void BM_Ansicht3dWiedergabe(benchmark::State& state) {
    const Ansichtsszene szene = ansichtsszene(berechneRosette(groesste), Flaechenstoffe{});
    QImage bild(800, 600, QImage::Format_RGB32);
    Kamera kamera;
    for (auto _ : state) {
        kamera.drehung += 1;
        bild.fill(Qt::white);
        QPainter maler(&bild);
        spieleAb(maler, ansichtsbild(szene, kamera, bild.width(), bild.height()));
    }
}
BENCHMARK(BM_Ansicht3dWiedergabe)->Unit(benchmark::kMillisecond);

// The same for the rosette the window is looked at with most: small and steep, D 100, N 10.
void BM_Ansicht3dWiedergabeSteil(benchmark::State& state) {
    const Ansichtsszene szene =
        ansichtsszene(berechneRosette({100, 10, 20, 75, 45, 15}), Flaechenstoffe{});
    QImage bild(800, 600, QImage::Format_RGB32);
    Kamera kamera;
    for (auto _ : state) {
        kamera.drehung += 1;
        bild.fill(Qt::white);
        QPainter maler(&bild);
        spieleAb(maler, ansichtsbild(szene, kamera, bild.width(), bild.height()));
    }
    state.counters["Stuecke"] = static_cast<double>(szene.rosette.facetten.size());
}
BENCHMARK(BM_Ansicht3dWiedergabeSteil)->Unit(benchmark::kMillisecond);

// The drawing alone: projection, sort and the display list, without painting.
void BM_Ansicht3dZeichnung(benchmark::State& state) {
    const Ansichtsszene szene = ansichtsszene(berechneRosette(groesste), Flaechenstoffe{});
    Kamera kamera;
    for (auto _ : state) {
        kamera.drehung += 1;
        const Zeichnung z = ansichtsbild(szene, kamera, 800, 600);
        benchmark::DoNotOptimize(&z);
    }
}
BENCHMARK(BM_Ansicht3dZeichnung)->Unit(benchmark::kMillisecond);

} // namespace
