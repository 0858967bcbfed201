// Recurring items on large books: 300 items, sixty of each frequency, left unrun for two years
// in books of 100,000 entries. One making of due runs records tens of thousands of entries and
// must stay linear (numbers and recent amounts from running values, never a rescan per run);
// the screens' per-item questions (state, due runs, records, draft count, next runs) for every
// item together cost about one pass over the entries, through an index built once.
#include <benchmark/benchmark.h>

#include <map>

#include "BenchBooks.h"

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/platform/Clock.h"
#include "core/recurring/DueRecurring.h"
#include "core/recurring/RecurringRuns.h"

namespace {

using namespace kelvo;

constexpr double today = 788'011'200.0; // 2025-12-21 00:00 UTC
const LocalDate todayDate(2025, 12, 21);

const Account& named(const Workspace& books, std::string_view name) {
    for (const Account& account : books.accounts) {
        if (account.name == name) return account;
    }
    return books.accounts.front();
}

Frequency frequencyOf(int i) {
    switch (i % 5) {
    case 0: return frequency::Weekly{1 + i % 7};
    case 1: return frequency::Monthly{1 + i % 31};
    case 2: return frequency::Quarterly{1 + i % 12, 1 + i % 31};
    case 3: return frequency::Yearly{1 + i % 12, 1 + i % 31};
    default: return frequency::Daily{};
    }
}

// Books of `entries` sales and 300 recurring items starting two years before today, a tenth of
// them with an amount that varies, every third one posting directly.
const Workspace& unrunBooks(int entries) {
    static std::map<int, Workspace> made;
    if (auto found = made.find(entries); found != made.end()) return found->second;
    const FixedClock clock(today);
    Workspace books = emptyBooks("Bench", CurrencyCode::usd());
    const Account bank = named(books, "Bank account");
    const Account sales = named(books, "Sales");
    for (int i = 0; i < entries; ++i) {
        books.entries.append(
            bench::makeSale(i, LocalDate(2020, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2), bank, sales));
    }
    for (int i = 0; i < 300; ++i) {
        RecurringItem item;
        item.id = Uuid::random();
        item.name = "Item " + std::to_string(i);
        item.frequency = frequencyOf(i);
        item.shift = static_cast<ShiftRule>(i % 3);
        item.start = todayDate.addingMonths(-24);
        item.amount = Money(Decimal::fromParts(false, 5000 + i, -2), CurrencyCode::usd());
        item.rate = Decimal(1);
        item.debitAccountID = named(books, "Software").id;
        item.creditAccountID = bank.id;
        item.dueAction = i % 3 == 0 ? DueAction::record : DueAction::createDraft;
        if (i % 10 == 4) item.amountVaries = true;
        save(books, std::move(item));
    }
    return made.emplace(entries, std::move(books)).first->second;
}

const Workspace& runBooks(int entries) {
    static std::map<int, Workspace> made;
    if (auto found = made.find(entries); found != made.end()) return found->second;
    const FixedClock clock(today);
    Workspace books = unrunBooks(entries);
    (void)runDueRecurring(books, todayDate, {});
    return made.emplace(entries, std::move(books)).first->second;
}

void BM_RunDueRecurring(benchmark::State& state) {
    const Workspace& base = unrunBooks(static_cast<int>(state.range(0)));
    const FixedClock clock(today);
    std::size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base;
        state.ResumeTiming();
        made = runDueRecurring(copy, todayDate, {}).entries.size();
        benchmark::DoNotOptimize(made);
    }
    state.counters["entriesMade"] = static_cast<double>(made);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(made));
}
BENCHMARK(BM_RunDueRecurring)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_RecurringScreenQueries(benchmark::State& state) {
    const Workspace& books = runBooks(static_cast<int>(state.range(0)));
    const LocalDate day = todayDate.addingDays(20);
    for (auto _ : state) {
        const RecurringMadeIndex index(books);
        std::int64_t total = 0;
        for (const RecurringItem& item : books.recurring) {
            total += static_cast<std::int64_t>(recurringState(books, item, day));
            total += static_cast<std::int64_t>(dueRuns(books, item, day).size());
            total += static_cast<std::int64_t>(recurringRecords(books, index, item).size());
            total += recurringDraftCount(books, index, item);
            total += static_cast<std::int64_t>(nextRuns(item, day, 5, false).size());
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RecurringScreenQueries)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
