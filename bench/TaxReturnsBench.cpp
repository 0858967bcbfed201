// Tax returns of large books: 10,000 or 100,000 posted entries over ten years (2015-2024), two
// tax accounts with monthly schedules (sales tax, withholding) and three codes, half the entries
// sales or purchases with a tax line, and a bank payment of the sales tax every month: the first
// five years recorded on stored filings, the last five left for the automatic matching. Every
// return of the books comes from one walk over the posted lines.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>

#include "TaxBenchBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/Ledger.h"
#include "core/tax/TaxActionGroups.h"
#include "core/tax/TaxLinesExport.h"
#include "core/tax/TaxPaymentCandidates.h"
#include "core/tax/TaxReturn.h"

namespace {

using namespace kelvo;
using namespace kelvo::bench::tax;

const Workspace& largeBooks(int entryCount = kLarge) {
    static const Workspace small = makeBooks(kSmall);
    static const Workspace large = makeBooks(kLarge);
    return entryCount == kSmall ? small : large;
}

const LocalDate kToday(2024, 12, 31);

// The books of `makeBooks` with one more payment of the sales tax for every 100 entries, none
// on a filing, spread over the ten years: each is matched to the oldest return with room.
const Workspace& booksWithManyPayments(int entryCount) {
    static std::map<int, Workspace> made;
    if (const auto found = made.find(entryCount); found != made.end()) return found->second;
    Workspace w = makeBooks(entryCount);
    const Account bank = w.accounts[0];
    const Account salesTaxAccount = w.accounts[1];
    const int payments = entryCount / 100;
    const LocalDate first(2015, 1, 21);
    for (int i = 0; i < payments; ++i) {
        JournalEntry payment =
            postedEntry("TX-" + std::to_string(i + 1), first.addingDays(i * 3600LL / payments), "Tax payment");
        payment.lines = {makeLine(salesTaxAccount, Decimal(40), Decimal()), makeLine(bank, Decimal(), Decimal(40))};
        w.entries.append(std::move(payment));
    }
    return made.emplace(entryCount, std::move(w)).first->second;
}

// All returns with one unlinked tax payment per 100 entries to match.
void BM_AllTaxReturnsWithManyPayments(benchmark::State& state) {
    const Workspace& books = booksWithManyPayments(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(taxReturns(books, kToday).size());
}
BENCHMARK(BM_AllTaxReturnsWithManyPayments)->Arg(kSmall)->Arg(kLarge)->Arg(400'000)->Unit(benchmark::kMillisecond);

// All returns of both tax accounts (120 months each), one walk over the lines.
void BM_AllTaxReturns(benchmark::State& state) {
    const Workspace& books = largeBooks(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::vector<TaxReturn> returns = taxReturns(books, kToday);
        benchmark::DoNotOptimize(returns.data());
        state.counters["returns"] = static_cast<double>(returns.size());
    }
}
BENCHMARK(BM_AllTaxReturns)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

// One return alone: the same single walk, for comparison with all of them.
void BM_OneTaxReturn(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const std::vector<TaxAccount> accounts = taxAccounts(books);
    const TaxPeriod period{LocalDate(2024, 10, 1), LocalDate(2024, 12, 31), std::nullopt};
    for (auto _ : state) {
        benchmark::DoNotOptimize(taxReturn(books, accounts[0].account, accounts[0].codes, period));
    }
}
BENCHMARK(BM_OneTaxReturn)->Unit(benchmark::kMillisecond);

// The check of one tax account, per return of a list the tax panel steps through: the index
// is built once for the books and the day, each check touches only its own account.
void BM_TaxAccountCheck(benchmark::State& state) {
    const Workspace& books = largeBooks(static_cast<int>(state.range(0)));
    const std::vector<TaxReturn> returns = taxReturns(books, kToday);
    const TaxAccountChecks checks(books, returns, kToday);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(checks.check(returns[i++ % returns.size()]));
}
BENCHMARK(BM_TaxAccountCheck)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

// Everything the taxes page shows: the returns with payments matched, the action groups, the
// summary figures and the history, from one computation of the returns.
void BM_TaxesPageFigures(benchmark::State& state) {
    const Workspace& books = largeBooks(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::vector<TaxReturn> returns = taxReturns(books, kToday);
        benchmark::DoNotOptimize(taxActionGroups(returns, kToday));
        benchmark::DoNotOptimize(taxSummaryFigures(returns, kToday, Decimal(100)));
        benchmark::DoNotOptimize(taxHistoryYears(returns, kToday, books.tax.fiscalYearStartMonth));
    }
}
BENCHMARK(BM_TaxesPageFigures)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

// Payment candidates of the latest quarter.
void BM_TaxPaymentCandidates(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const TaxReturn latest = taxReturns(books, kToday).front();
    for (auto _ : state) benchmark::DoNotOptimize(taxPaymentCandidates(books, latest));
}
BENCHMARK(BM_TaxPaymentCandidates)->Unit(benchmark::kMillisecond);

// The tax lines of a whole year as CSV.
void BM_TaxLinesOfAYear(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        benchmark::DoNotOptimize(taxLinesCSV(books, LocalDate(2024, 1, 1), LocalDate(2024, 12, 31)));
    }
}
BENCHMARK(BM_TaxLinesOfAYear)->Unit(benchmark::kMillisecond);

} // namespace
