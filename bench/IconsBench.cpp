// Cost of symbol pixmaps: drawn from the SVG (cache cleared) and taken from the cache.
#include <QGuiApplication>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <vector>

#include "app/views/kit/Icons.h"

namespace kelvo {
namespace {

// The order of the table decides which symbol each index below picks.
std::vector<QString> names() {
    std::vector<QString> result;
    for (const auto& [name, entry] : Icons::table()) result.push_back(QString::fromStdString(name));
    return result;
}

void BM_IconPixmapsDrawn(benchmark::State& state) {
    const auto all = names();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // Cleared at i = 0, 200, 400 and so on, 50 times per pass, so drawn pixmaps don't
            // carry over from one block of 200 to the next.
            if (i % 200 == 0) QPixmapCache::clear();
            benchmark::DoNotOptimize(Icons::pixmap(all[static_cast<std::size_t>(i) % all.size()], 15 + i % 3,
                                                   Icons::Weight::regular, ColorRole::textSecondary));
        }
    }
    // Counts single pixmaps, so the reported rate is per pixmap, not per pass of 10,000.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_IconPixmapsDrawn)->Unit(benchmark::kMillisecond);

void BM_IconPixmapsCached(benchmark::State& state) {
    const auto all = names();
    for (auto _ : state) {
        // Forty names at one size repeat 250 times per pass, so only the first round may have to
        // draw; the table must hold at least 40 names.
        for (int i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(Icons::pixmap(all[static_cast<std::size_t>(i) % 40], 15, Icons::Weight::regular,
                                                   ColorRole::textSecondary));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_IconPixmapsCached)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
