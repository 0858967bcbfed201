// The agents' daily work tools on large books: the activity list filtered to what the user has
// not reviewed over the longest history the books keep (3,000 change sets), a bank
// reconciliation against a 1,000-line statement on books of 100,000 entries on the bank account,
// and the preview of a 1,000-row broker file on books of 100,000 entries that hold 100 holdings
// with 5,000 trades. Each must cost one pass over what it reads, not a pass per row.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchBooks.h"

#include "core/agent/AgentToolbox.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/Holdings.h"
#include "core/platform/Clock.h"
#include "core/records/ChangeSet.h"
#include "core/records/InvestmentTrade.h"
#include "core/worktools/WorkToolFamily.h"

namespace {

using namespace kelvo;

const LocalDate today(2026, 3, 10);

/// Books with 3,000 change sets by the user and three agents, a third of the agents' reviewed.
const Workspace& historyBooks() {
    static const Workspace made = [] {
        Workspace books = emptyBooks("Bench", CurrencyCode::usd());
        const char* agents[] = {"Claude Code", "Codex", "Helper"};
        for (int i = 0; i < 3000; ++i) {
            const bool byAgent = i % 4 != 0;
            ChangeAuthor author = byAgent ? ChangeAuthor::agent(agents[i % 3], "mcp") : ChangeAuthor::user();
            ChangeSummary summary{ChangeSummary::Action::added, "JE-" + std::to_string(i), 1, "entries"};
            const std::optional<bool> reviewed = byAgent ? std::optional(i % 3 == 0) : std::nullopt;
            books.history.append(
                ChangeSet::make(Uuid::random(), 60.0 * i, std::move(author), std::move(summary), {}, reviewed));
        }
        return books;
    }();
    return made;
}

void BM_ListActivityUnreviewed(benchmark::State& state) {
    Workspace books = historyBooks();
    const JSONValue input = JSONValue::parse(R"({"unreviewed":true,"agent":"codex","limit":100})");
    const ToolFamily family = workToolFamily();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            family.run(ToolCall{"list_activity", input, books, today, "Codex", AgentPermission::ask}));
    }
}
BENCHMARK(BM_ListActivityUnreviewed)->Unit(benchmark::kMicrosecond);

/// 100,000 posted sales into the bank, one a day of 2020 onwards, of varied amounts.
const Workspace& bankBooks() {
    static const Workspace made = [] {
        const FixedClock clock(788'011'200.0);
        Workspace books = emptyBooks("Bench", CurrencyCode::usd());
        const Account bank = bench::named(books, "Bank account");
        const Account sales = bench::named(books, "Sales");
        for (int i = 0; i < 100'000; ++i) {
            books.entries.append(
                bench::makeSale(i, LocalDate(2020, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2), bank, sales));
        }
        return books;
    }();
    return made;
}

/// A statement of the last 1,000 sales, each a day after its entry.
std::string statement(const Workspace& books) {
    std::string text = "Date,Description,Amount\n";
    for (std::size_t at = books.entries.size() - 1000; at < books.entries.size(); ++at) {
        const JournalEntry& entry = books.entries[at];
        text += entry.date.addingDays(1).toString() + ",Sale " + entry.number + "," + entry.lines[0].debit.toString() +
                "\n";
    }
    return text;
}

void BM_ReconcileThousandLineStatement(benchmark::State& state) {
    const Workspace& books = bankBooks();
    const JSONValue input = JSONValue::makeObject(
        {{"bank_account_code", "1010"}, {"statement_balance", "0"}, {"csv", JSONValue(statement(books))}});
    for (auto _ : state) {
        Workspace working = books;
        benchmark::DoNotOptimize(
            AgentToolbox::run("reconcile_account", input, working, today, "Codex", AgentPermission::allow));
    }
}
BENCHMARK(BM_ReconcileThousandLineStatement)->Unit(benchmark::kMillisecond);

constexpr int tradedHoldings = 100;
constexpr int buysPerHolding = 50;
const LocalDate firstTrade(2024, 1, 2);

