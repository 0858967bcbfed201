/*
 * Checks how posted entries turn into profit, cash flow, recurring revenue, drivers and sources
 * for a span of dates. A test posts signed amounts, positive for a debit and negative for a
 * credit, wraps the records in an AnalyticsBooks and asks about a period. The day the books start
 * shapes the results: earlier entries are an opening position that shows in ending cash but not in
 * revenue, costs or cash flow. Revenue is recurring when its entry is a recurring item's run or
 * belongs to a repeating invoice.
 */
#include <gtest/gtest.h>

#include "core/analytics/IncomeDrivers.h"
#include "core/analytics/ProfitPeriods.h"
#include "core/analytics/RevenueSources.h"
#include "core/records/Contact.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/RecurringItem.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// With neither entries nor an opening date there is no start day, so the period lies outside the
// books, and its figures are zero rather than absent.
TEST(ProfitPeriodsTest, BooksWithoutEntriesHaveNoStartAndZeroPeriods) {
    test::PlanningBooks b;
    const AnalyticsBooks books(b.books);
    EXPECT_FALSE(books.analyticsStart());
    const ProfitPeriod p = profitPeriod(books, day("2025-01-01"), day("2025-01-31"));
    EXPECT_EQ(p.revenue, Decimal());
    EXPECT_EQ(p.endingCash, Decimal());
    EXPECT_FALSE(p.inBooks);
}

TEST(ProfitPeriodsTest, OpeningDateStartsTheBooksAndKeepsEarlierCashOutOfCashInButInEndingCash) {
    test::PlanningBooks b;
    b.books.profile.openingDate = day("2024-03-31");
    b.post("2024-03-31", {{"Bank", "1000"}, {"Equity", "-1000"}});
    b.sale("2024-04-02", "300");
    const AnalyticsBooks books(b.books);
    // The books start the day after the opening date. The 1,000 posted on 31 March is therefore no
    // cash in for March but is in its ending cash, and April ends at 1,000 + 300 = 1,300.
    EXPECT_EQ(books.analyticsStart(), day("2024-04-01"));
    const ProfitPeriod march = profitPeriod(books, day("2024-03-01"), day("2024-03-31"));
    EXPECT_FALSE(march.inBooks);
    EXPECT_EQ(march.cashIn, Decimal());
    EXPECT_EQ(march.endingCash, dec("1000"));
    const ProfitPeriod april = profitPeriod(books, day("2024-04-01"), day("2024-04-30"));
    EXPECT_TRUE(april.inBooks);
    EXPECT_EQ(april.cashIn, dec("300"));
    EXPECT_EQ(april.revenue, dec("300"));
    EXPECT_EQ(april.endingCash, dec("1300"));
}

// What is dated before the books start is their opening position: no period counts it, whether
// the books start after their opening date or after the day they are closed through, and a
// period that runs across the start counts from it, as the profit and loss of the same dates.
TEST(ProfitPeriodsTest, EntriesBeforeTheBooksStartCountInNoPeriod) {
    const struct {
        const char* name;
        bool closed;
    } cases[] = {{"opening date", false}, {"closed through", true}};
    for (const auto& c : cases) {
        test::PlanningBooks b;
        // Either date leads to the same start, the day after the 14th, so one set of expectations
        // serves both cases.
        if (c.closed) b.books.closedThrough = day("2024-12-14");
        else b.books.profile.openingDate = day("2024-12-14");
        const Uuid early = b.contact("Early");
        const RecurringItem item = b.item("Retainer", "200", "2024-12-01");
        b.books.recurring.append(item);
        b.sale("2024-11-20", "400", early);
        b.sale("2024-12-10", "500", early);
        b.run("2024-12-12", item, "200");
        b.cost("2024-12-13", "Rent", "70");
        b.sale("2024-12-20", "300");
        b.cost("2024-12-21", "Rent", "30");
        const AnalyticsBooks books(b.books);
        EXPECT_EQ(books.analyticsStart(), day("2024-12-15")) << c.name;

        const ProfitPeriod november = profitPeriod(books, day("2024-11-01"), day("2024-11-30"));
        EXPECT_FALSE(november.inBooks) << c.name;
        EXPECT_EQ(november.revenue, Decimal()) << c.name;
        EXPECT_EQ(november.cashIn, Decimal()) << c.name;
        EXPECT_EQ(november.endingCash, dec("400")) << c.name;

        // The period begins on the 1st but counts from the 15th, so only the 300 sale and the 30
        // cost are in it. Ending cash takes in the earlier entries too: 400 + 500 + 200 - 70 + 300
        // - 30 = 1,300.
        const ProfitPeriod december = profitPeriod(books, day("2024-12-01"), day("2024-12-31"));
        EXPECT_TRUE(december.inBooks) << c.name;
        EXPECT_EQ(december.revenue, dec("300")) << c.name;
        EXPECT_EQ(december.recurring, Decimal()) << c.name;
        EXPECT_EQ(december.costs, dec("30")) << c.name;
        EXPECT_EQ(december.cashIn, dec("300")) << c.name;
        EXPECT_EQ(december.cashOut, dec("30")) << c.name;
        EXPECT_EQ(december.endingCash, dec("1300")) << c.name;

        EXPECT_EQ(revenueByEntry(books, day("2024-11-01"), day("2024-12-31")).size(), 1U) << c.name;
        EXPECT_EQ(recurringRevenue(books, day("2024-11-01"), day("2024-12-31")), Decimal()) << c.name;
        const std::vector<RevenueSource> sources = revenueSources(books, day("2024-11-01"), day("2024-12-31"));
        ASSERT_EQ(sources.size(), 1U) << c.name;
        EXPECT_EQ(sources.front().amount, dec("300")) << c.name;
        // The first month's drivers set it against nothing: the month before has no figures.
        for (const IncomeDriver& driver : incomeDrivers(books, day("2024-12-01"), day("2025-01-10")))
            EXPECT_EQ(driver.before, Decimal()) << c.name << " " << driver.name;
    }
}

