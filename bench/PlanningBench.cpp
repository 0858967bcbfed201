// The analytics and planning engines on large books: 100,000 entries over five years, 5,000
// invoices and bills, 300 recurring items, 50 holdings and 1,000 contacts. Each case builds the
// engines' index of the books (`AnalyticsBooks`) inside the timed loop, as a screen does on
// each drawing, so the figures include that one walk over the entries.
#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "BenchBooks.h"

#include "core/analytics/ContactSummaries.h"
#include "core/analytics/CurrencyPositions.h"
#include "core/analytics/IncomeDrivers.h"
#include "core/analytics/ProfitPeriods.h"
#include "core/analytics/RevenueSources.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/planning/Budgets.h"
#include "core/planning/GoalDetail.h"
#include "core/planning/GoalStatus.h"
#include "core/planning/MonthFigures.h"
#include "core/planning/Reminders.h"
#include "core/planning/Scenarios.h"
#include "core/records/Budget.h"
#include "core/records/Contact.h"
#include "core/records/Holding.h"
#include "core/records/RecurringItem.h"

namespace {

using namespace kelvo;

// A fixed day, so the figures do not shift with the day of the run. The entries of `largeBooks`
// run to 2025-12-24, so the last few lie after it.
const LocalDate today(2025, 12, 21);

// Walks the accounts in order and returns a reference into `books`, valid only while its account
// list is left alone. A name that is not found gives the first account, so the list must not be
// empty.
const Account& named(const Workspace& books, std::string_view name) {
    for (const Account& account : books.accounts) {
        if (account.name == name) return account;
    }
    return books.accounts.front();
}

// Takes `n` as whole hundredths: cents(90) is 0.90 and cents(500'000) is 5,000.00. The sign is
// fixed as positive and `n` is cast to unsigned, so `n` must not be negative.
Decimal cents(int n) { return Decimal::fromParts(false, static_cast<unsigned>(n), -2); }

// Built on the first call and then shared by the cases as a constant. Cases that call it before
// their loop keep the building out of their timings.
const Workspace& largeBooks() {
    static const Workspace books = [] {
        Workspace w = emptyBooks("Bench", CurrencyCode::usd());
        for (int i = 0; i < 1000; ++i) {
            w.contacts.append(Contact(Uuid::random(), "Contact " + std::to_string(i),
                                      i % 3 == 0 ? Contact::Kind::vendor : Contact::Kind::customer));
        }
        // `bank` and `sales` refer into `w.accounts`, so no account may be added or replaced
        // below; `costs` holds copies.
        const Account& bank = named(w, "Bank account");
        const Account& sales = named(w, "Sales");
        const Account costs[] = {named(w, "Cost of Sales"), named(w, "Software"), named(w, "Rent & Office"),
                                 named(w, "Marketing")};
        w.rates = RateTable(CurrencyCode::usd(), {ExchangeRate{CurrencyCode::eur(), LocalDate(2020, 1, 1), cents(90)}});
        for (int i = 0; i < 100'000; ++i) {
            // Two entries in three are sales into the bank, the third is a cost paid from it. The
            // costs fall at i = 0, 3, 6, 9, where i % 4 gives 0, 3, 2, 1, so all four cost
            // accounts are used.
            const bool sale = i % 3 != 0;
            // Amounts climb by a cent from 10.00 to 1,009.90 and start again at i = 99,991.
            JournalEntry entry = bench::makeSale(i, LocalDate(2021, 1, 1), cents(1000 + i % 99'991),
                                                 sale ? bank : costs[i % 4], sale ? sales : bank);
            // Replaces the date set by `makeSale`: 55 entries a day in rising order, so these
            // books are stored by date, unlike those of `unorderedBooks`. The last entry, i =
            // 99,999, falls on day 1,818.
            entry.date = LocalDate(2021, 1, 1).addingDays(i / 55);
            entry.contactID = w.contacts[static_cast<std::size_t>(i % 1000)].id;
            // Every tenth entry has its first line turned into euros at 0.90, which gives the
            // currency figures 10,000 foreign lines to work on. The other lines stay as `makeSale`
            // made them.
            if (i % 10 == 0) {
                entry.lines[0].currency = CurrencyCode::eur();
                entry.lines[0].rate = cents(90);
            }
            w.entries.append(std::move(entry));
        }
        for (int i = 0; i < 5000; ++i) {
            BusinessDocument d;
            d.id = Uuid::random();
            // Every fourth document is a bill: 1,250 bills and 3,750 invoices.
            d.kind = i % 4 == 0 ? DocumentKind::bill : DocumentKind::invoice;
            d.number = "INV-" + std::to_string(i);
            d.contactID = w.contacts[static_cast<std::size_t>(i % 1000)].id;
            // Seven documents a day, the last issued on 2025-12-15 (4,999 / 7 = 714 days). With 30
            // days to pay, the unpaid ones are partly overdue and partly not yet due on `today`.
            d.issueDate = LocalDate(2024, 1, 1).addingDays(i / 7);
            d.dueDate = d.issueDate.addingDays(30);
            d.currency = CurrencyCode::usd();
            d.status = DocumentStatus::issued;
            DocumentLine line;
            line.id = Uuid::random();
            line.description = "Work";
            line.quantity = Decimal(1);
            line.unitPrice = cents(10'000 + i);
            line.accountID = d.kind == DocumentKind::bill ? costs[1].id : sales.id;
            d.lines.push_back(line);
            // Every third document is paid in full, ten days before it is due: the amount repeats
            // the unit price of its single line of quantity one. Documents issued after 2025-12-01
            // get a payment date later than `today`.
            if (i % 3 == 0)
                d.payments.push_back(Payment{Uuid::random(), d.issueDate.addingDays(20), cents(10'000 + i), Decimal(1),
                                             bank.id, Uuid::random()});
            w.documents.append(std::move(d));
        }
        for (int i = 0; i < 300; ++i) {
            RecurringItem item;
            item.id = Uuid::random();
            item.name = "Item " + std::to_string(i);
            // Values from 1 to 28 only, days that every month has.
            item.frequency = frequency::Monthly{1 + i % 28};
            item.start = LocalDate(2024, 1, 1);
            // Twenty days before `today`, so some items have a run between the two dates and
            // others do not.
            item.generatedThrough = LocalDate(2025, 12, 1);
            item.amount = Money(cents(50'000 + i), CurrencyCode::usd());
            item.rate = Decimal(1);
            // Even items bring sales into the bank, odd ones pay a cost out of it. For odd `i`, i
            // % 4 is 1 or 3, so only the second and fourth cost accounts occur here.
            item.debitAccountID = i % 2 == 0 ? bank.id : costs[i % 4].id;
            item.creditAccountID = i % 2 == 0 ? sales.id : bank.id;
            // Thirty items; multiples of ten are even, so all of them are on the income side.
            item.amountVaries = i % 10 == 0;
            w.recurring.append(std::move(item));
        }
        for (int i = 0; i < 50; ++i) {
            Holding h;
            h.id = Uuid::random();
            h.name = "Holding " + std::to_string(i);
            w.holdings.append(std::move(h));
        }
        // One budget of 50,000.00 for each cost account; the bound must match the length of
        // `costs`.
        for (int i = 0; i < 4; ++i) {
            Budget b;
            b.id = Uuid::random();
            b.accountID = costs[i].id;
            b.monthly = cents(5'000'000);
            w.budgets.append(b);
        }
        // One goal for each metric listed in the switch. The cast relies on those enumerators
        // having the values 0 to 13, so a change to the enum needs a matching change of this bound
        // and of the cases.
        for (int k = 0; k < 14; ++k) {
            Goal g;
            g.id = Uuid::random();
            g.kind = k % 2 == 0 ? Goal::Kind::target : Goal::Kind::guardrail;
            // The lambda lets a switch choose among the different metric types and return them as
            // one value. The return after the switch serves a number that matches no case, which
            // then becomes a cash goal.
            g.metric.value = [&]() -> GoalMetric::Value {
                switch (static_cast<GoalMetricKind>(k)) {
                case GoalMetricKind::cash: return GoalMetric::Cash{};
                case GoalMetricKind::netWorth: return GoalMetric::NetWorth{};
                case GoalMetricKind::monthlyRecurringRevenue: return GoalMetric::MonthlyRecurringRevenue{};
                case GoalMetricKind::revenueThisMonth: return GoalMetric::RevenueThisMonth{};
                case GoalMetricKind::netIncomeThisMonth: return GoalMetric::NetIncomeThisMonth{};
                case GoalMetricKind::spendingThisMonth: return GoalMetric::SpendingThisMonth{costs[0].id};
                case GoalMetricKind::overdueShare: return GoalMetric::OverdueShare{};
                case GoalMetricKind::cashCoverMonths: return GoalMetric::CashCoverMonths{};
                case GoalMetricKind::grossMargin: return GoalMetric::GrossMargin{};
                case GoalMetricKind::averageDaysToPay: return GoalMetric::AverageDaysToPay{};
                case GoalMetricKind::netCashFlowAverage: return GoalMetric::NetCashFlowAverage{};
                case GoalMetricKind::investmentsValue: return GoalMetric::InvestmentsValue{};
                case GoalMetricKind::investmentIncomeThisYear: return GoalMetric::InvestmentIncomeThisYear{};
                case GoalMetricKind::unrealizedGain: return GoalMetric::UnrealizedGain{};
                }
                return GoalMetric::Cash{};
            }();
            g.target = cents(100'000'000);
            g.startValue = Decimal(0);
            g.startDate = LocalDate(2025, 1, 1);
            g.deadline = LocalDate(2026, 6, 30);
            w.goals.append(std::move(g));
        }
        return w;
    }();
    return books;
}

// Books of `count` entries stored out of date order (as imports and back-dated entries leave
// them), so that the index sorts them.
const Workspace& unorderedBooks(int count) {
    // One set of books for each count, kept for the whole run. A map does not move its elements
    // when others are added, so references handed out earlier stay valid.
    static std::map<int, Workspace> made;
    if (const auto found = made.find(count); found != made.end()) return found->second;
    Workspace w = emptyBooks("Bench", CurrencyCode::usd());
    const Account& bank = named(w, "Bank account");
    const Account& sales = named(w, "Sales");
    // The fixed seed gives the same sequence of dates on every run, so timings can be compared
    // between runs.
    std::mt19937 random(15);
    // Both ends are included: day 0 is 2021-01-01 and day 1,825 is 2025-12-31.
    std::uniform_int_distribution<int> days(0, 5 * 365);
    for (int i = 0; i < count; ++i) {
        JournalEntry entry = bench::makeSale(i, LocalDate(2021, 1, 1), cents(1000 + i % 99'991), bank, sales);
        entry.date = LocalDate(2021, 1, 1).addingDays(days(random));
        w.entries.append(std::move(entry));
    }
    return made.emplace(count, std::move(w)).first->second;
}

// The books are made before the loop. Each turn builds a temporary index and destroys it, so both
// are timed; reading the size gives the benchmark a result to keep.
void BM_IndexOfUnorderedBooks(benchmark::State& state) {
    const Workspace& books = unorderedBooks(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(AnalyticsBooks(books).posted().size());
}
// Steps of ten times and four times the entries show how the cost of sorting grows with the books.
BENCHMARK(BM_IndexOfUnorderedBooks)->Arg(10'000)->Arg(100'000)->Arg(400'000)->Unit(benchmark::kMillisecond);

// The counterpart of the unordered case: the same index over entries already stored by date.
void BM_IndexOfTheBooks(benchmark::State& state) {
    static_cast<void>(largeBooks()); // built once, outside the timings
    for (auto _ : state) benchmark::DoNotOptimize(AnalyticsBooks(largeBooks()).posted().size());
}
BENCHMARK(BM_IndexOfTheBooks)->Unit(benchmark::kMillisecond);

void BM_ProfitMonthsAndQuarters(benchmark::State& state) {
    static_cast<void>(largeBooks()); // built once, outside the timings
    for (auto _ : state) {
        // One index a turn, shared by both calls, so its cost enters the figure once.
        const AnalyticsBooks books(largeBooks());
        benchmark::DoNotOptimize(profitMonths(books, today, 24, today));
        benchmark::DoNotOptimize(profitQuarters(books, today, 8, today));
    }
}
BENCHMARK(BM_ProfitMonthsAndQuarters)->Unit(benchmark::kMillisecond);

void BM_DriversAndSources(benchmark::State& state) {
    static_cast<void>(largeBooks()); // built once, outside the timings
    for (auto _ : state) {
        const AnalyticsBooks books(largeBooks());
        benchmark::DoNotOptimize(incomeDrivers(books, today, today));
        benchmark::DoNotOptimize(revenueSources(books, today.addingMonths(-12), today));
    }
}
BENCHMARK(BM_DriversAndSources)->Unit(benchmark::kMillisecond);

// The scenario is set up before the loop: one expense of 5,000.00 that starts on `today` and is
// switched on.
void BM_ForecastWithThreeScenarios(benchmark::State& state) {
    static_cast<void>(largeBooks()); // built once, outside the timings
    Scenario scenario;
    Adjustment hire;
    hire.kind = Adjustment::Kind::addExpense;
    hire.value = cents(500'000);
    hire.start = today;
    hire.isOn = true;
    scenario.adjustments = {hire};
    for (auto _ : state) {
        const AnalyticsBooks books(largeBooks());
        // The forecast is made once a turn and the three passes start from the same months, so the
        // figure holds one forecast and three applications. Each pass asks for the cash on `today`
        // twice, six times a turn.
        const std::vector<ForecastMonth> months = forecast(books, 12, today);
        for (int i = 0; i < 3; ++i) {
            benchmark::DoNotOptimize(
                outcome(applyScenario(scenario, months, books.cashOn(today)), books.cashOn(today)));
        }
    }
}
BENCHMARK(BM_ForecastWithThreeScenarios)->Unit(benchmark::kMillisecond);

void BM_BurnAndBudgets(benchmark::State& state) {
    static_cast<void>(largeBooks()); // built once, outside the timings
    for (auto _ : state) {
        const AnalyticsBooks books(largeBooks());
        benchmark::DoNotOptimize(burn(books, today));
        benchmark::DoNotOptimize(budgetStatus(books, today));
    }
}
BENCHMARK(BM_BurnAndBudgets)->Unit(benchmark::kMillisecond);

void BM_GoalListsAndDetails(benchmark::State& state) {
    static_cast<void>(largeBooks()); // built once, outside the timings
    for (auto _ : state) {
        const AnalyticsBooks books(largeBooks());
        benchmark::DoNotOptimize(goalLists(books, today));
        // The goals come from the same books that the index was built on. All 14 details are made
        // on one index, after the lists, so the time covers every metric.
        for (const Goal& goal : largeBooks().goals) benchmark::DoNotOptimize(goalDetail(books, goal, today));
    }
}
BENCHMARK(BM_GoalListsAndDetails)->Unit(benchmark::kMillisecond);

void BM_ContactSummaries(benchmark::State& state) {
    static_cast<void>(largeBooks()); // built once, outside the timings
    for (auto _ : state) {
        const AnalyticsBooks books(largeBooks());
        benchmark::DoNotOptimize(summaries(books, today));
    }
}
BENCHMARK(BM_ContactSummaries)->Unit(benchmark::kMillisecond);

// The euro lines set in `largeBooks` give these positions a second currency beside the dollar.
void BM_CurrencyPositions(benchmark::State& state) {
    static_cast<void>(largeBooks()); // built once, outside the timings
    for (auto _ : state) {
        const AnalyticsBooks books(largeBooks());
        benchmark::DoNotOptimize(currencyPositions(books, today));
    }
}
BENCHMARK(BM_CurrencyPositions)->Unit(benchmark::kMillisecond);

void BM_SixtyDaysOfReminders(benchmark::State& state) {
    static_cast<void>(largeBooks()); // built once, outside the timings
    ReminderSettings settings;
    // A set keeps its values sorted and without duplicates, so the order written here does not
    // matter. Invoices take the same values and -1 besides.
    const std::set<std::int64_t> lead{7, 3, 1, 0};
    settings.bills = lead;
    settings.invoices = std::set<std::int64_t>{7, 3, 1, 0, -1};
    settings.tax = lead;
    settings.quotes = lead;
    settings.recurring = lead;
    settings.closeDay = 5;
    settings.investments = lead;
    for (auto _ : state) {
        const AnalyticsBooks books(largeBooks());
        // Sixty days from `today` reach to 2026-02-19, past the last due date of the documents,
        // 2026-01-14.
        benchmark::DoNotOptimize(reminders(books, settings, today, 60));
    }
}
BENCHMARK(BM_SixtyDaysOfReminders)->Unit(benchmark::kMillisecond);

} // namespace