/// 100,000 entries: 100 holdings ("Holding 0" to "Holding 99", symbols H0 to H99) each bought
/// 10 at 10.00 on 50 days from 2024-01-02, each buy with its entry, and sales for the rest.
const Workspace& investedBooks() {
    static const Workspace made = [] {
        Workspace books = emptyBooks("Bench", CurrencyCode::usd());
        const Account bank = bench::named(books, "Bank account");
        const Account sales = bench::named(books, "Sales");
        std::vector<Account> holdingAccounts;
        for (int h = 0; h < tradedHoldings; ++h) {
            Holding holding;
            holding.id = Uuid::random();
            holding.name = "Holding " + std::to_string(h);
            holding.symbol = "H" + std::to_string(h);
            holding.type = InvestmentType::stocks;
            holding.currency = books.reporting;
            save(books, holding);
            const Uuid accountID = books.holdings.back().accountID;
            for (const Account& account : books.accounts) {
                if (account.id == accountID) holdingAccounts.push_back(account);
            }
        }
        for (int i = 0; i < tradedHoldings * buysPerHolding; ++i) {
            const auto h = static_cast<std::size_t>(i % tradedHoldings);
            InvestmentTrade trade;
            trade.id = Uuid::random();
            trade.holdingID = books.holdings[h].id;
            trade.kind = TradeKind::buy;
            trade.date = firstTrade.addingDays(i / tradedHoldings);
            trade.quantity = Decimal(10);
            trade.price = Decimal(10);
            trade.cashAccountID = bank.id;
            JournalEntry entry = bench::makeSale(static_cast<int>(books.entries.size()), firstTrade, Decimal(100),
                                                 holdingAccounts[h], bank);
            entry.date = trade.date;
            trade.entryID = entry.id;
            books.trades.append(trade);
            books.entries.append(std::move(entry));
        }
        for (auto i = static_cast<int>(books.entries.size()); i < 100'000; ++i) {
            books.entries.append(
                bench::makeSale(i, LocalDate(2020, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2), bank, sales));
        }
        return books;
    }();
    return made;
}

/// A broker file of 1,000 rows spread over the holdings: a quarter already in the books, a
/// quarter of new buys, a quarter of sales and a quarter for 20 holdings the books lack.
std::string tradeFile() {
    std::string text = "Date,Symbol,Name,Action,Quantity,Price,Fees,Currency\n";
    for (int i = 0; i < 1000; ++i) {
        const std::string holding = std::to_string(i % tradedHoldings);
        switch (i % 4) {
        case 0:
            text += firstTrade.addingDays(i / tradedHoldings).toString() + ",H" + holding + ",Holding " + holding +
                    ",Buy,10,10,0,USD\n";
            break;
        case 1:
            text += LocalDate(2026, 1, 5).addingDays(i % 30).toString() + ",H" + holding + ",Holding " + holding +
                    ",Buy,3,12,1,USD\n";
            break;
        case 2: text += "2026-02-10,H" + holding + ",Holding " + holding + ",Sell,2,13,1,USD\n"; break;
        default:
            text += "2026-02-20,NEW" + std::to_string(i % 20) + ",New " + std::to_string(i % 20) + ",Buy,1,5,0,USD\n";
        }
    }
    return text;
}

void BM_ImportTradesPreviewThousandRows(benchmark::State& state) {
    const Workspace& books = investedBooks();
    const JSONValue input = JSONValue::makeObject({{"cash_account_code", "1010"}, {"csv", JSONValue(tradeFile())}});
    for (auto _ : state) {
        Workspace working = books;
        benchmark::DoNotOptimize(
            AgentToolbox::run("import_trades", input, working, today, "Codex", AgentPermission::ask));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    Workspace working = books;
    const ToolOutcome preview =
        AgentToolbox::run("import_trades", input, working, today, "Codex", AgentPermission::ask);
    state.counters["ready"] = static_cast<double>(preview.result["ready"]->integer().value_or(0));
}
BENCHMARK(BM_ImportTradesPreviewThousandRows)->Unit(benchmark::kMillisecond);

} // namespace