TEST(ProfitPeriodsTest, RecurringPartStaysWithinRevenue) {
    struct Case {
        const char* oneOff;
        const char* recurring;
        const char* expectedRecurring;
        const char* expectedOneOff;
    };
    // Recurring is held between zero and total revenue, and one-off is the rest. With -100 and 500
    // the revenue is 400, so recurring is cut to 400 and one-off is 0; with -500 and 300 the
    // revenue is -200, so recurring is 0.
    for (const Case& c :
         {Case{"-500", "300", "0", "-200"}, Case{"-100", "500", "400", "0"}, Case{"100", "300", "300", "100"}}) {
        test::PlanningBooks b;
        const RecurringItem item = b.item("Retainer", "300", "2025-01-05");
        b.books.recurring.append(item);
        b.sale("2025-01-04", c.oneOff);
        b.run("2025-01-05", item, c.recurring);
        const ProfitPeriod p = profitPeriod(AnalyticsBooks(b.books), day("2025-01-01"), day("2025-01-31"));
        EXPECT_EQ(p.recurring, dec(c.expectedRecurring)) << c.oneOff << " " << c.recurring;
        EXPECT_EQ(p.oneOff(), dec(c.expectedOneOff)) << c.oneOff << " " << c.recurring;
    }
}

TEST(ProfitPeriodsTest, RepeatingInvoiceEntryIsRecurringAndCancellingLinesGiveNoRow) {
    test::PlanningBooks b;
    const JournalEntry issued = b.post("2025-02-03", {{"Accounts Receivable", "250"}, {"Sales", "-250"}});
    BusinessDocument invoice = b.document(DocumentKind::invoice, "250", "2025-02-03", "2025-03-03");
    // entryID ties the posted entry to the invoice and repeatID marks the invoice as a repeating
    // one; together they make the revenue recurring without a recurring item.
    invoice.entryID = issued.id;
    invoice.repeatID = Uuid::random();
    b.books.documents.append(invoice);
    // Moving 40 from one income account to another nets to zero revenue, so the entry gives no row
    // at all.
    b.post("2025-02-04", {{"Sales", "40"}, {"Services", "-40"}});
    const AnalyticsBooks books(b.books);
    const std::vector<RevenueRow> rows = revenueByEntry(books, day("2025-02-01"), day("2025-02-28"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].recurring);
    EXPECT_EQ(recurringRevenue(books, day("2025-02-01"), day("2025-02-28")), dec("250"));
}

TEST(ProfitPeriodsTest, TransfersAndInvestmentEntriesStayOutOfCashFlow) {
    test::PlanningBooks b;
    b.post("2025-01-02", {{"Bank", "1000"}, {"Equity", "-1000"}});
    b.post("2025-01-10", {{"Savings", "400"}, {"Bank", "-400"}});
    const JournalEntry purchase = b.post("2025-01-11", {{"Equity", "100"}, {"Bank", "-100"}});
    InvestmentTrade trade;
    // Linked to a trade, the payment of 100 is not cash out, yet it lowers ending cash: 1,000 -
    // 100 = 900. The transfer leaves that total alone, since Savings counts as cash too.
    trade.entryID = purchase.id;
    b.books.trades.append(trade);
    const ProfitPeriod p = profitPeriod(AnalyticsBooks(b.books), day("2025-01-05"), day("2025-01-31"));
    EXPECT_EQ(p.cashIn, Decimal());
    EXPECT_EQ(p.cashOut, Decimal());
    EXPECT_EQ(p.endingCash, dec("900"));
}

