// The demo books' last stages: planning, finishing and the change history of the last two
// days, on a small stand-in for the two years (the opening position and a few payouts and card
// purchases), so each stage is seen on books whose figures are known here.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "core/agent/AgentToolbox.h"
#include "core/books/EntryEditing.h"
#include "core/history/AgentReview.h"
#include "core/platform/Clock.h"
#include "core/records/Budget.h"
#include "core/records/Contact.h"
#include "core/records/Goal.h"
#include "core/records/PendingChange.h"
#include "core/records/Reconciliation.h"
#include "core/records/Scenario.h"
#include "core/recurring/DueRecurring.h"
#include "core/recurring/RecurringRuns.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/ReportNotes.h"
#include "core/samples/SampleData.h"
#include "core/samples/StudioBuilder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

/// 2026-12-30 09:00 UTC, the base of every instant of the recent history.
const double historyBase = test::day("2026-12-30").utcDate() + 32'400;

/// The demo's builder through its last stages on a stand-in for the two years: the opening
/// position, Stripe payouts in March, August and November (November's booked to design
/// services, as the year stage books it) and card purchases in October and November.
struct StudioAtYearEnd {
    // The builder is constructed from this log and the stages report their refusals to it. Members
    // are built in declaration order, so the log has to stay above the builder.
    SampleLog log{"Sample: "};
    StudioBuilder builder{log};

