// The agent tools on large books: 100,000 journal entries and 5,000 issued invoices, against
// books a tenth that size. The reading tools take every balance from the posted lines kept by
// date per state of the journal; a gated post of one draft copies the books copy-on-write (twice under ask, for the dry
// run) and must not cost a walk of the journal per call, nor must a draft posted by the number
// it was just given.
#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "BenchBooks.h"

#include "core/agent/AgentToolbox.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentIssuing.h"
#include "core/ledger/JournalIndex.h"
#include "core/platform/Clock.h"
#include "core/records/Budget.h"
#include "core/records/Goal.h"
#include "core/records/RecurringItem.h"

namespace {

using namespace kelvo;

using bench::named;

/// Books of `entries` sales, `entries / 20` issued invoices and one draft "JE-DRAFT", built once.
const Workspace& books(int entries) {
    static std::map<int, Workspace> made;
    if (auto found = made.find(entries); found != made.end()) return found->second;
    const FixedClock clock(788'011'200.0); // 2025-12-21
    Workspace result = emptyBooks("Bench", CurrencyCode::usd());
    const Account bank = named(result, "Bank account");
    const Account sales = named(result, "Sales");
    for (int i = 0; i < entries; ++i) {
        result.entries.append(
            bench::makeSale(i, LocalDate(2020, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2), bank, sales));
    }
    for (int i = 0; i < entries / 20; ++i) {
        BusinessDocument document;
        document.id = Uuid::random();
        document.kind = DocumentKind::invoice;
        document.issueDate = LocalDate(2025, 1, 1).addingDays(i % 365);
        document.dueDate = document.issueDate.addingDays(30);
        document.currency = CurrencyCode::usd();
        document.rate = Decimal(1);
        DocumentLine line;
        line.id = Uuid::random();
        line.description = "Work";
        line.quantity = Decimal(1);
        line.unitPrice = Decimal::fromParts(false, static_cast<unsigned>(1200 + i % 977), 0);
        line.accountID = sales.id;
        document.lines.push_back(line);
        saveDocument(result, document);
        issue(result, document.id);
    }
    // A monthly rent and a tax filed monthly, so the upcoming list has runs and deadlines too.
    RecurringItem rent;
    rent.id = Uuid::random();
    rent.name = "Rent";
    rent.start = LocalDate(2024, 1, 1);
    rent.amount = Money(Decimal(900), CurrencyCode::usd());
    rent.rate = Decimal(1);
    rent.debitAccountID = named(result, "Rent & Office").id;
    rent.creditAccountID = bank.id;
    result.recurring.append(rent);
    TaxCode tax;
    tax.id = Uuid::random();
    tax.code = "VAT";
    tax.name = "Sales tax";
    tax.rate = Decimal::fromParts(false, 2, -1);
    tax.payableAccountID = named(result, "Sales Tax Payable").id;
    tax.filing = FilingSchedule{FilingSchedule::Every::monthly, 20, 1};
    result.taxCodes.append(tax);
    // A goal and a budget, so the goals tool judges something.
    Goal cushion;
    cushion.id = Uuid::random();
    cushion.name = "Cash cushion";
    cushion.kind = Goal::Kind::guardrail;
    cushion.target = Decimal(10'000);
    cushion.startDate = LocalDate(2025, 1, 1);
    result.goals.append(cushion);
    result.budgets.append(Budget{Uuid::random(), named(result, "Rent & Office").id, Decimal(1'000)});
    JournalEntry draft = bench::makeSale(entries, LocalDate(2025, 12, 1), Decimal(50), bank, sales);
    draft.number = "JE-DRAFT";
    draft.status = EntryStatus::draft;
    result.entries.append(draft);
    return made.emplace(entries, std::move(result)).first->second;
}

const LocalDate today(2025, 12, 21);

void readingTool(benchmark::State& state, const char* name, const JSONValue& input) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    Workspace working = base;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            AgentToolbox::run(name, input, working, today, "Bench", AgentPermission::allow).result.kind());
    }
}

// The same question on a state of the books no reader has asked about: one entry added
// before each call, as the first question after an edit finds the books. What a reader keeps
// per state of the journal is derived here from the state before, asked last; what it keeps
// per state of other lists is found as it was; `readingTool` shows the questions after it.
void readingToolAfterAnEdit(benchmark::State& state, const char* name, const JSONValue& input) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Workspace working = base;
        JournalEntry added = base.entries.back();
        added.id = Uuid::random();
        // As the program's edits append: the journal's look-ups carried over to the new state.
        JournalIndex::append(working.entries, std::move(added));
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            AgentToolbox::run(name, input, working, today, "Bench", AgentPermission::allow).result.kind());
    }
}

