// Reading and writing the dates of a large books file: every entry, line and rate carries one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/dates/LocalDate.h"

namespace {

// Times parsing, writing and month arithmetic on calendar dates. The first two work on the same
// run of consecutive days, which this function supplies as text: 3,653 of them, from 2015 through
// 2024 with three leap days, as the end date is excluded.
std::vector<std::string> sampleTexts() {
    std::vector<std::string> texts;
    for (kelvo::LocalDate d(2015, 1, 1); d < kelvo::LocalDate(2025, 1, 1); d = d.addingDays(1)) {
        texts.push_back(d.toString());
    }
    return texts;
}

void BM_ParseDates(benchmark::State& state) {
    const std::vector<std::string> texts = sampleTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(kelvo::LocalDate::parse(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ParseDates);

void BM_WriteDates(benchmark::State& state) {
    std::vector<kelvo::LocalDate> dates;
    for (const std::string& text : sampleTexts()) dates.push_back(kelvo::LocalDate::fromISO(text));
    std::string out;
    for (auto _ : state) {
        // Clearing keeps the string's capacity in practice, so after the first pass the loop times
        // the writing of digits rather than allocation.
        out.clear();
        for (const kelvo::LocalDate d : dates) d.appendTo(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_WriteDates);

void BM_AddMonths(benchmark::State& state) {
    // Many target months have no 31st, so the run includes results that cannot keep the day.
    const kelvo::LocalDate start(2024, 1, 31);
    for (auto _ : state) {
        // Covers 1,200 offsets, from January 1974 to December 2073; the item count below must
        // match this range.
        for (int n = -600; n < 600; ++n) benchmark::DoNotOptimize(start.addingMonths(n));
    }
    state.SetItemsProcessed(state.iterations() * 1200);
}
BENCHMARK(BM_AddMonths);

} // namespace
