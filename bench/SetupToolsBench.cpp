// The setup tools on large books of 100,000 posted entries: recording 1,000 journal entries and
// 500 bank transactions in one call, previewing a statement of 2,000 rows, and proposing a chart
// of 200 accounts. The bulk tools find repeats through indexes built once per call and number
// without rescanning the journal; every call copies the books copy-on-write.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchBooks.h"

#include "core/agent/AgentToolbox.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/Clock.h"

namespace {

using namespace kelvo;

using bench::named;

constexpr int entryCount = 100'000;
// Later than every date the inputs below carry, which end on 2026-02-28.
const LocalDate today(2026, 3, 1);

/// Books of 100,000 sales from 2020-01-01 into the bank account, built once.
const Workspace& books() {
    // Built on the first call. runTool fetches the books before its loop, so the build is not
    // timed.
    static const Workspace made = [] {
        Workspace result = emptyBooks("Bench", CurrencyCode::usd());
        const Account bank = named(result, "Bank account");
        const Account sales = named(result, "Sales");
        for (int i = 0; i < entryCount; ++i) {
            // The amount is in cents with exponent -2: sale 0 is 10.00, sale 996 is 19.96, and
            // sale 997 starts again at 10.00.
            result.entries.append(
                bench::makeSale(i, LocalDate(2020, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2), bank, sales));
        }
        return result;
    }();
    return made;
}

// Callers pass i % 59, so offsets run from 0 to 58, which is 2026-01-01 to 2026-02-28.
std::string dayText(int offset) { return LocalDate(2026, 1, 1).addingDays(offset).toString(); }

/// Runs `name` with `input` under allow on a fresh copy of the books per iteration.
void runTool(benchmark::State& state, const char* name, const JSONValue& input) {
    const Workspace& base = books();
    const FixedClock clock(794'059'200.0); // 2026-03-01
    for (auto _ : state) {
        // The copy is made with the timer stopped. It must be new for each iteration: on books
        // that already hold the records, the next run would meet its own input as repeats. Because
        // the copy shares its data until written to, the copying that the tool's first write
        // causes is still timed, as it would be in use.
        state.PauseTiming();
        Workspace working = base;
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            AgentToolbox::run(name, input, working, today, "Bench", AgentPermission::allow).changed);
    }
}

void BM_RecordJournalEntries1000(benchmark::State& state) {
    JSONValue::Array entries;
    for (int i = 0; i < 1000; ++i) {
        // Debit and credit take the same text, so each entry balances. Entry 95 is 15.25 on
        // 2026-02-06. Days repeat after 59 entries and amounts after 90, so a pair of day and
        // amount would first return after 5,310, well past the 1,000 made here.
        const std::string amount = std::to_string(10 + i % 90) + ".25";
        entries.push_back(JSONValue::makeObject(
            {{"date", JSONValue(dayText(i % 59))},
             {"memo", JSONValue("Payroll run " + std::to_string(i))},
             {"lines", JSONValue::makeArray(
                           {JSONValue::makeObject({{"account_code", "6000"}, {"debit", JSONValue(amount)}}),
                            JSONValue::makeObject({{"account_code", "1010"}, {"credit", JSONValue(amount)}})})}}));
    }
    // The input is built once, outside the timing, and read by every iteration.
    runTool(state, "record_journal_entries",
            JSONValue::makeObject({{"post", true}, {"entries", JSONValue(std::move(entries))}}));
}
BENCHMARK(BM_RecordJournalEntries1000)->Unit(benchmark::kMillisecond);

void BM_RecordTransactions500(benchmark::State& state) {
    JSONValue::Array transactions;
    for (int i = 0; i < 500; ++i) {
        transactions.push_back(JSONValue::makeObject({{"date", JSONValue(dayText(i % 59))},
                                                      {"memo", JSONValue("Supplies " + std::to_string(i))},
                                                      {"amount", JSONValue("-" + std::to_string(5 + i) + ".40")},
                                                      {"bank_account_code", "1010"},
                                                      {"account_code", "6000"}}));
    }
    runTool(state, "record_transactions",
            JSONValue::makeObject({{"post", true}, {"transactions", JSONValue(std::move(transactions))}}));
}
BENCHMARK(BM_RecordTransactions500)->Unit(benchmark::kMillisecond);

void BM_ImportStatementPreview2000(benchmark::State& state) {
    // The rows below must keep this column order. Their descriptions hold no comma, so they need
    // no quotes.
    std::string csv = "Date,Description,Amount\n";
    for (int i = 0; i < 2000; ++i) {
        // Amounts run from -3.15 to -202.15. Days repeat after 59 rows and amounts after 200, so
        // no day and amount come together twice in 2,000 rows.
        csv += dayText(i % 59) + ",Card payment " + std::to_string(i) + ",-" + std::to_string(3 + i % 200) + ".15\n";
    }
    runTool(state, "import_statement",
            JSONValue::makeObject({{"bank_account_code", "1010"}, {"csv", JSONValue(std::move(csv))}}));
}
BENCHMARK(BM_ImportStatementPreview2000)->Unit(benchmark::kMillisecond);

void BM_ProposeSetup200Accounts(benchmark::State& state) {
    JSONValue::Array accounts;
    for (int i = 0; i < 200; ++i) {
        // Codes run from 7000 to 7199 without a repeat and are sent as text, like the account
        // codes in the other inputs.
        accounts.push_back(JSONValue::makeObject({{"code", JSONValue(std::to_string(7000 + i))},
                                                  {"name", JSONValue("Cost centre " + std::to_string(i))},
                                                  {"type", "expense"},
                                                  {"group", "Cost centres"}}));
    }
    runTool(state, "propose_setup", JSONValue::makeObject({{"accounts", JSONValue(std::move(accounts))}}));
}
BENCHMARK(BM_ProposeSetup200Accounts)->Unit(benchmark::kMillisecond);

} // namespace
