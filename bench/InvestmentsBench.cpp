// The investments engine on large books: 100,000 entries, 500 holdings and 50,000 trades, one
// holding with 2,000 sales after its first purchase. Positions, the summary, a revaluation, a
// year's realized gains, the investments check each replay every holding once over its own
// trades (an index built once per call); changing the early purchase replays that holding once
// while booking its 2,000 sales again; trades recorded one by one, and a 2,000-row broker file
// imported, cost in proportion to their own holdings; ordinary entries pay nothing for the trades.
// The long holding on every day of a year is one walk over its trades.
#include <benchmark/benchmark.h>

#include <map>
#include <utility>

#include "BenchBooks.h"

#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/HoldingReplay.h"
#include "core/investments/Holdings.h"
#include "core/investments/Revaluation.h"
#include "core/investments/TradeRecording.h"
#include "core/reports/RealizedGainsReport.h"
#include "core/tradefiles/TradeImport.h"

namespace {

using namespace kelvo;

constexpr int holdingCount = 500;
constexpr int tradeCount = 50'000;
constexpr int longSales = 2'000;
const LocalDate start(2020, 1, 2);
const LocalDate yearEnd(2025, 12, 31);

const Account& named(const Workspace& books, std::string_view name) {
    for (const Account& account : books.accounts) {
        if (account.name == name) return account;
    }
    return books.accounts.front();
}

Decimal cents(std::int64_t n) { return Decimal::fromParts(false, static_cast<unsigned __int128>(n), -2); }

// A trade with a plain two-line entry between its holding's account and the bank; the entries'
// figures do not matter to the costs measured.
void addTrade(Workspace& books, const Holding& holding, const Account& bank, TradeKind kind, LocalDate date,
              std::int64_t quantity, std::int64_t priceCents) {
    InvestmentTrade trade;
    trade.id = Uuid::random();
    trade.holdingID = holding.id;
    trade.kind = kind;
    trade.date = date;
    trade.quantity = Decimal(quantity);
    trade.price = cents(priceCents);
    trade.cashAccountID = bank.id;
    trade.costMethod = CostMethod::average;
    const Decimal amount = cents(quantity * priceCents);
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = "INV-" + std::to_string(books.trades.size() + 1);
    entry.date = date;
    entry.memo = "Trade";
    entry.status = EntryStatus::posted;
    JournalLine holdingLine;
    holdingLine.id = Uuid::random();
    holdingLine.accountID = holding.accountID;
    holdingLine.currency = books.reporting;
    JournalLine bankLine = holdingLine;
    bankLine.id = Uuid::random();
    bankLine.accountID = bank.id;
    (kind == TradeKind::buy ? holdingLine.debit : holdingLine.credit) = amount;
    (kind == TradeKind::buy ? bankLine.credit : bankLine.debit) = amount;
    entry.lines = {holdingLine, bankLine};
    trade.entryID = entry.id;
    books.trades.append(trade);
    books.entries.append(entry);
}

const Workspace& largeBooks() {
    static const Workspace made = [] {
        Workspace books = emptyBooks("Bench", CurrencyCode::usd());
        const Account bank = named(books, "Bank account");
        const Account sales = named(books, "Sales");
        std::vector<Holding> holdings;
        for (int i = 0; i < holdingCount; ++i) {
            Holding holding;
            holding.id = Uuid::random();
            holding.name = "Holding " + std::to_string(i);
            holding.type = InvestmentType::stocks;
            holding.currency = books.reporting;
            holding.prices = {{LocalDate(2025, 12, 1), cents(1500 + i), std::nullopt}};
            save(books, holding);
            holdings.push_back(books.holdings.back());
        }
        // The long holding: one early purchase and 2,000 sales after it.
        addTrade(books, holdings[0], bank, TradeKind::buy, start, 1'000'000, 1000);
        for (int i = 0; i < longSales; ++i) {
            addTrade(books, holdings[0], bank, TradeKind::sell, start.addingDays(30 + i), 10, 1200);
        }
        // The others: purchases of 100 and sales of 50 in turn, spread over six years.
        const int rest = tradeCount - longSales - 1;
        for (int i = 0; i < rest; ++i) {
            const Holding& holding = holdings[1 + static_cast<std::size_t>(i % (holdingCount - 1))];
            const int round = i / (holdingCount - 1);
            const bool buy = round % 2 == 0;
            addTrade(books, holding, bank, buy ? TradeKind::buy : TradeKind::sell, start.addingDays(round * 22),
                     buy ? 100 : 50, 1000 + round);
        }
        for (int i = static_cast<int>(books.entries.size()); i < 100'000; ++i) {
            books.entries.append(bench::makeSale(i, LocalDate(2020, 1, 1), cents(1000 + i % 997), bank, sales));
        }
        return books;
    }();
    return made;
}

void BM_PositionsAndSummary(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        benchmark::DoNotOptimize(positions(books, yearEnd, std::nullopt, false).size());
        benchmark::DoNotOptimize(investmentSummary(books, yearEnd).value);
    }
}
BENCHMARK(BM_PositionsAndSummary)->Unit(benchmark::kMillisecond);