TEST(ProfitPeriodsTest, MonthsAndQuartersAreCutAtToday) {
    test::PlanningBooks b;
    const AnalyticsBooks books(b.books);
    // Months come oldest first and finish with the one holding the given day, which is cut at
    // today, 15 March.
    const auto months = profitMonths(books, day("2025-03-20"), 3, day("2025-03-15"));
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(months[0].start, day("2025-01-01"));
    EXPECT_EQ(months[0].end, day("2025-01-31"));
    EXPECT_EQ(months[1].end, day("2025-02-28"));
    EXPECT_EQ(months[2].end, day("2025-03-15"));
    // May begins after today. Its end stays at 1 May instead of moving back to 15 March, which
    // would put it before the start.
    const auto later = profitMonths(books, day("2025-05-01"), 1, day("2025-03-15"));
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].end, day("2025-05-01"));
    // February belongs to the quarter that starts in January, so the one before it starts in
    // October of the previous year and is whole.
    const auto quarters = profitQuarters(books, day("2025-02-10"), 2, day("2025-02-10"));
    ASSERT_EQ(quarters.size(), 2u);
    EXPECT_EQ(quarters[0].start, day("2024-10-01"));
    EXPECT_EQ(quarters[0].end, day("2024-12-31"));
    EXPECT_EQ(quarters[1].start, day("2025-01-01"));
    EXPECT_EQ(quarters[1].end, day("2025-02-10"));
    EXPECT_TRUE(profitMonths(books, day("2025-03-01"), 0, day("2025-03-15")).empty());
    EXPECT_TRUE(profitMonths(books, day("2025-03-01"), -4, day("2025-03-15")).empty());
}

TEST(IncomeDriversTest, RevenueAndCostChangesWithTheirContactsLargestFirst) {
    test::PlanningBooks b;
    const Uuid acme = b.contact("Acme");
    const Uuid landlord = b.contact("Landlord", Contact::Kind::vendor);
    const RecurringItem item = b.item("Retainer", "1000", "2025-02-01");
    b.books.recurring.append(item);
    b.run("2025-02-01", item, "1000", acme);
    b.run("2025-03-01", item, "1200", acme);
    b.cost("2025-02-05", "Rent", "800", landlord);
    b.cost("2025-03-05", "Rent", "900", landlord);
    b.cost("2025-02-07", "Software", "600");
    // Less than half a cent, so this cost makes no driver.
    b.cost("2025-03-06", "Cost of sales", "0.004");
    // March is set against February, and change is the effect on profit: Software falls from 600
    // to 0 for +600, revenue grows from 1,000 to 1,200 for +200, and Rent rises from 800 to 900
    // for -100.
    const auto drivers = incomeDrivers(AnalyticsBooks(b.books), day("2025-03-01"), day("2025-03-15"));
    ASSERT_EQ(drivers.size(), 3u);
    EXPECT_EQ(drivers[0].name, "Software");
    EXPECT_EQ(drivers[0].change, dec("600"));
    EXPECT_EQ(drivers[0].now, Decimal());
    EXPECT_EQ(drivers[1].kind, IncomeDriver::Kind::recurringRevenue);
    EXPECT_EQ(drivers[1].change, dec("200"));
    EXPECT_EQ(drivers[1].contactName, "Acme");
    EXPECT_EQ(drivers[2].name, "Rent");
    EXPECT_EQ(drivers[2].change, dec("-100"));
    EXPECT_EQ(drivers[2].contactName, "Landlord");
}

TEST(RevenueSourcesTest, GroupsByContactItemAndMemo) {
    test::PlanningBooks b;
    const Uuid acme = b.contact("Acme");
    const RecurringItem item = b.item("Hosting", "100", "2025-01-01");
    b.books.recurring.append(item);
    // A contact outranks the item, so both runs and the plain sale merge under Acme: 400 + 400 +
    // 200 = 1,000 in three entries. The run of 12 January has no contact and goes under the item's
    // name.
    b.run("2025-01-10", item, "400", acme);
    b.run("2025-01-10", item, "400", acme);
    b.sale("2025-01-11", "200", acme);
    b.run("2025-01-12", item, "50");
    JournalEntry cash1 = b.entry("2025-01-13", {{"Bank", "30"}, {"Sales", "-30"}});
    cash1.memo = "Market stall";
    b.books.entries.append(cash1);
    JournalEntry cash2 = cash1;
    // The copy needs an id of its own. Both entries have the same memo and no contact, so they
    // form one source with a count of 2.
    cash2.id = Uuid::random();
    b.books.entries.append(cash2);
    JournalEntry blank = b.entry("2025-01-14", {{"Bank", "20"}, {"Sales", "-20"}});
    // With no contact, item or memo to name it, the source becomes Other income.
    blank.memo = "";
    b.books.entries.append(blank);
    const Uuid refunds = b.contact("Refunded");
    // Revenue from this contact is -70 in total, and it gets no source.
    b.post("2025-01-15", {{"Sales", "70"}, {"Bank", "-70"}}, refunds);

    const auto sources = revenueSources(AnalyticsBooks(b.books), day("2025-01-01"), day("2025-01-31"));
    ASSERT_EQ(sources.size(), 4u);
    EXPECT_EQ(sources[0].name, "Acme");
    EXPECT_EQ(sources[0].amount, dec("1000"));
    EXPECT_EQ(sources[0].count, 3);
    EXPECT_TRUE(sources[0].isRecurring);
    EXPECT_EQ(sources[0].recurringItemID, item.id);
    EXPECT_EQ(sources[1].name, "Market stall");
    EXPECT_EQ(sources[1].count, 2);
    EXPECT_EQ(sources[2].name, "Hosting");
    EXPECT_FALSE(sources[2].contactID);
    EXPECT_EQ(sources[3].name, "Other income");
}

} // namespace
} // namespace kelvo
