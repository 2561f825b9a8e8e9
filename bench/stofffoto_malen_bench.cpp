// A click on the plan with every ring coloured, as the window answers it: the colouring, the
// coloured faces as a drawing and their painting through the program's one replay; once with
// fabrics in colours, once with the same fabrics as photos (2000 pixels wide, as the store
// keeps a large photo). The photo fill is to stay within twice the colours' time.
#include "entwurf/faerbungsbild.h"
#include "entwurf/fuellen.h"
#include "replay/stoffbilder.h"
#include "replay/wiedergabe.h"
#include "rosette/rosette.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace rosette;

struct Plan {
    Rosette rosette = berechneRosette(Eingabedaten{100, 10, 20, 75, 45, 15});
    std::vector<Flaeche> flaechen = grundrissFlaechen(rosette.grundriss);
    std::vector<Stoff> stoffe = standardstoffe();
    Faerbung faerbung;

    explicit Plan(bool mitFotos) {
        for (int ring = 1; ring <= 10; ++ring) {
            faerbung = gefuellt(faerbung, {ring, 1, Flaechenart::tangential},
                                Fuellbereich::ganzerRing, ring % 4);
        }
        if (!mitFotos) {
            return;
        }
        const std::string datei =
            QDir::temp().filePath(QStringLiteral("stofffoto_bench.png")).toStdString();
        QImage foto(2000, 2000, QImage::Format_RGB32);
        for (int y = 0; y < foto.height(); ++y) {
            for (int x = 0; x < foto.width(); ++x) {
                foto.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
            }
        }
        foto.save(QString::fromStdString(datei));
        Stoffbilder::vorrat().lade(datei);
        for (int s = 0; s < 4; ++s) {
            stoffe[static_cast<std::size_t>(s)].bild = Stoffbild{datei, 10, 15.0 * s};
        }
    }
};

void klicke(benchmark::State& state, bool mitFotos) {
    const Plan plan(mitFotos);
    QImage bild(900, 600, QImage::Format_RGB32);
    int stoff = 0;
    for (auto _ : state) {
        const Faerbung f = gefuellt(plan.faerbung, {5, 3, Flaechenart::tangential},
                                    Fuellbereich::ringsum, stoff++ % 4);
        const Zeichnung z = faerbungsebene({plan.rosette.grundriss, plan.flaechen, plan.stoffe, f});
        QPainter maler(&bild);
        spieleAb(maler, z);
        maler.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

void BM_KlickMitFarben(benchmark::State& state) {
    klicke(state, false);
}
void BM_KlickMitFotos(benchmark::State& state) {
    klicke(state, true);
}
BENCHMARK(BM_KlickMitFarben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlickMitFotos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