// The long holding on every day of a year, as a chart of its value against its cost asks: one
// walk over its 2,001 trades for all 365 days, not one replay per day.
void BM_LongHoldingOnEveryDayOfAYear(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const Holding& longHolding = books.holdings.front();
    const HoldingHistory history = holdingHistory(books, longHolding.id);
    const ReplayTerms terms = ReplayTerms::of(books, longHolding);
    std::vector<LocalDate> days;
    for (LocalDate day(2025, 1, 1); day <= yearEnd; day = day.addingDays(1)) days.push_back(day);
    for (auto _ : state) benchmark::DoNotOptimize(replayThrough(terms, history, days).back().quantity);
}
BENCHMARK(BM_LongHoldingOnEveryDayOfAYear)->Unit(benchmark::kMillisecond);

void BM_Revaluation(benchmark::State& state) {
    const Workspace& base = largeBooks();
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base;
        state.ResumeTiming();
        benchmark::DoNotOptimize(revalueHoldings(copy, yearEnd, EntrySource::manual()));
    }
}
BENCHMARK(BM_Revaluation)->Unit(benchmark::kMillisecond);

void BM_RealizedGainsReportOfAYear(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            realizedGainsReport(books, LocalDate(2024, 1, 1), LocalDate(2024, 12, 31)).rows.size());
    }
}
BENCHMARK(BM_RealizedGainsReportOfAYear)->Unit(benchmark::kMillisecond);

void BM_InvestmentCheck(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) benchmark::DoNotOptimize(investmentCheck(books, yearEnd));
}
BENCHMARK(BM_InvestmentCheck)->Unit(benchmark::kMillisecond);

void BM_EarlyTradeChangedUnderLaterSales(benchmark::State& state) {
    const Workspace& base = largeBooks();
    InvestmentTrade changed;
    for (const InvestmentTrade& trade : base.trades) {
        if (trade.holdingID == base.holdings[0].id && trade.kind == TradeKind::buy) changed = trade;
    }
    changed.price = cents(1100);
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base;
        state.ResumeTiming();
        benchmark::DoNotOptimize(record(copy, changed, EntrySource::manual()));
    }
    state.counters["salesPostedAgain"] = longSales;
}
BENCHMARK(BM_EarlyTradeChangedUnderLaterSales)->Unit(benchmark::kMillisecond);

void BM_TwoThousandTradesRecorded(benchmark::State& state) {
    const Workspace& base = largeBooks();
    const Account& bank = named(base, "Bank account");
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base;
        state.ResumeTiming();
        for (int i = 0; i < 2'000; ++i) {
            InvestmentTrade trade;
            trade.id = Uuid::random();
            trade.holdingID = base.holdings[static_cast<std::size_t>(1 + i % (holdingCount - 1))].id;
            trade.kind = TradeKind::buy;
            trade.date = yearEnd;
            trade.quantity = Decimal(5);
            trade.price = cents(1234);
            trade.cashAccountID = bank.id;
            benchmark::DoNotOptimize(record(copy, trade, EntrySource::imported("trades.csv")));
        }
    }
    state.SetItemsProcessed(state.iterations() * 2'000);
}
BENCHMARK(BM_TwoThousandTradesRecorded)->Unit(benchmark::kMillisecond);

// A broker file of 2,000 rows, half for holdings the books have and half for 20 new ones:
// planned, then imported in one change.
void BM_TwoThousandRowTradeImport(benchmark::State& state) {
    const Workspace& base = largeBooks();
    const TradeImportOptions options{"Broker", named(base, "Bank account").id, InvestmentType::stocks};
    std::vector<TradeRow> rows;
    for (int i = 0; i < 2'000; ++i) {
        TradeRow row;
        row.row = i + 2;
        row.date = yearEnd.addingDays(i % 30); // after the trades in the books, as a new statement is
        row.kind = TradeKind::buy;
        if (i % 2 == 0) {
            row.name = base.holdings[static_cast<std::size_t>(1 + i % (holdingCount - 1))].name;
        } else {
            row.symbol = "NEW" + std::to_string(i % 20);
        }
        row.quantity = Decimal(7 + i % 5);
        row.price = cents(1234);
        rows.push_back(std::move(row));
    }
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base;
        state.ResumeTiming();
        const std::vector<TradeImportItem> plan = planTradeImport(copy, rows, options);
        benchmark::DoNotOptimize(importTrades(copy, plan, options, EntrySource::imported("trades.csv")));
    }
    state.SetItemsProcessed(state.iterations() * 2'000);
}
BENCHMARK(BM_TwoThousandRowTradeImport)->Unit(benchmark::kMillisecond);

void BM_OrdinaryEntriesRecorded(benchmark::State& state) {
    const Workspace& base = largeBooks();
    const Account& bank = named(base, "Bank account");
    const Account& sales = named(base, "Sales");
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base;
        state.ResumeTiming();
        for (int i = 0; i < 10'000; ++i) {
            record(copy, bench::makeSale(100'000 + i, LocalDate(2026, 1, 1), cents(100 + i), bank, sales));
        }
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_OrdinaryEntriesRecorded)->Unit(benchmark::kMillisecond);

// Books of `entries` ordinary entries and one holding traded through the engine: a purchase
// of 1,000,000 units and `sales` later sales of 10 units, one a day.
struct TradedBooks {
    Workspace books;
    Holding holding;
    InvestmentTrade purchase;
};

const TradedBooks& tradedBooks(int entries, int sales) {
    static std::map<std::pair<int, int>, TradedBooks> made;
    if (const auto found = made.find({entries, sales}); found != made.end()) return found->second;
    TradedBooks t;
    t.books = emptyBooks("Bench", CurrencyCode::usd());
    const Account bank = named(t.books, "Bank account");
    const Account income = named(t.books, "Sales");
    for (int i = 0; i < entries; ++i) {
        t.books.entries.append(bench::makeSale(i, LocalDate(2015, 1, 1), cents(1000 + i % 997), bank, income));
    }
    t.holding.id = Uuid::random();
    t.holding.name = "Traded";
    t.holding.type = InvestmentType::stocks;
    t.holding.currency = t.books.reporting;
    save(t.books, t.holding);
    t.holding = t.books.holdings.back();
    const auto trade = [&](TradeKind kind, LocalDate date, std::int64_t quantity) {
        InvestmentTrade made;
        made.id = Uuid::random();
        made.holdingID = t.holding.id;
        made.kind = kind;
        made.date = date;
        made.quantity = Decimal(quantity);
        made.price = cents(1000);
        made.cashAccountID = bank.id;
        made.costMethod = CostMethod::average;
        (void)record(t.books, made, EntrySource::manual());
        return made;
    };
    t.purchase = trade(TradeKind::buy, start, 1'000'000);
    for (int i = 0; i < sales; ++i) trade(TradeKind::sell, start.addingDays(1 + i), 10);
    return made.emplace(std::make_pair(entries, sales), std::move(t)).first->second;
}

// An early purchase recorded again under 10 later sales: they are booked again, their entries
// found through the journal's index rather than by a walk of the journal.
void BM_PurchaseRecordedAgainUnderTenSales(benchmark::State& state) {
    const TradedBooks& base = tradedBooks(static_cast<int>(state.range(0)), 10);
    InvestmentTrade changed = base.purchase;
    changed.price = cents(1100);
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base.books;
        state.ResumeTiming();
        benchmark::DoNotOptimize(record(copy, changed, EntrySource::manual()));
    }
}
BENCHMARK(BM_PurchaseRecordedAgainUnderTenSales)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A broker file of 500 sales of one day, planned and imported in one change.
void BM_FiveHundredSameDaySalesImported(benchmark::State& state) {
    const TradedBooks& base = tradedBooks(static_cast<int>(state.range(0)), 0);
    const TradeImportOptions options{"Broker", named(base.books, "Bank account").id, InvestmentType::stocks};
    std::vector<TradeRow> rows;
    for (int i = 0; i < 500; ++i) {
        TradeRow row;
        row.row = i + 2;
        row.date = yearEnd;
        row.kind = TradeKind::sell;
        row.name = base.holding.name;
        row.quantity = Decimal(1 + i % 7);
        row.price = cents(1234);
        rows.push_back(std::move(row));
    }
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base.books;
        state.ResumeTiming();
        const std::vector<TradeImportItem> plan = planTradeImport(copy, rows, options);
        benchmark::DoNotOptimize(importTrades(copy, plan, options, EntrySource::imported("trades.csv")));
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_FiveHundredSameDaySalesImported)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The plan of a file of 2,000 sales of a holding with 2,000 trades: what each row may sell is
// read from one replay of the holding.
void BM_PlanOfTwoThousandSales(benchmark::State& state) {
    const TradedBooks& base = tradedBooks(static_cast<int>(state.range(0)), 2'000);
    const TradeImportOptions options{"Broker", named(base.books, "Bank account").id, InvestmentType::stocks};
    std::vector<TradeRow> rows;
    for (int i = 0; i < 2'000; ++i) {
        TradeRow row;
        row.row = i + 2;
        row.date = start.addingDays(1 + i);
        row.kind = TradeKind::sell;
        row.name = base.holding.name;
        row.quantity = Decimal(3);
        row.price = cents(1234);
        rows.push_back(std::move(row));
    }
    for (auto _ : state) benchmark::DoNotOptimize(planTradeImport(base.books, rows, options).size());
    state.SetItemsProcessed(state.iterations() * 2'000);
}
BENCHMARK(BM_PlanOfTwoThousandSales)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
