// Costs of the texts every list draws: dates through the shared formatter cache and money
// amounts, per call.
#include <benchmark/benchmark.h>

#include "core/money/Format.h"

namespace kelvo {
namespace {

void BM_FormattedDates(benchmark::State& state) {
    const LocalDate start(2026, 1, 1);
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i)
            benchmark::DoNotOptimize(Format::formatted(start.addingDays(i % 730), "yMMMd", false, "en"));
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_FormattedDates)->Unit(benchmark::kMillisecond);

void BM_MoneyTexts(benchmark::State& state) {
    const CurrencyCode usd = CurrencyCode::usd();
    std::vector<Decimal> amounts;
    for (int i = 0; i < 1000; ++i) amounts.push_back(Decimal(i * 7919 - 3000000) / Decimal(100));
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i)
            benchmark::DoNotOptimize(Format::money(amounts[static_cast<std::size_t>(i % 1000)], usd));
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_MoneyTexts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo
