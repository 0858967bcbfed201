/*
 * Feeds small in-memory books to the planning and analytics functions and checks exact figures,
 * dates and order. A test fills a PlanningBooks helper with the records it needs, then calls a
 * free function; answers that depend on those records are read through an AnalyticsBooks, except
 * that taxDeadlines takes the records themselves. Where a result depends on today, that day is
 * passed in as an argument. Amounts are decimals built from text, so expected values such as 33.33
 * also fix the rounding.
 */
#include <gtest/gtest.h>

#include "core/analytics/Margins.h"
#include "core/analytics/RecurringMoves.h"
#include "core/analytics/RecurringRevenue.h"
#include "core/analytics/TaxDeadlines.h"
#include "core/records/Budget.h"
#include "core/records/RecurringItem.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// The step grows with the amount: the cases fit steps of 50 below 1,000, 100 at 1,234, 1,000 at
// 123,456 and 10,000 at 1,234,567. An amount already on a step stays put, and a negative one gives
// 0, not a negative limit.
TEST(RoundedLimitTest, RoundsUpToFriendlySteps) {
    const std::pair<const char*, const char*> cases[] = {
        {"432.10", "450"},   {"999.99", "1000"},   {"1000", "1000"},     {"1234", "1300"},
        {"99999", "100000"}, {"123456", "124000"}, {"250000", "250000"}, {"1234567", "1240000"},
        {"0.01", "50"},      {"-5", "0"},          {"50", "50"}};
    for (const auto& [amount, limit] : cases) EXPECT_EQ(roundedLimit(dec(amount)), dec(limit)) << amount;
}

TEST(RecurringMovesTest, StartsWithinRangeAndStopsOnlyOnceTodayPassed) {
    test::PlanningBooks b;
    RecurringItem item = b.item("Retainer", "300", "2025-03-10");
    item.end = day("2025-03-20");
    b.books.recurring.append(item);
    // Posted from Rent to Bank, this item is a cost: it starts inside the range yet adds no row to
    // either result.
    b.books.recurring.append(b.item("Rent", "900", "2025-03-01", "Rent", "Bank"));
    const AnalyticsBooks books(b.books);
    auto moves = recurringMoves(books, day("2025-03-01"), day("2025-03-31"), day("2025-03-15"));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(moves[0].started);
    EXPECT_EQ(moves[0].date, day("2025-03-10"));
    EXPECT_EQ(moves[0].monthly, dec("300.00"));
    // Only the day standing for today changes, to 25 March. The end on 20 March is now past, so a
    // stop row joins the start row and comes ahead of it.
    moves = recurringMoves(books, day("2025-03-01"), day("2025-03-31"), day("2025-03-25"));
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_FALSE(moves[0].started);
    EXPECT_EQ(moves[0].date, day("2025-03-20"));
}

TEST(SuggestedBudgetsTest, AveragesFullMonthsSinceTheBooksStart) {
    test::PlanningBooks b;
    b.books.profile.openingDate = day("2025-01-14");
    b.cost("2025-01-20", "Rent", "100");
    b.cost("2025-02-20", "Rent", "140");
    b.cost("2025-02-21", "Software", "240");
    // A refund alone puts Cost of sales at -50. The account is still suggested, with zero for
    // average and limit instead of -25.
    b.post("2025-02-22", {{"Bank", "50"}, {"Cost of sales", "-50"}});
    Budget budget;
    budget.accountID = b.account("Exchange gain/loss").id;
    b.books.budgets.append(budget);
    // Two months count: January, though the books open on the 14th, and February. The running
    // month of March is left out; with it Rent would average 240 ÷ 3 = 80, not 240 ÷ 2 = 120,
    // which rounds up to the limit of 150.
    const auto suggestions = suggestedBudgets(AnalyticsBooks(b.books), day("2025-03-05"));
    ASSERT_EQ(suggestions.size(), 3u);
    EXPECT_EQ(suggestions[0].account.name, "Rent");
    EXPECT_EQ(suggestions[0].average, dec("120"));
    EXPECT_EQ(suggestions[0].limit, dec("150"));
    EXPECT_EQ(suggestions[1].account.name, "Software");
    EXPECT_EQ(suggestions[2].account.name, "Cost of sales");
    EXPECT_EQ(suggestions[2].average, Decimal());
    EXPECT_EQ(suggestions[2].limit, Decimal());
}

TEST(TaxDeadlinesTest, SchedulesGiveTheirDueDatesWithinTheRange) {
    using E = FilingSchedule::Every;
    struct Case {
        FilingSchedule schedule;
        const char* from;
        const char* through;
        std::vector<const char*> dates;
    };
    // The third schedule value is a month: the one a yearly return falls in, or an anchor for
    // quarters in both directions, so July gives January, April, July and October. Day 31 falls
    // back to the last day of a shorter month and day -4 is raised to the 1st. Both range ends
    // count, while month 13 or a reversed range gives no dates.
    const Case cases[] = {
        {{E::monthly, 15, 1}, "2024-01-20", "2024-04-10", {"2024-02-15", "2024-03-15"}},
        {{E::monthly, 31, 1}, "2023-02-01", "2023-02-28", {"2023-02-28"}},
        {{E::monthly, 31, 1}, "2024-02-01", "2024-05-31", {"2024-02-29", "2024-03-31", "2024-04-30", "2024-05-31"}},
        {{E::quarterly, 20, 7}, "2024-01-01", "2024-12-31", {"2024-01-20", "2024-04-20", "2024-07-20", "2024-10-20"}},
        {{E::yearly, 31, 1}, "2023-01-01", "2025-12-31", {"2023-01-31", "2024-01-31", "2025-01-31"}},
        {{E::yearly, 31, 13}, "2023-01-01", "2025-12-31", {}},
        {{E::monthly, 15, 1}, "2024-03-15", "2024-03-15", {"2024-03-15"}},
        {{E::monthly, 15, 1}, "2024-03-15", "2024-02-10", {}},
        {{E::monthly, -4, 1}, "2024-03-01", "2024-04-30", {"2024-03-01", "2024-04-01"}},
    };
    for (const Case& c : cases) {
        std::vector<LocalDate> expected;
        for (const char* d : c.dates) expected.push_back(day(d));
        EXPECT_EQ(deadlines(c.schedule, day(c.from), day(c.through)), expected) << c.from << " " << c.schedule.day;
    }
}

TEST(TaxDeadlinesTest, CodesOnTheSameDateKeepTheirOrder) {
    test::PlanningBooks b;
    for (const char* code : {"B", "A", "C"}) {
        TaxCode tax;
        tax.id = Uuid::random();
        tax.code = code;
        if (std::string(code) != "C") tax.filing = FilingSchedule{FilingSchedule::Every::monthly, 20, 1};
        b.books.taxCodes.append(tax);
    }
    // B and A each fall due on 20 January and 20 February, which makes four rows; C has no
    // schedule. Rows go by date, and B stays ahead of A because it was stored first.
    const auto list = taxDeadlines(b.books, day("2024-01-01"), day("2024-02-28"));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].code.code, "B");
    EXPECT_EQ(list[1].code.code, "A");
    EXPECT_EQ(list[2].date, day("2024-02-20"));
}

// A code switched to exempt owes nothing and has no return to file: its schedule, kept from
// before, puts no deadline on the calendar.
TEST(TaxDeadlinesTest, AnExemptCodeHasNone) {
    test::PlanningBooks b;
    for (const TaxCode::Kind kind : {TaxCode::Kind::withholding, TaxCode::Kind::exempt}) {
        TaxCode tax;
        tax.id = Uuid::random();
        tax.code = kind == TaxCode::Kind::exempt ? "EX" : "WH";
        tax.kind = kind;
        tax.filing = FilingSchedule{FilingSchedule::Every::monthly, 15, 1};
        b.books.taxCodes.append(tax);
    }
    const auto list = taxDeadlines(b.books, day("2024-01-01"), day("2024-02-28"));
    ASSERT_EQ(list.size(), 2u);
    for (const TaxDeadline& deadline : list) EXPECT_EQ(deadline.code.code, "WH");
}

TEST(RecurringRevenueTest, NormalisesEachItemToAMonth) {
    struct Case {
        Frequency frequency;
        const char* amount;
        std::optional<std::int64_t> interval;
        const char* monthly;
    };
    // A week counts as 52/12 of a month: 120 × 52 ÷ 12 = 520, halved to 260 by an interval of 2.
    // The 2 inside Weekly is not the interval, since without one the full 520 stands. Daily uses
    // 365 days: 10 × 365 ÷ 12 = 304.17.
    const Case cases[] = {
        {frequency::Monthly{1}, "1000", {}, "1000.00"}, {frequency::Weekly{2}, "120", {}, "520.00"},
        {frequency::Weekly{2}, "120", 2, "260.00"},     {frequency::Quarterly{1, 1}, "100", {}, "33.33"},
        {frequency::Yearly{1, 1}, "1000", {}, "83.33"}, {frequency::Daily{}, "10", {}, "304.17"},
    };
    for (const Case& c : cases) {
        test::PlanningBooks b;
        RecurringItem item = b.item("Item", c.amount, "2025-01-01");
        item.frequency = c.frequency;
        item.interval = c.interval;
        b.books.recurring.append(item);
        EXPECT_EQ(monthlyRecurringRevenue(AnalyticsBooks(b.books), day("2025-03-01"), day("2025-03-01")),
                  dec(c.monthly))
            << c.amount;
    }
}

TEST(RecurringRevenueTest, ConvertsVariesAndLeavesOutCostsEndedAndPausedItems) {
    test::PlanningBooks b;
    RecurringItem foreign = b.item("Foreign", "100", "2025-01-01");
    foreign.amount.currency = CurrencyCode::eur();
    foreign.rate = dec("0.8");
    RecurringItem unconverted = foreign;
    unconverted.id = Uuid::random();
    unconverted.rate = Decimal();
    RecurringItem varying = b.item("Varying", "90", "2025-01-01");
    varying.amountVaries = true;
    // The three latest runs set the figure, not the item's own 90: (100 + 110 + 130) ÷ 3 = 113.33.
    // The December run is stored last yet left out, so date and not storage order picks them.
    for (const auto& [date, amount] :
         {std::pair{"2025-01-01", "100"}, {"2025-02-01", "110"}, {"2025-03-01", "130"}, {"2024-12-01", "999"}}) {
        b.run(date, varying, amount);
    }
    RecurringItem cost = b.item("Rent", "900", "2025-01-01", "Rent", "Bank");
    // Out of the figure for 10 March, like the paused item, but both are in the one for 28
    // February: 125 + 113.33 + 50 + 70 = 358.33.
    RecurringItem ended = b.item("Ended", "50", "2025-01-01");
    ended.end = day("2025-03-09");
    RecurringItem paused = b.item("Paused", "70", "2025-01-01");
    paused.isPaused = true;
    for (const RecurringItem& i : {foreign, unconverted, varying, cost, ended, paused}) b.books.recurring.append(i);
    const AnalyticsBooks books(b.books);
    // The euro item without any rate has no figure in dollars: it is left out, not added as
    // 100 dollars.
    const auto rows = recurringRevenueByItem(books, day("2025-03-10"), day("2025-03-10"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].item->name, "Foreign");
    EXPECT_EQ(rows[0].monthly, dec("125.00"));
    EXPECT_EQ(rows[1].monthly, dec("113.33"));
    EXPECT_EQ(monthlyRecurringRevenue(books, day("2025-03-10"), day("2025-03-10")), dec("238.33"));
    // A paused item still counts in earlier months.
    EXPECT_EQ(monthlyRecurringRevenue(books, day("2025-02-28"), day("2025-03-10")), dec("358.33"));
    // With a euro rate in the books it counts at that rate.
    b.books.rates.set(ExchangeRate{CurrencyCode::eur(), day("2025-01-01"), dec("0.5")});
    // Rates are euros per dollar. Only the item without a rate of its own takes the 0.5, giving
    // 100 ÷ 0.5 = 200; the other keeps 0.8 and stays at 125, hence 125 + 200 + 113.33 = 438.33.
    EXPECT_EQ(monthlyRecurringRevenue(AnalyticsBooks(b.books), day("2025-03-10"), day("2025-03-10")), dec("438.33"));
}

TEST(RecurringRevenueTest, LastRunShiftedOffTheWeekendStillCounts) {
    test::PlanningBooks b;
    RecurringItem item = b.item("Limited", "100", "2025-03-01"); // Saturday
    item.times = 1;
    item.shift = ShiftRule::nextBusinessDay;
    b.books.recurring.append(item);
    const AnalyticsBooks books(b.books);
    // The single run moves from Saturday to Monday 3 March, and the item counts through that day
    // instead of dropping out after the 1st.
    EXPECT_EQ(monthlyRecurringRevenue(books, day("2025-03-03"), day("2025-03-03")), dec("100"));
    EXPECT_EQ(monthlyRecurringRevenue(books, day("2025-03-04"), day("2025-03-04")), Decimal());
}

TEST(MarginsTest, CostOfRevenueMarginSpendingAndDaysToPay) {
    test::PlanningBooks b;
    EXPECT_TRUE(isCostOfRevenue(b.account("Cost of sales")));
    EXPECT_FALSE(isCostOfRevenue(b.account("Rent")));
    // Neither a number starting with 5 nor the expense type is enough alone: 5000 fails as income,
    // and 05 fails as an expense account.
    EXPECT_FALSE(isCostOfRevenue(test::makeAccount("5000", "Odd", AccountType::income)));
    EXPECT_FALSE(isCostOfRevenue(test::makeAccount("05", "Odd", AccountType::expense)));
    b.sale("2025-01-10", "3");
    b.cost("2025-01-11", "Cost of sales", "1");
    b.sale("2025-02-10", "100");
    b.cost("2025-02-11", "Cost of sales", "150");
    b.cost("2025-02-12", "Rent", "10");
    b.post("2025-02-13", {{"Bank", "4"}, {"Rent", "-4"}});
    const AnalyticsBooks books(b.books);
    // The day given picks its whole month. January is (3 - 1) ÷ 3 = 0.6667 and February (100 -
    // 150) ÷ 100 = -0.5, with Rent left out. March has no revenue to divide by, so it has no
    // margin.
    EXPECT_EQ(grossMargin(books, day("2025-01-20")), dec("0.6667"));
    EXPECT_EQ(grossMargin(books, day("2025-02-01")), dec("-0.5"));
    EXPECT_FALSE(grossMargin(books, day("2025-03-01")));
    const std::vector<LocalDate> months = {day("2025-02-01"), day("2025-03-01"), day("2025-01-31")};
    EXPECT_EQ(spending(books, b.account("Rent").id, months), (std::vector<Decimal>{dec("6"), Decimal(), Decimal()}));

    test::PlanningBooks paid;
    auto invoice = [&](const char* issued, std::vector<std::pair<const char*, const char*>> payments) {
        BusinessDocument d = paid.document(DocumentKind::invoice, "100", issued, issued);
        for (const auto& [date, amount] : payments)
            d.payments.push_back(Payment{Uuid::random(), day(date), dec(amount), dec("1"), {}, {}});
        paid.books.documents.append(d);
    };
    invoice("2025-03-01", {{"2025-03-31", "100"}});
    invoice("2025-04-01", {{"2025-04-10", "50"}, {"2025-04-22", "50"}});
    // Still half open, so it is not averaged. The one above counts up to its last payment, 21
    // days.
    invoice("2025-04-01", {{"2025-04-10", "50"}});
    // Paid on 30 January, this one stays out, while the next, paid on 31 January, counts: that is
    // six months before the date asked for.
    invoice("2024-01-01", {{"2025-01-30", "100"}});
    invoice("2025-01-01", {{"2025-01-31", "100"}});
    EXPECT_EQ(averageDaysToPay(AnalyticsBooks(paid.books), day("2025-07-31")), dec("27")); // (30 + 21 + 30) ÷ 3
    const test::PlanningBooks none;
    EXPECT_FALSE(averageDaysToPay(AnalyticsBooks(none.books), day("2025-07-31")));
}

} // namespace
} // namespace kelvo
