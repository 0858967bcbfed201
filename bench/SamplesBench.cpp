// The sample books: building the demo books and the stress books (about 3,100 entries, 34
// documents), both through the books' own operations, then loading, saving and reporting on
// the stress books.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "core/books/WorkspaceFile.h"
#include "core/reports/BalanceSheetReport.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/samples/SampleData.h"

namespace {

using namespace kelvo;

// Builds new books on every call and drops the log on return. Callers that don't want to time the
// build call it before their loop.
Workspace stressBooks() {
    auto log = SampleData::stressLog();
    return SampleData::stress(log);
}

void BM_BuildDemoBooks(benchmark::State& state) {
    for (auto _ : state) {
        // A new log for each iteration, so no build sees what an earlier one logged. Its creation
        // is part of the measured time.
        SampleLog log("Demo sample: ");
        auto books = SampleData::demo(log);
        benchmark::DoNotOptimize(books);
    }
}
BENCHMARK(BM_BuildDemoBooks)->Unit(benchmark::kMillisecond);

void BM_BuildStressBooks(benchmark::State& state) {
    for (auto _ : state) {
        auto books = stressBooks();
        benchmark::DoNotOptimize(books);
    }
}
BENCHMARK(BM_BuildStressBooks)->Unit(benchmark::kMillisecond);

std::filesystem::path benchFile() {
    // The process id keeps two runs at the same time off each other's file. Within one process the
    // path stays the same, which the load benchmark relies on when it calls this three times.
    return std::filesystem::temp_directory_path() / ("kelvo-samples-bench-" + std::to_string(::getpid()) + ".kelvo");
}

void BM_SaveStressBooks(benchmark::State& state) {
    const Workspace books = stressBooks();
    WorkspaceFile file(benchFile());
    for (auto _ : state) {
        // From the second iteration on, the file already exists, so this measures replacing it.
        file.save(books, WorkspaceFile::SaveMode::overwrite);
    }
    std::filesystem::remove(file.path());
}
BENCHMARK(BM_SaveStressBooks)->Unit(benchmark::kMillisecond);

void BM_LoadStressBooks(benchmark::State& state) {
    WorkspaceFile(benchFile()).save(stressBooks(), WorkspaceFile::SaveMode::overwrite);
    for (auto _ : state) {
        // A new file object per iteration, so each load starts without anything an earlier object
        // may hold.
        WorkspaceFile file(benchFile());
        auto books = file.load();
        benchmark::DoNotOptimize(books);
    }
    std::filesystem::remove(benchFile());
}
BENCHMARK(BM_LoadStressBooks)->Unit(benchmark::kMillisecond);

void BM_ReportOnStressBooks(benchmark::State& state) {
    const Workspace books = stressBooks();
    std::vector<ReportColumn> months;
    for (int month = 0; month < 24; ++month) {
        // Counted from January 2025 rather than from the previous month: month 13 runs from
        // 2026-02-01 to 2026-02-28.
        const LocalDate start = LocalDate(2025, 1, 1).addingMonths(month);
        months.push_back(ReportColumn{ReportColumnKind::period, "", start, start.endOfMonth(), true, false});
    }
    // A position has a date but no start, hence the empty start.
    const std::vector<ReportColumn> yearEnd{
        ReportColumn{ReportColumnKind::asOf, "", std::nullopt, SampleData::demoToday(), true, false}};
    for (auto _ : state) {
        // Both reports run in one iteration, so the figure is their sum.
        auto profit = profitAndLossReport(books, months, false);
        auto position = balanceSheetReport(books, yearEnd, false);
        benchmark::DoNotOptimize(profit);
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_ReportOnStressBooks)->Unit(benchmark::kMillisecond);

} // namespace
