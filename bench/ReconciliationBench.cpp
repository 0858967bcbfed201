// A reconciliation of a bank account with 50,000 lines among 100,000 posted entries: the working
// figures every redraw of the reconciliation screen computes, and the suggestions that explain
// a difference. Half the bank's lines are ticked in finished statements, a quarter in the
// statement in progress.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "BenchBooks.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/books/WorkspaceCore.h"

namespace {

using namespace kelvo;

constexpr int kEntries = 100'000;

struct ReconciliationBooks {
    Workspace books;
    Reconciliation open;
};

const ReconciliationBooks& largeBooks() {
    static const ReconciliationBooks result = [] {
        ReconciliationBooks r;
        Workspace& w = r.books;
        w.id = Uuid::random();
        w.name = "Large reconciliation books";
        w.reporting = CurrencyCode::usd();
        Account bank;
        bank.id = Uuid::random();
        bank.code = "1000";
        bank.name = "Bank";
        bank.type = AccountType::asset;
        bank.isBank = true;
        Account sales;
        sales.id = Uuid::random();
        sales.code = "4000";
        sales.name = "Sales";
        sales.type = AccountType::income;
        Account rent;
        rent.id = Uuid::random();
        rent.code = "6000";
        rent.name = "Rent";
        rent.type = AccountType::expense;
        w.accounts = {bank, sales, rent};

        std::mt19937 random(7);
        std::uniform_int_distribution<int> cents(1, 1'000'000);
        const LocalDate start(2020, 1, 1);
        Reconciliation finished;
        finished.id = Uuid::random();
        finished.accountID = bank.id;
        finished.currency = CurrencyCode::usd();
        finished.statementDate = LocalDate(2022, 12, 31);
        finished.completedOn = LocalDate(2023, 1, 5);
        r.open = finished;
        r.open.id = Uuid::random();
        r.open.statementDate = LocalDate(2024, 12, 31);
        r.open.completedOn.reset();
        for (int i = 0; i < kEntries; ++i) {
            const Decimal amount = Decimal::fromParts(false, static_cast<unsigned>(cents(random)), -2);
            // Every other entry touches the bank: 50,000 bank lines.
            const Account& debit = i % 2 == 0 ? bank : rent;
            JournalEntry entry = bench::makeSale(i, start, amount, debit, sales);
            if (i % 2 == 0) {
                if (i % 4 == 0) {
                    finished.clearedLineIDs.insert(entry.lines[0].id);
                } else if (i % 8 == 2) {
                    r.open.clearedLineIDs.insert(entry.lines[0].id);
                }
            }
            w.entries.append(std::move(entry));
        }
        finished.statementBalance = Decimal(1);
        r.open.statementBalance = Decimal(2);
        w.reconciliations = {finished, r.open};
        return r;
    }();
    return result;
}

// The working figures of the statement in progress: one pass over the entries, a sort of the
// kept ones and one hashed look-up per line.
void BM_ReconciliationStatus(benchmark::State& state) {
    const ReconciliationBooks& r = largeBooks();
    for (auto _ : state) {
        const ReconciliationStatus status = reconciliationStatus(r.books, r.open);
        benchmark::DoNotOptimize(status.difference());
        state.counters["items"] = static_cast<double>(status.items.size());
    }
}
BENCHMARK(BM_ReconciliationStatus)->Unit(benchmark::kMillisecond);

// The suggestions for the difference of that status.
void BM_ReconciliationMatches(benchmark::State& state) {
    const ReconciliationBooks& r = largeBooks();
    const ReconciliationStatus status = reconciliationStatus(r.books, r.open);
    for (auto _ : state) benchmark::DoNotOptimize(reconciliationMatches(status));
}
BENCHMARK(BM_ReconciliationMatches)->Unit(benchmark::kMillisecond);

} // namespace
