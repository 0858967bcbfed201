// Cost of the view kit's work per user action: a keystroke in a select's search over 300
// options (filter, headers, hints, row layout), and the filter alone.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/views/kit/controls/Select.h"

namespace kelvo {
namespace {

std::vector<AnyOption> options300() {
    std::vector<AnyOption> options;
    for (int i = 0; i < 300; ++i) {
        AnyOption option;
        option.value = i;
        option.label = "Currency number " + std::to_string(i) + (i % 7 == 0 ? " Überweisung" : "");
        option.code = "C" + std::to_string(100 + i);
        option.detail = "$" + std::to_string(i);
        option.section = i < 5 ? "In these books" : (i < 28 ? "Common" : "All currencies");
        option.keywords = {"Country " + std::to_string(i), "Région " + std::to_string(i * 3)};
        options.push_back(std::move(option));
    }
    return options;
}

const char* const queries[] = {"c", "co", "cou", "coun", "count", "countr", "country", "country 1", "région 2", "über"};

void BM_SelectKeystroke300(benchmark::State& state) {
    OptionListView view(options300(), QVariant(3), 340);
    std::size_t i = 0;
    for (auto _ : state) {
        view.setQuery(QString::fromUtf8(queries[i++ % std::size(queries)]));
        benchmark::DoNotOptimize(view.rows().size());
    }
}
BENCHMARK(BM_SelectKeystroke300)->Unit(benchmark::kMicrosecond);

void BM_OptionFilter300(benchmark::State& state) {
    const std::vector<AnyOption> options = options300();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(OptionListModel::rows(options, queries[i++ % std::size(queries)]));
}
BENCHMARK(BM_OptionFilter300)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
