/*
 * Tests the cash forecast, its accuracy figure and the scenarios laid over it. The forecast tests
 * fill small books, wrap them in AnalyticsBooks and pass a fixed day as today, so the results do
 * not depend on the clock. The scenario tests skip the books and build their months by hand.
 * applyScenario changes such months and carries cash forward from a starting amount, and outcome
 * sums up a run of them.
 */
#include <gtest/gtest.h>

#include "core/planning/CashForecast.h"
#include "core/planning/ForecastAccuracy.h"
#include "core/planning/Scenarios.h"
#include "core/records/Holding.h"
#include "core/records/RecurringItem.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

TEST(CashForecastTest, WindowsRunsAndMissedRuns) {
    test::PlanningBooks b;
    RecurringItem income = b.item("Retainer", "1000", "2025-01-20");
    income.generatedThrough = day("2025-02-20");
    // Last generated on 20 January, this item has a run of 20 February that is already past on 10
    // March. That run is not forecast: the first month holds 2 x 1000 + 2 x 300 = 2600, not 2900.
    RecurringItem missed = b.item("Missed", "300", "2025-01-20");
    missed.generatedThrough = day("2025-01-20");
    RecurringItem rent = b.item("Rent", "90", "2025-01-20", "Rent", "Bank");
    rent.amount.currency = CurrencyCode::eur();
    // The rate counts euros per unit of the books' currency, so a run costs 90 / 0.9 = 100, and
    // two runs make the 200 expected below.
    rent.rate = dec("0.9");
    rent.generatedThrough = day("2025-02-20");
    RecurringItem paused = income;
    // The copy needs its own id to be a separate item. If pausing were ignored, the first month
    // would show 4600.
    paused.id = Uuid::random();
    paused.isPaused = true;
    for (const RecurringItem& i : {income, missed, rent, paused}) b.books.recurring.append(i);
    b.post("2025-01-05", {{"Bank", "5000"}, {"Equity", "-5000"}});

    const auto months = forecast(AnalyticsBooks(b.books), 12, day("2025-03-10"));
    ASSERT_EQ(months.size(), 12u);
    // The forecast starts with the month after today, and that first month also takes what is left
    // of the current one. This is why April holds the runs of 20 March and 20 April, and May only
    // one of each.
    EXPECT_EQ(months[0].month, day("2025-04-01"));
    EXPECT_EQ(months[11].month, day("2026-03-01"));
    EXPECT_EQ(months[0].recurringIn, dec("2600")); // 20 March and 20 April of both incomes
    EXPECT_EQ(months[0].recurringInByItem.at(income.id), dec("2000"));
    EXPECT_EQ(months[0].recurringOut, dec("200"));
    EXPECT_EQ(months[0].recurringOutByAccount.at(b.account("Rent").id), dec("200"));
    EXPECT_EQ(months[1].recurringIn, dec("1300"));
    // Cash starts from the 5000 posted to the bank, and each month must end at the previous
    // balance plus its own net.
    Decimal running = dec("5000");
    for (const ForecastMonth& m : months) {
        running += m.net();
        EXPECT_EQ(m.endingCash, running);
    }
    // A length of zero still gives one month.
    EXPECT_EQ(forecast(AnalyticsBooks(b.books), 0, day("2025-03-10")).size(), 1u);
}

// 1 November 2025 is a Saturday: its run moves back to Friday 31 October, and October shows it
// however many months the forecast runs to.
TEST(CashForecastTest, ARunPulledBackFromTheNextMonthCountsWhateverTheLength) {
    test::PlanningBooks b;
    RecurringItem fee = b.item("Fee", "100", "2025-01-01");
    fee.shift = ShiftRule::previousBusinessDay;
    fee.generatedThrough = day("2025-08-01");
    b.books.recurring.append(fee);
    const AnalyticsBooks books(b.books);
    // This forecast ends with October, so the run due on 1 November is found only if due dates
    // past the last month are looked at too.
    const auto two = forecast(books, 2, day("2025-08-15"));
    const auto three = forecast(books, 3, day("2025-08-15"));
    ASSERT_EQ(two[1].month, day("2025-10-01"));
    EXPECT_EQ(two[1].recurringIn, dec("200")); // 1 October and the run of 1 November
    EXPECT_EQ(three[1].recurringIn, dec("200"));
    EXPECT_EQ(three[2].recurringIn, dec("0")); // 1 December is a Monday: in December, not shown
    // With December inside the range, its run must still not slip into November.
    EXPECT_EQ(forecast(books, 4, day("2025-08-15"))[2].recurringIn, dec("0"));
    // October judged in November: its forecast, made at the end of September, had both runs.
    EXPECT_EQ(forecastAccuracy(books, day("2025-11-15"))->forecastIn, dec("200"));
}

TEST(CashForecastTest, OpenInstallmentsAndOtherMoney) {
    test::PlanningBooks b;
    // This share applies to overdue invoices and not to bills: the overdue bill of 400 counts in
    // full. The invoice due on 10 March, today itself, is already treated as overdue.
    b.books.forecastSettings.overdueCollection = dec("0.5");
    b.books.forecastSettings.averageMonths = 3;
    // The books open at the end of January, so only February and March can be averaged although
    // the setting allows three months: 900 / 2 = 450 in and 90 / 2 = 45 out.
    b.books.profile.openingDate = day("2025-01-31");
    b.books.documents.append(b.document(DocumentKind::invoice, "1000", "2025-02-01", "2025-03-09"));
    b.books.documents.append(b.document(DocumentKind::invoice, "200", "2025-02-01", "2025-03-10"));
    b.books.documents.append(b.document(DocumentKind::bill, "400", "2025-02-01", "2025-03-09"));
    BusinessDocument foreign = b.document(DocumentKind::invoice, "900", "2025-03-01", "2025-05-02");
    foreign.currency = CurrencyCode::eur();
    // 900 EUR at 0.9 comes to 1000, due on 2 May and so in the second month.
    foreign.rate = dec("0.9");
    b.books.documents.append(foreign);
    // Dated one day after today, this invoice is left out; otherwise April would gain 777. The
    // open quote below is left out as well.
    BusinessDocument future = b.document(DocumentKind::invoice, "777", "2025-03-11", "2025-04-11");
    b.books.documents.append(future);
    BusinessDocument quote = b.document(DocumentKind::invoice, "888", "2025-03-01", "2025-04-11");
    quote.quoteStatus = QuoteStatus::open;
    b.books.documents.append(quote);
    b.sale("2025-02-10", "600");
    b.sale("2025-03-02", "300");
    // Money received against receivables is not other income. Counting it would raise the average
    // from 450 to 949.5.
    b.post("2025-03-03", {{"Bank", "999"}, {"Accounts Receivable", "-999"}});
    b.cost("2025-02-11", "Software", "90");

    const auto months = forecast(AnalyticsBooks(b.books), 3, day("2025-03-10"));
    EXPECT_EQ(months[0].invoicesDue, dec("600")); // half of 1000 and half of 200 overdue
    EXPECT_EQ(months[0].billsDue, dec("400"));
    EXPECT_EQ(months[1].invoicesDue, dec("1000"));
    EXPECT_EQ(months[0].otherIn, dec("450")); // (600 + 300) over February and March
    EXPECT_EQ(months[2].otherOut, dec("45"));
}

TEST(CashForecastTest, NegativeAveragingSettingAveragesNothing) {
    test::PlanningBooks b;
    // With a negative span there is nothing to average, so the sale of 300 leaves other income at
    // zero.
    b.books.forecastSettings.averageMonths = -5;
    b.sale("2025-03-02", "300");
    const auto months = forecast(AnalyticsBooks(b.books), 1, day("2025-03-10"));
    EXPECT_EQ(months[0].otherIn, Decimal());
}

TEST(CashForecastTest, BondsBringTheirCouponsAndRepayment) {
    test::PlanningBooks b;
    Holding bond = b.holdingBought("Bond", InvestmentType::bonds, "2024-05-15", "1000", "100");
    // The rate is in percent per year: 1000 x 5% x 6/12 gives the coupon of 25. Counted in steps
    // of six months, it falls on the maturity date, so May brings both coupon and repayment and
    // April nothing.
    bond.rate = dec("5");
    bond.maturity = day("2025-05-15");
    bond.paymentEveryMonths = 6;
    // bond is a copy, so the rate, maturity and interval reach the books only by putting it back.
    b.books.holdings.replace(0, bond);
    const auto months = forecast(AnalyticsBooks(b.books), 2, day("2025-03-10"));
    EXPECT_EQ(months[0].investmentIncome, Decimal());
    EXPECT_EQ(months[1].month, day("2025-05-01"));
    EXPECT_EQ(months[1].investmentIncome, dec("25"));
    EXPECT_EQ(months[1].maturing, dec("1000"));
}