    // The order matters: the opening provides the accounts and contacts that the payouts and
    // purchases name, and planning and finishing come last because they work on books that already
    // hold the year's entries. A changed amount here also changes the statement balances and the
    // report note's figures in the tests below.
    StudioAtYearEnd() {
        StudioBuilder& b = builder;
        b.opening();
        b.stripe(test::day("2026-03-05"), Decimal(2'780));
        b.stripe(test::day("2026-08-05"), Decimal(5'000));
        // This is October's only entry. It gives the report note its -$100.00 for October and
        // gives the closing test an entry inside the closed months.
        b.card(test::day("2026-10-14"), "Figma · team plan", Decimal(100), b.a.software, b.figma);
        // The last argument picks the income account to credit. The payout starts in design
        // services so that a later change set has something to correct; the history test expects
        // to find it in template sales.
        b.stripe(StudioBuilder::day(2026, 11, 5), Decimal(8'320), &b.a.services);
        b.card(test::day("2026-11-12"), "Figma · organization", test::dec("1234.56"), b.a.software, b.figma);
        b.planning();
        b.finish();
    }

    [[nodiscard]] const Workspace& books() const { return builder.w; }

    // ADD_FAILURE does not stop the test, so a run reports each refusal with its stage, its action
    // and the sentence given, not just the first.
    void expectNothingRefused() const {
        for (const auto& refusal : log.refusals()) {
            ADD_FAILURE() << refusal.stage << ": " << refusal.action << " failed: " << refusal.sentence;
        }
    }
};

// Finds the first recurring item with exactly this name, or null if there is none. The pointer
// leads into the workspace's own list, so it holds only while that workspace lives and the list
// stays unchanged.
const RecurringItem* itemNamed(const Workspace& w, std::string_view name) {
    const auto found = std::find_if(w.recurring.begin(), w.recurring.end(),
                                    [&](const RecurringItem& one) { return one.name == name; });
    return found == w.recurring.end() ? nullptr : &*found;
}

TEST(StudioPlanningTest, RecurringItemsAreMadeUpToTodayAndTwoLieAhead) {
    const StudioAtYearEnd studio;
    studio.expectNothingRefused();
    const Workspace& w = studio.books();
    const StudioBuilder& b = studio.builder;

    ASSERT_EQ(w.recurring.size(), 6u);
    // The mark is the last day of 2026 even on the two items whose first run lies in 2027. That is
    // why a run for the same day, further down, makes nothing.
    for (const RecurringItem& item : w.recurring) {
        EXPECT_EQ(item.generatedThrough, test::day("2026-12-31")) << item.name;
    }
    const RecurringItem* stripe = itemNamed(w, "Stripe payouts");
    ASSERT_NE(stripe, nullptr);
    // The flag is an optional, so it has three states. Comparing with true asks for a value that
    // is present and true, while the payroll item below must have no value at all.
    EXPECT_EQ(stripe->amountVaries, true);
    EXPECT_FALSE(b.stripeItem.amountVaries.has_value()) << "the builder's own item stays as the skeleton made it";
    EXPECT_FALSE(itemNamed(w, "Payroll · US team")->amountVaries.has_value());

    const RecurringItem* electricity = itemNamed(w, "PG&E · Studio electricity");
    ASSERT_NE(electricity, nullptr);
    // Day 28 exists in each month of the year, so the monthly bill never needs moving to a shorter
    // month's last day.
    EXPECT_EQ(electricity->frequency, Frequency(frequency::Monthly{28}));
    EXPECT_EQ(electricity->start, test::day("2027-01-28"));
    EXPECT_EQ(electricity->amount, Money(Decimal(384), CurrencyCode::usd()));
    EXPECT_EQ(electricity->debitAccountID, b.a.utilities.id);
    EXPECT_EQ(electricity->creditAccountID, b.a.payable.id);
    EXPECT_EQ(electricity->dueAction, DueAction::createDraft);
    EXPECT_EQ(electricity->amountVaries, true);
    ASSERT_TRUE(electricity->invoice.has_value());
    EXPECT_EQ(electricity->invoice->kind, DocumentKind::bill);
    EXPECT_EQ(electricity->invoice->contactID, b.pge.id);
    EXPECT_EQ(electricity->invoice->dueDays, 14);

    const RecurringItem* renewal = itemNamed(w, "Renew Figma · Organization");
    ASSERT_NE(renewal, nullptr);
    EXPECT_EQ(renewal->dueAction, DueAction::remind);
    EXPECT_EQ(renewal->amount, Money(Decimal(900), CurrencyCode::usd()));
    EXPECT_EQ(renewal->debitAccountID, b.a.software.id);
    EXPECT_EQ(renewal->creditAccountID, b.a.amex.id);
    // The first run after the year's end is in February, and the search over nearly all of 2026
    // finds none, so the reminder cannot appear as something missed in the past year.
    EXPECT_EQ(nextRunAfter(*renewal, test::day("2026-12-31")), test::day("2027-02-18"));
    EXPECT_TRUE(upcoming(*renewal, test::day("2026-01-01"), test::day("2026-12-31")).empty());

    // Nothing is left to make on today; January makes the first electricity bill, a draft.
    Workspace later = w;
    // Making due items changes the workspace, so both runs work on a copy and the studio's books
    // stay as built. The second run carries on from the state the first one left.
    const auto today = runDueRecurring(later, test::day("2026-12-31"), {});
    EXPECT_TRUE(today.entries.empty());
    EXPECT_TRUE(today.invoices.empty());
    const auto january = runDueRecurring(later, test::day("2027-01-31"), {});
    // The bill is looked up by its contact, not by position, so other documents that January may
    // make do not disturb the check.
    const auto bill = std::find_if(january.invoices.begin(), january.invoices.end(),
                                   [&](const BusinessDocument& one) { return one.contactID == b.pge.id; });
    ASSERT_NE(bill, january.invoices.end());
    EXPECT_EQ(bill->kind, DocumentKind::bill);
    EXPECT_EQ(bill->issueDate, test::day("2027-01-28"));
    EXPECT_EQ(bill->status, DocumentStatus::draft);
}

TEST(StudioPlanningTest, PlanningListsReplaceWhateverWasThere) {
    SampleLog log("Sample: ");
    StudioBuilder b(log);
    b.opening();
    // A travel budget and an empty goal are put in before planning runs. If planning added to the
    // lists instead of replacing them, there would be seven budgets and seven goals, and the size
    // checks below would fail.
    b.w.budgets.append(Budget{Uuid::random(), b.a.travel.id, Decimal(50), false});
    b.w.goals.append(Goal{});
    b.planning();
    const Workspace& w = b.w;

    const struct {
        const Account* account;
        const char* monthly;
    } budgets[] = {{&b.a.payroll, "13500"},    {&b.a.software, "150"},  {&b.a.hosting, "600"},
                   {&b.a.contractors, "1000"}, {&b.a.marketing, "500"}, {&b.a.legal, "1500"}};
    // The size is asserted, not just expected, because the loop indexes both lists by the same
    // number and would read past the end of a shorter one. The order of the budgets is part of the
    // check.
    ASSERT_EQ(w.budgets.size(), std::size(budgets));
    for (std::size_t i = 0; i < std::size(budgets); ++i) {
        EXPECT_EQ(w.budgets[i].accountID, budgets[i].account->id) << i;
        EXPECT_EQ(w.budgets[i].monthly, test::dec(budgets[i].monthly)) << i;
        EXPECT_TRUE(w.budgets[i].alerts) << i;
    }

    using K = Adjustment::Kind;
    ASSERT_EQ(w.scenarios.size(), 2u);
    EXPECT_EQ(w.scenarios[0].name, "Hire 2 designers in Jakarta");
    EXPECT_EQ(w.scenarios[1].name, "Acme retainer ends");
    const struct {
        // Each row names its scenario and its place inside it, so {0, 2, ...} is the third
        // adjustment of the first scenario. The six rows cover the four and two adjustments
        // asserted below.
        std::size_t scenario, at;
        K kind;
        const char *title, *value, *start;
        bool isOn;
    } changes[] = {
        {0, 0, K::addExpense, "Two designers (paid in rupiah)", "4000", "2027-02-01", true},
        {0, 1, K::oneTime, "Laptops and setup", "-6500", "2027-02-01", true},
        {0, 2, K::changeIncome, "More project work: +15% income", "0.15", "2027-04-01", true},
        {0, 3, K::changeExpenses, "Rupiah weakens 5%", "-0.02", "2027-03-01", false},
        {1, 0, K::removeRecurring, "Acme Robotics stops the retainer", "0", "2027-05-01", true},
        {1, 1, K::addIncome, "Two smaller retainers replace it", "4500", "2027-07-01", true},
    };
    ASSERT_EQ(w.scenarios[0].adjustments.size(), 4u);
    ASSERT_EQ(w.scenarios[1].adjustments.size(), 2u);
    // What a value means depends on the kind of change. On changeIncome, 0.15 is a share and
    // matches the title's +15%, while on addExpense 4000 is money. A cost is positive under
    // addExpense but carries its own minus sign under oneTime, as the -6500 shows.
    for (const auto& one : changes) {
        const Adjustment& change = w.scenarios[one.scenario].adjustments[one.at];
        EXPECT_EQ(change.kind, one.kind) << one.title;
        EXPECT_EQ(change.title, one.title);
        EXPECT_EQ(change.value, test::dec(one.value)) << one.title;
        EXPECT_EQ(change.start, test::day(one.start)) << one.title;
        EXPECT_EQ(change.isOn, one.isOn) << one.title;
        // These three are optionals and each must be empty, so no change in the demo has an end
        // date or a currency of its own.
        EXPECT_FALSE(change.end || change.currency || change.native) << one.title;
    }
    EXPECT_EQ(w.scenarios[0].adjustments[0].accountID, b.a.payroll.id);
    // The scenario refers to the recurring item by id. The id kept by the builder must therefore
    // be the one in the books, or the removal would point at nothing.
    EXPECT_EQ(w.scenarios[1].adjustments[0].recurringItemID, b.acmeItemID);

    const struct {
        const char* name;
        Goal::Kind kind;
        GoalMetric metric;
        Goal::Direction direction;
        const char* target;
        // The two targets have a deadline and the four guardrails have none, since a guardrail is
        // a limit to keep and not a point to reach.
        std::optional<LocalDate> deadline;
    } goals[] = {
        {"$25K monthly recurring revenue", Goal::Kind::target, GoalMetric(GoalMetric::MonthlyRecurringRevenue{}),
         Goal::Direction::atLeast, "25000", test::day("2027-06-30")},
        {"$100K in investments by the end of 2027", Goal::Kind::target, GoalMetric(GoalMetric::InvestmentsValue{}),
         Goal::Direction::atLeast, "100000", test::day("2027-12-31")},
        {"Keep software under $150 a month", Goal::Kind::guardrail,
         GoalMetric(GoalMetric::SpendingThisMonth{b.a.software.id}), Goal::Direction::atMost, "150", std::nullopt},
        {"Cash covers 6 months of costs", Goal::Kind::guardrail, GoalMetric(GoalMetric::CashCoverMonths{}),
         Goal::Direction::atLeast, "6", std::nullopt},
        {"Overdue invoices under 15% of receivables", Goal::Kind::guardrail, GoalMetric(GoalMetric::OverdueShare{}),
         Goal::Direction::atMost, "0.15", std::nullopt},
        {"Customers pay within 45 days", Goal::Kind::guardrail, GoalMetric(GoalMetric::AverageDaysToPay{}),
         Goal::Direction::atMost, "45", std::nullopt},
    };
    ASSERT_EQ(w.goals.size(), std::size(goals));
    for (std::size_t i = 0; i < std::size(goals); ++i) {
        const Goal& goal = w.goals[i];
        EXPECT_EQ(goal.name, goals[i].name);
        EXPECT_EQ(goal.kind, goals[i].kind) << goal.name;
        EXPECT_EQ(goal.metric, goals[i].metric) << goal.name;
        EXPECT_EQ(goal.direction, goals[i].direction) << goal.name;
        EXPECT_EQ(goal.target, test::dec(goals[i].target)) << goal.name;
        EXPECT_EQ(goal.deadline, goals[i].deadline) << goal.name;
        EXPECT_EQ(goal.startDate, test::day("2026-01-01")) << goal.name;
        EXPECT_FALSE(goal.isArchived || goal.countFromStart) << goal.name;
    }
    EXPECT_EQ(w.goals[0].startValue, test::dec("14000"));
    // The treasury at the 2025 year-end prices: 20 × 631 + 2 × 4120 + 0.25 × 87600.
    EXPECT_EQ(w.goals[1].startValue, test::dec("42760"));
    EXPECT_EQ(w.goals[2].startValue, Decimal(0));

    EXPECT_EQ(w.valuation, (CompanyValuation{CompanyValuation::Basis::revenueTTM, Decimal(3), Decimal(0), true, true}));
    EXPECT_EQ(w.tax.incomeTaxRate, test::dec("0.21"));
    EXPECT_EQ(w.tax.fiscalYearStartMonth, 1);
    // The key is a date written as text, the first day of the year the tax was paid for. It agrees
    // with the fiscal year starting in month 1, checked just above.
    EXPECT_EQ(w.tax.paidByYear, (std::map<std::string, Decimal>{{"2026-01-01", Decimal(18'000)}}));
    EXPECT_TRUE(log.refusals().empty());
}

TEST(StudioFinishTest, ProfileReconciliationsClosingSetupAndReportNote) {
    const StudioAtYearEnd studio;
    studio.expectNothingRefused();
    const Workspace& w = studio.books();
    const StudioBuilder& b = studio.builder;

    const BusinessProfile& profile = w.profile;
    EXPECT_EQ(profile.logoSymbol, "square.grid.2x2.fill");
    EXPECT_EQ(profile.logoColor, "#E8684A");
    EXPECT_FALSE(profile.logoPNG || profile.logoSource || profile.logoCrop || profile.appIconPNG);
    EXPECT_EQ(profile.legalName, "Kelvo Studio, Inc.");
    EXPECT_EQ(profile.openingDate, test::day("2024-12-31"));
    EXPECT_EQ(profile.invoiceTemplate, InvoiceTemplate::classic);
    EXPECT_EQ(profile.invoiceAccent, "#E8684A");
    EXPECT_EQ(profile.invoiceFooter, "Thank you for working with Kelvo Studio.");
    EXPECT_FALSE(profile.registrationNumber || profile.taxIDOnInvoices || profile.documentLanguage ||
                 profile.invoiceStyle);
    // An unset text counts as no match. regex_match needs the whole text to fit the pattern, so
    // extra characters before or after it fail as well. Contact and bank details are checked by
    // shape this way, which leaves their digits free to change.
    const auto matches = [](const std::optional<std::string>& text, const char* pattern) {
        return text && std::regex_match(*text, std::regex(pattern));
    };
    EXPECT_TRUE(matches(profile.address, "[0-9]+ [^\n]+, Suite [0-9]+\nSan Francisco, CA [0-9]{5}"));
    EXPECT_TRUE(matches(profile.email, "[a-z]+@[a-z]+\\.example"));
    EXPECT_TRUE(matches(profile.phone, "\\+1 [0-9]{3} [0-9]{3} [0-9]{4}"));
    EXPECT_TRUE(matches(profile.website, "[a-z]+\\.example"));
    EXPECT_TRUE(matches(profile.taxID, "[0-9]{2}-[0-9]{7}"));
    ASSERT_TRUE(profile.paymentDetails.has_value());
    const struct {
        const char *currency, *bank, *number, *code;
    } details[] = {{"USD", "Mercury", "[0-9]{4} [0-9]{4}", "Routing [0-9]{9}"},
                   {"SGD", "Wise", "[0-9]{3}-[0-9]{6}-[0-9]", "[A-Z]+ [A-Z0-9]{8}"},
                   {"IDR", "Wise", "[0-9]{4} [0-9]{4} [0-9]{2}", "Bank code [0-9]{3}"}};
    // The loop compares by position, so the order of dollar, Singapore dollar and rupiah is
    // checked along with the contents.
    ASSERT_EQ(profile.paymentDetails->size(), std::size(details));
    for (std::size_t i = 0; i < std::size(details); ++i) {
        const PaymentDetails& one = (*profile.paymentDetails)[i];
        EXPECT_EQ(one.currency, CurrencyCode(details[i].currency));
        EXPECT_EQ(one.bank, details[i].bank);
        EXPECT_EQ(one.accountName, "Kelvo Studio, Inc.");
        EXPECT_TRUE(matches(one.accountNumber, details[i].number)) << details[i].currency;
        EXPECT_TRUE(matches(one.code, details[i].code)) << details[i].currency;
    }
    EXPECT_EQ((*profile.paymentDetails)[0].text, "");
    EXPECT_EQ((*profile.paymentDetails)[2].text, "Mohon cantumkan nomor faktur di berita transfer.");

    // Two finished reconciliations, each ticking its own payout, and November's 18 short.
    ASSERT_EQ(w.reconciliations.size(), 3u);
    // The balances follow from the payouts. The first, 66,780, less March's 2,780 leaves 64,000
    // from the opening. August's 5,000 makes 71,780. November's 8,320 makes 80,100, and the
    // statement's 18 fee brings it to 80,082. The card purchases do not appear because they leave
    // this bank account alone.
    const struct {
        const char *through, *finished, *balance;
        std::size_t ticked;
    } reconciliations[] = {{"2026-06-30", "2026-07-03", "66780", 1},
                           {"2026-10-31", "2026-11-04", "71780", 1},
                           {"2026-11-30", nullptr, "80082", 1}};
    for (std::size_t i = 0; i < std::size(reconciliations); ++i) {
        const Reconciliation& one = w.reconciliations[i];
        EXPECT_EQ(one.accountID, b.a.mercury.id);
        EXPECT_EQ(one.statementDate, test::day(reconciliations[i].through));
        // A null finish date in the table stands for a reconciliation still open, which has no
        // completion date.
        EXPECT_EQ(one.completedOn,
                  reconciliations[i].finished ? std::optional(test::day(reconciliations[i].finished)) : std::nullopt);
        EXPECT_EQ(one.statementBalance, test::dec(reconciliations[i].balance)) << i;
        EXPECT_EQ(one.clearedLineIDs.size(), reconciliations[i].ticked) << i;
    }
    const Reconciliation& november = w.reconciliations[2];
    EXPECT_EQ(november.preparedBy, "Claude Code");
    EXPECT_EQ(november.statementFile, "Mercury statement Nov 2026.pdf");
    // The fee is on the statement but not in the books, so it is kept as a note with a signed
    // amount. Its -18 is exactly the gap between 80,100 in the books and 80,082 on the statement.
    EXPECT_EQ(november.unmatched, (std::vector<StatementLineNote>{{test::day("2026-11-27"), "International wire fee",
                                                                   Decimal(-18), std::nullopt}}));

    // Closed through October: an October entry is refused, a November one may change.
    EXPECT_EQ(w.closedThrough, test::day("2026-10-31"));
    // Returns a copy of the first entry on that date, so changing its memo does not touch the
    // books. The result of the search is used directly, so the date must be one that has an entry.
    const auto dated = [&](const char* date) {
        return *std::find_if(w.entries.begin(), w.entries.end(),
                             [&](const JournalEntry& one) { return one.date == test::day(date); });
    };
    Workspace edited = w;
    JournalEntry october = dated("2026-10-14");
    october.memo = "Figma";
    // Only the memo differs from the stored entry, so the date is what separates this refused edit
    // from the accepted one below. The edits go to a copy of the books.
    EXPECT_ANY_THROW(editEntry(edited, october));
    JournalEntry november12 = dated("2026-11-12");
    november12.memo = "Figma";
    EXPECT_NO_THROW(editEntry(edited, november12));

    EXPECT_EQ(w.setup.markedDone, SetupStepSet(allSetupSteps.begin(), allSetupSteps.end()));
    EXPECT_FALSE(w.setup.isSkipped || w.setup.startingPoint || w.setup.byHand || w.setup.readyShown);
    EXPECT_TRUE(w.setup.notNeeded.empty() && w.setup.files.empty());

    // The note shows on November against the previous period, and on no other report.
    const auto report = [&](const char* from, const char* to, ReportComparison comparison) {
        return profitAndLossReport(
            w, periodColumns(w, test::day(from), test::day(to), ReportLayout::single, comparison, std::nullopt), false);
    };
    // The lookup takes a finished report, so both its period and its comparison decide the match.
    // The two calls after this one each change one of them and must find nothing.
    const auto note = reportNote(w, report("2026-11-01", "2026-11-30", ReportComparison::previousPeriod));
    ASSERT_TRUE(note.has_value());
    EXPECT_FALSE(reportNote(w, report("2026-11-01", "2026-11-30", ReportComparison::none)));
    EXPECT_FALSE(reportNote(w, report("2026-10-01", "2026-10-31", ReportComparison::previousPeriod)));
    EXPECT_EQ(w.reportNotes.size(), 1u);
    // Income of 8,320.00 less the 1,234.56 purchase leaves 7,085.44, and 7,085.44 / 8,320 is
    // 0.8516, shown as 85.2%. October had no income and a 100 purchase, hence -$100.00.
    EXPECT_EQ(note->summary,
              "November brought in $8,320.00 and kept $7,085.44, a 85.2% margin, against -$100.00 in October.");
    EXPECT_EQ(note->changes, (std::vector<std::string>{
                                 "The Acme retainer and Orbit Health’s design system audit landed in the same month.",
                                 "Stripe payouts reached $8,320.00, the best month for templates so far."}));
    EXPECT_EQ(note->watch.size(), 2u);
    EXPECT_EQ(note->nextSteps.back(), "Chase Northgate before the year ends.");
    EXPECT_EQ(note->drafter, "Claude Code");
    EXPECT_EQ(note->created, test::day("2026-12-02").utcDate());
    EXPECT_TRUE(note->edited && note->includeInExport);
}

// The margin divides by income, so a month without income needs an answer of its own, and that is
// 0%. The same books are summed three times as entries are added, and neither planning nor
// finishing is needed for it.
TEST(StudioFinishTest, NoteSummaryWithoutIncomeHasAMarginOfZero) {
    SampleLog log("Sample: ");
    StudioBuilder b(log);
    b.opening();
    EXPECT_EQ(StudioBuilder::noteSummary(b.w),
              "November brought in $0.00 and kept $0.00, a 0% margin, against $0.00 in October.");
    b.card(test::day("2026-11-12"), "Figma · organization", test::dec("1250000"), b.a.software, b.figma);
    // A loss without any income still gives a margin of 0%, not a negative one. The large amount
    // also shows the thousands separators and the minus sign placed before the dollar sign.
    EXPECT_EQ(StudioBuilder::noteSummary(b.w),
              "November brought in $0.00 and kept -$1,250,000.00, a 0% margin, against $0.00 in October.");
    b.stripe(StudioBuilder::day(2026, 11, 5), Decimal(2'500'000));
    // 2,500,000 less 1,250,000 keeps half, and a whole percentage is written without decimals:
    // 50%, not 50.0%.
    EXPECT_EQ(StudioBuilder::noteSummary(b.w),
              "November brought in $2,500,000.00 and kept $1,250,000.00, a 50% margin, against $0.00 in October.");
}

TEST(StudioHistoryTest, SevenSetsAndAPendingChangeWhateverTheRealDate) {
    // Well past the 90 days the history keeps after 2026-12-30.
    const double later = test::day("2027-06-01").utcDate();
    // The clock has to be fixed before the studio is built, so that the build meets this date as
    // the present. It is 153 days after the history's base, so sets dated or trimmed by it would
    // come out wrong or be dropped.
    const FixedClock clock(later);
    const StudioAtYearEnd studio;
    studio.expectNothingRefused();
    EXPECT_EQ(Clock::now(), later) << "the build puts the clock back as it found it";
    const Workspace& w = studio.books();
    const StudioBuilder& b = studio.builder;

    const ChangeAuthor user = ChangeAuthor::user();
    const ChangeAuthor codex = ChangeAuthor::agent("Codex", std::nullopt);
    const ChangeAuthor claude = ChangeAuthor::agent("Claude Code", "chat");
    const struct {
        // Seconds after 09:00 UTC on 30 December. 720 is 09:12 and 8,640 is 11:24 the same day,
        // while 88,200 is 24.5 hours, 09:30 on 31 December.
        double offset;
        const ChangeAuthor* author;
        std::optional<std::string> prompt;
        bool reviewed;
    } sets[] = {
        {720, &codex, std::nullopt, false},
        {2'520, &user, std::nullopt, true},
        {5'400, &claude, "Stripe payouts are template sales, not design services. Fix November.", false},
        {6'300, &claude, "Draft this year’s depreciation", false},
        {7'560, &claude, "Kestrel keeps paying late. Give them 14-day terms.", true},
        {8'640, &user, std::nullopt, true},
        {88'200, &user, std::nullopt, true},
    };
    ASSERT_EQ(w.history.size(), std::size(sets));
    for (std::size_t i = 0; i < std::size(sets); ++i) {
        const ChangeSet& set = w.history[i];
        // The instants are whole seconds, which a double holds exactly, so plain equality works
        // here.
        EXPECT_EQ(set.date, historyBase + sets[i].offset) << "set " << i + 1;
        EXPECT_EQ(set.author, *sets[i].author) << "set " << i + 1;
        EXPECT_EQ(set.prompt, sets[i].prompt) << "set " << i + 1;
        EXPECT_EQ(set.reviewed, sets[i].reviewed) << "set " << i + 1;
    }
    // Undoing is recorded as a set of its own and the undone set stays in the list. The two refer
    // to each other, and both links must agree.
    EXPECT_EQ(w.history[4].undoneBy, w.history[5].id);
    EXPECT_EQ(w.history[5].undoes, w.history[4].id);
    std::vector<Uuid> waiting;
    // The three sets not yet reviewed, the first, third and fourth, must come back in the order of
    // the history.
    for (const ChangeSet& set : awaitingReview(w)) waiting.push_back(set.id);
    EXPECT_EQ(waiting, (std::vector<Uuid>{w.history[0].id, w.history[2].id, w.history[3].id}));

    // What the sets left in the books.
    const auto contact = [&](const Uuid& id) {
        return std::find_if(w.contacts.begin(), w.contacts.end(), [&](const Contact& one) { return one.id == id; });
    };
    ASSERT_NE(contact(b.lumen.id), w.contacts.end());
    // The fifth set gave this contact 14 days and the sixth undid it, so the terms are back at 30.
    EXPECT_EQ(contact(b.kestrel.id)->paymentTermsDays, 30);
    const JournalEntry& payout = *std::find_if(w.entries.begin(), w.entries.end(), [](const JournalEntry& one) {
        return one.date == test::day("2026-11-05");
    });
    EXPECT_EQ(payout.lines[1].accountID, b.a.templates.id);
    // Taken from the end of the list, so the depreciation draft must stay the last entry the build
    // adds. Anything appended after it would break this check and those that follow.
    const JournalEntry& depreciation = w.entries.back();
    EXPECT_EQ(depreciation.memo, "Depreciation · 2026");
    EXPECT_EQ(depreciation.status, EntryStatus::draft);
    EXPECT_EQ(depreciation.source, EntrySource::agent("Claude Code"));
    EXPECT_EQ(depreciation.date, test::day("2026-12-31"));
    EXPECT_EQ(depreciation.lines[0].debit, test::dec("6933.33"));
    EXPECT_EQ(depreciation.lines[1].accountID, b.a.accumDepreciation.id);

    ASSERT_EQ(w.documents.size(), 2u);
    const BusinessDocument& quote = w.documents[0];
    EXPECT_EQ(quote.number, "Q-0001");
    EXPECT_EQ(quote.contactID, b.lumen.id);
    EXPECT_EQ(quote.quoteStatus, QuoteStatus::open);
    // 30 days after 30 December, the day the history starts.
    EXPECT_EQ(quote.dueDate, test::day("2027-01-29"));
    ASSERT_EQ(quote.lines.size(), 2u);
    EXPECT_EQ(quote.lines[1].unit, "sprints");
    EXPECT_EQ(quote.lines[1].discount, (LineDiscount{LineDiscount::Kind::amount, Decimal(500)}));
    // The discount is a fixed amount, not a percentage: 9,000 for the line less 500 gives 8,500.
    EXPECT_EQ(quote.lines[1].net(CurrencyCode::usd()), test::dec("8500"));
    const BusinessDocument& invoice = w.documents[1];
    EXPECT_EQ(invoice.status, DocumentStatus::draft);
    EXPECT_FALSE(invoice.quoteStatus.has_value());
    EXPECT_EQ(invoice.contactID, b.halcyon.id);
    EXPECT_EQ(invoice.currency, CurrencyCode::idr());
    // Rupiah to one dollar. The single price of 45,000,000 below is therefore about 2,752.29
    // dollars.
    EXPECT_EQ(invoice.rate, test::dec("16350"));
    EXPECT_EQ(invoice.dueDate, test::day("2027-01-30"));
    EXPECT_EQ(invoice.reference, "PR-HL-0601");
    // at() throws on an empty list, so an invoice without lines fails the test cleanly even though
    // the number of lines is not asserted first.
    EXPECT_EQ(invoice.lines.at(0).unitPrice, test::dec("45000000"));

    // The last instant of each app agrees with what it did: 91,800 is the moment of the pending
    // change below, 10:30 on 31 December, and 720 is the moment of the first set.
    const std::vector<AgentApp> apps{
        {"Claude Code", AgentAccess::full, test::day("2025-03-02").utcDate(), historyBase + 91'800},
        {"Codex", AgentAccess::readOnly, test::day("2026-09-21").utcDate(), historyBase + 720}};
    EXPECT_EQ(w.agentSettings.apps, apps);

    // The budget change waits for approval; the budgets are still the six of planning.
    ASSERT_EQ(w.pending.size(), 1u);
    const PendingChange& pending = w.pending[0];
    EXPECT_EQ(pending.agent, "Claude Code");
    EXPECT_EQ(pending.tool, "save_budget");
    EXPECT_EQ(pending.created, historyBase + 91'800);
    EXPECT_EQ(pending.reason, "Two client visits to Jakarta are planned for the first quarter.");
    // The input is kept as JSON text, so it is parsed before its fields are compared. The account
    // code is a string and the monthly amount a number.
    const JSONValue input = JSONValue::parse(pending.input);
    EXPECT_EQ(input["account_code"]->string(), "6400");
    EXPECT_EQ(input["monthly"]->number(), 600.0);
    // The expected wording comes from the toolbox itself, given the same input and the finished
    // books. The check thus follows any change of phrasing, but it needs the stored text to match
    // what these books would produce now.
    const auto [summary, arguments] = AgentToolbox::describe("save_budget", input, w);
    EXPECT_EQ(pending.summary, summary);
    EXPECT_EQ(pending.arguments, arguments);
    EXPECT_EQ(w.budgets.size(), 6u);
    // The request is only stored, so travel has no budget yet. One here would mean the change was
    // applied without approval.
    EXPECT_TRUE(std::none_of(w.budgets.begin(), w.budgets.end(),
                             [&](const Budget& one) { return one.accountID == b.a.travel.id; }));
}

} // namespace
} // namespace kelvo