void BM_ListAccounts(benchmark::State& state) { readingTool(state, "list_accounts", JSONValue::makeObject({})); }
BENCHMARK(BM_ListAccounts)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ListAccountsAfterAnEdit(benchmark::State& state) {
    readingToolAfterAnEdit(state, "list_accounts", JSONValue::makeObject({}));
}
BENCHMARK(BM_ListAccountsAfterAnEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_AccountLedgerThisYear(benchmark::State& state) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    readingTool(state, "get_account_ledger",
                JSONValue::makeObject({{"account_code", named(base, "Bank account").code}, {"period", "This year"}}));
}
BENCHMARK(BM_AccountLedgerThisYear)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ProfitAndLossLast12Months(benchmark::State& state) {
    readingTool(state, "get_profit_and_loss", JSONValue::makeObject({{"period", "Last 12 months"}}));
}
BENCHMARK(BM_ProfitAndLossLast12Months)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_BalanceSheetCashBasis(benchmark::State& state) {
    readingTool(state, "get_balance_sheet", JSONValue::makeObject({{"basis", "cash"}}));
}
BENCHMARK(BM_BalanceSheetCashBasis)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The first cash-basis question after an edit: the conversion of the new state of the journal.
void BM_BalanceSheetCashBasisAfterAnEdit(benchmark::State& state) {
    readingToolAfterAnEdit(state, "get_balance_sheet", JSONValue::makeObject({{"basis", "cash"}}));
}
BENCHMARK(BM_BalanceSheetCashBasisAfterAnEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void gatedPost(benchmark::State& state, AgentPermission permission) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    const JSONValue input = JSONValue::makeObject({{"number", "JE-DRAFT"}});
    const FixedClock clock(788'011'200.0);
    for (auto _ : state) {
        state.PauseTiming();
        Workspace working = base;
        state.ResumeTiming();
        benchmark::DoNotOptimize(AgentToolbox::run("post_entry", input, working, today, "Bench", permission).changed);
    }
}

void BM_GatedPostEntryAllow(benchmark::State& state) { gatedPost(state, AgentPermission::allow); }
BENCHMARK(BM_GatedPostEntryAllow)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_GatedPostEntryAsk(benchmark::State& state) { gatedPost(state, AgentPermission::ask); }
BENCHMARK(BM_GatedPostEntryAsk)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

void BM_SearchEntriesByText(benchmark::State& state) {
    readingTool(state, "search_entries", JSONValue::makeObject({{"text", "sale"}, {"status", "posted"}}));
}
BENCHMARK(BM_SearchEntriesByText)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

void BM_ListAllInvoices(benchmark::State& state) {
    readingTool(state, "list_documents", JSONValue::makeObject({{"kind", "invoice"}, {"filter", "all"}}));
}
BENCHMARK(BM_ListAllInvoices)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

void BM_Overview(benchmark::State& state) { readingTool(state, "get_overview", JSONValue::makeObject({})); }
BENCHMARK(BM_Overview)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_OverviewAfterAnEdit(benchmark::State& state) {
    readingToolAfterAnEdit(state, "get_overview", JSONValue::makeObject({}));
}
BENCHMARK(BM_OverviewAfterAnEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ListUpcomingYear(benchmark::State& state) {
    readingTool(state, "list_upcoming", JSONValue::makeObject({{"days", 366}}));
}
BENCHMARK(BM_ListUpcomingYear)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

void BM_BusinessMetrics(benchmark::State& state) {
    readingTool(state, "get_business_metrics", JSONValue::makeObject({}));
}
BENCHMARK(BM_BusinessMetrics)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_BusinessMetricsAfterAnEdit(benchmark::State& state) {
    readingToolAfterAnEdit(state, "get_business_metrics", JSONValue::makeObject({}));
}
BENCHMARK(BM_BusinessMetricsAfterAnEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_Forecast24Months(benchmark::State& state) {
    readingTool(state, "get_forecast", JSONValue::makeObject({{"months", 24}}));
}
BENCHMARK(BM_Forecast24Months)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_GoalsAndBudgets(benchmark::State& state) {
    readingTool(state, "get_goals_and_budgets", JSONValue::makeObject({}));
}
BENCHMARK(BM_GoalsAndBudgets)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// An agent's run of edits on the same books: a draft, then its posting by the number the
// draft was given, each call on the state the one before left. The posting finds the entry by
// its number in books it has never seen, so the look-up must come with the books' state, not
// from a walk of the journal.
void BM_DraftThenPostByNumber(benchmark::State& state) {
    Workspace working = books(static_cast<int>(state.range(0)));
    const JSONValue draft = JSONValue::parse(R"({"date":"2025-12-01","memo":"Bench","lines":[)"
                                             R"({"account_code":"1010","debit":"12.50"},)"
                                             R"({"account_code":"4000","credit":"12.50"}]})");
    const FixedClock clock(788'011'200.0);
    for (auto _ : state) {
        const ToolOutcome drafted =
            AgentToolbox::run("draft_journal_entry", draft, working, today, "Bench", AgentPermission::allow);
        const JSONValue* number = drafted.result["number"];
        if (number == nullptr) {
            state.SkipWithError("the draft has no number");
            break;
        }
        const JSONValue post = JSONValue::makeObject({{"number", *number}});
        benchmark::DoNotOptimize(
            AgentToolbox::run("post_entry", post, working, today, "Bench", AgentPermission::allow).changed);
    }
}
BENCHMARK(BM_DraftThenPostByNumber)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