ForecastMonth month(const char* first, const char* otherIn, const char* otherOut) {
    ForecastMonth m;
    m.month = day(first);
    m.otherIn = dec(otherIn);
    m.otherOut = dec(otherOut);
    return m;
}

// Without an end the change runs on through the last month.
Adjustment change(Adjustment::Kind kind, const char* value, const char* start, std::optional<const char*> end = {}) {
    Adjustment a;
    a.id = Uuid::random();
    a.kind = kind;
    a.value = dec(value);
    a.start = day(start);
    if (end) a.end = day(*end);
    a.isOn = true;
    return a;
}

TEST(ScenariosTest, ChangesApplyInOrderWithinTheirMonths) {
    std::vector<ForecastMonth> months = {month("2025-06-01", "1000", "0"), month("2025-07-01", "1000", "0"),
                                         month("2025-08-01", "1000", "0")};
    // A tenth of 1234.55 is 123.455, which rounds to 123.46 before it is added. The odd amount is
    // there to show that step.
    months[0].recurringIn = dec("1234.55");
    months[0].recurringOut = dec("500");
    const Uuid software = Uuid::random();
    months[0].recurringOutByAccount[software] = dec("500");
    Scenario scenario;
    // A one-time amount goes to the month holding its date, and a negative one counts as money
    // out: August has 2000 + 5000 = 7000. The one dated in May lies before the first month and is
    // dropped. An end of 15 June still covers all of June, but not July.
    scenario.adjustments = {change(Adjustment::Kind::addExpense, "2000", "2025-06-01"),
                            change(Adjustment::Kind::oneTime, "-5000", "2025-08-20"),
                            change(Adjustment::Kind::oneTime, "-7000", "2025-05-20"),
                            change(Adjustment::Kind::changeIncome, "0.1", "2025-06-01", "2025-06-15"),
                            change(Adjustment::Kind::changeExpenses, "-0.2", "2025-06-01")};
    // Tied to one account, the 20% cut takes 100 off that account's 500. The added 2000 is not
    // cut: July still shows it whole.
    scenario.adjustments.back().accountID = software;
    Adjustment off = change(Adjustment::Kind::addIncome, "99999", "2025-06-01");
    off.isOn = false;
    scenario.adjustments.push_back(off);
    const auto applied = applyScenario(scenario, months, dec("10000"));
    EXPECT_EQ(applied[0].recurringIn, dec("1358.01")); // plus 123.46
    EXPECT_EQ(applied[0].otherIn, dec("1100"));
    EXPECT_EQ(applied[0].recurringOut, dec("400"));
    EXPECT_EQ(applied[1].otherIn, dec("1000"));
    EXPECT_EQ(applied[2].otherOut, dec("7000"));
    EXPECT_EQ(applied[1].otherOut, dec("2000"));
    // Ending cash is worked out anew from the changed months; the months passed in carry none.
    EXPECT_EQ(applied[2].endingCash, applied[1].endingCash + applied[2].net());
    EXPECT_EQ(applyScenario(Scenario{}, months, dec("10000"))[0].otherIn, dec("1000"));
}

TEST(ScenariosTest, OutcomeOfARunOfMonths) {
    std::vector<ForecastMonth> months;
    for (const auto& [first, cash, in, out] : {std::tuple{"2025-01-01", "900", "0", "100"},
                                               {"2025-02-01", "800", "0", "100"},
                                               {"2025-03-01", "800", "0", "0"},
                                               {"2025-04-01", "950", "150", "0"}}) {
        ForecastMonth m = month(first, in, out);
        m.endingCash = dec(cash);
        months.push_back(m);
    }
    // Cash of 800 occurs in February and March, and the earlier month is reported. March has a net
    // of zero and does not count as losing cash. The total is -100 - 100 + 0 + 150 = -50, the same
    // as 950 less the starting 1000.
    const ScenarioOutcome result = outcome(months, dec("1000"));
    EXPECT_EQ(result.endingCash, dec("950"));
    EXPECT_EQ(result.lowestCash, dec("800"));
    EXPECT_EQ(result.lowestMonth, day("2025-02-01"));
    EXPECT_EQ(result.monthsLosingCash, 2);
    EXPECT_EQ(result.totalNet, dec("-50"));
    // Without months the starting cash is the lowest, and there is no month to name.
    const ScenarioOutcome empty = outcome({}, dec("1000"));
    EXPECT_EQ(empty.lowestCash, dec("1000"));
    EXPECT_FALSE(empty.lowestMonth);
}

} // namespace
} // namespace kelvo
