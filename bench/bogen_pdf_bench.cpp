// The whole PDF export of the largest rosette against a plain QPdfWriter that writes as many
// A4 pages, each with a heading, a 5 cm square and two polygons: how much the sheets cost
// beyond what writing that many pages costs anyway. Both run in memory, as the file itself is
// written the same way for either.
#include "einfache_seiten.h"

#include "bogen/bogen.h"
#include "bogenwahl/seite.h"
#include "replay/bogen_pdf.h"
#include "rosette/rosette.h"

#include <QByteArray>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace rosette;

const Eingabedaten groesste{500, 10, 20, 75, 45, 45};

std::size_t seitenDerGroessten() {
    static const std::size_t seiten =
        std::get<std::vector<Blatt>>(erstelleBogen(berechneRosette(groesste), {})).size();
    return seiten;
}

void BM_PdfDerSchablonen(benchmark::State& state) {
    const Rosette rosette = berechneRosette(groesste);
    std::size_t seiten = 0;
    for (auto _ : state) {
        const auto blaetter = std::get<std::vector<Blatt>>(erstelleBogen(rosette, {}));
        const std::optional<std::string> pdf = bogenAlsPdf(blaetter);
        benchmark::DoNotOptimize(pdf);
        seiten = blaetter.size();
    }
    state.counters["Seiten"] = static_cast<double>(seiten);
}
BENCHMARK(BM_PdfDerSchablonen)->Unit(benchmark::kMillisecond);

void BM_PdfEinfacherSeiten(benchmark::State& state) {
    const std::size_t seiten = seitenDerGroessten();
    for (auto _ : state) {
        const QByteArray daten = einfacheSeiten(seiten);
        benchmark::DoNotOptimize(daten);
    }
    state.counters["Seiten"] = static_cast<double>(seiten);
}
BENCHMARK(BM_PdfEinfacherSeiten)->Unit(benchmark::kMillisecond);

} // namespace

// Qt's PDF writer needs an application, and this machine no display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
