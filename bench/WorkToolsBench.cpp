// The agents' daily work tools on large books: the activity list filtered to what the user has
// not reviewed over the longest history the books keep (3,000 change sets), and a bank
// reconciliation against a 1,000-line statement on books of 100,000 entries on the bank account.
// Both must cost one pass over what they read, not a pass per row.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchBooks.h"

#include "core/agent/AgentToolbox.h"
#include "core/books/StarterBooks.h"
#include "core/books/Workspace.h"
#include "core/platform/Clock.h"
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

} // namespace
