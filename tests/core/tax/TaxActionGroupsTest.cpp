/*
 * Pins down how one tax return is sorted into an action group, how many days late it is, and how
 * lists of returns become groups, summary figures and a history by fiscal year. The helpers build
 * a first-quarter return and its filing, and the tests change single fields before passing the
 * result to the functions under test with a fixed day as today. No test reads the clock, so
 * expected day counts stay constant. One table checks grouping, lateness and the overdue count on
 * the same return, so the three cannot drift apart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/tax/TaxActionGroups.h"
#include "support/TaxBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::TaxBooks;
using Group = TaxActionGroup;

/// A return of the first quarter of 2024, due 2024-04-30, with `collected` tax and `filing`.
TaxReturn firstQuarter(const char* collected, std::optional<TaxFiling> filing = std::nullopt,
                       std::optional<const char*> due = "2024-04-30") {
    TaxReturn r;
    r.account.id = Uuid::random();
    r.account.code = "2200";
    // A null `due` leaves the period without a due date, which is how the tables express a return
    // that can never be late.
    r.period = TaxPeriod{day("2024-01-01"), day("2024-03-31"), due ? std::optional(day(*due)) : std::nullopt};
    r.collected = dec(collected);
    r.filing = std::move(filing);
    return r;
}

// Builds a payment with an entry behind it. Without `filedOn` the return counts as paid in part or
// in full but not as filed, so 4 paid on 10 still moves through collecting, ready and overdue as
// the days pass.
TaxFiling paid(const char* amount, std::optional<const char*> filedOn = std::nullopt) {
    TaxFiling f;
    f.id = Uuid::random();
    f.amount = dec(amount);
    f.paidOn = day("2024-04-10");
    f.entryID = Uuid::random();
    if (filedOn) f.filedOn = day(*filedOn);
    return f;
}

// Starts from a zero payment filed on 2024-04-10, then drops the entry and sets `notPaid`. That
// separates it from `paid("0", "2024-04-10")`: with 10 collected, this one lands in `filedToPay`,
// the other in `changedSinceFiling`.
TaxFiling filedNotPaid() {
    TaxFiling f = paid("0", "2024-04-10");
    f.entryID.reset();
    f.notPaid = true;
    return f;
}

TEST(TaxActionGroupsTest, FollowsAReturnThroughItsLife) {
    struct Row {
        const char* name;
        TaxReturn taxReturn;
        const char* today;
        std::optional<Group> group;
        std::optional<std::int64_t> late;
    };
    // Neighbouring rows sit on either side of a boundary. The last day of the period still
    // collects and the due date itself is not late, so 2024-05-01 gives 1 day and 2024-05-31 gives
    // 31. A filing date outranks the calendar: the part-paid, filed return is `filedToPay` on
    // 2024-03-15, while its period is still running.
    const Row rows[] = {
        {"period ends today", firstQuarter("10"), "2024-03-31", Group::collecting, std::nullopt},
        {"the day after", firstQuarter("10"), "2024-04-01", Group::readyToPay, std::nullopt},
        {"on the due date", firstQuarter("10"), "2024-04-30", Group::readyToPay, std::nullopt},
        {"the day after the due date", firstQuarter("10"), "2024-05-01", Group::overdue, 1},
        {"a month late", firstQuarter("10"), "2024-05-31", Group::overdue, 31},
        {"nothing collected", firstQuarter("0"), "2024-04-01", std::nullopt, std::nullopt},
        {"no due date is never late", firstQuarter("10", std::nullopt, std::nullopt), "2030-01-01", Group::readyToPay,
         std::nullopt},
        {"filed, not paid", firstQuarter("10", filedNotPaid()), "2024-06-01", Group::filedToPay, 32},
        {"part paid and filed", firstQuarter("10", paid("4", "2024-04-10")), "2024-03-15", Group::filedToPay,
         std::nullopt},
        {"part paid, period running", firstQuarter("10", paid("4")), "2024-03-15", Group::collecting, std::nullopt},
        {"part paid, ended", firstQuarter("10", paid("4")), "2024-04-15", Group::readyToPay, std::nullopt},
        {"part paid, past due", firstQuarter("10", paid("4")), "2024-05-02", Group::overdue, 2},
        {"filed at 0, now owes", firstQuarter("10", paid("0", "2024-04-10")), "2024-05-02", Group::changedSinceFiling,
         2},
        {"filed at 0, owes nothing", firstQuarter("0", paid("0", "2024-04-10")), "2024-05-02", std::nullopt,
         std::nullopt},
        {"paid", firstQuarter("10", paid("10")), "2024-05-02", std::nullopt, std::nullopt},
        // Past the due date with nothing to pay is no overdue return: a refund is claimed by filing.
        {"refund due: ready to claim, never late", firstQuarter("-10"), "2024-05-02", Group::readyToPay, std::nullopt},
        {"overpaid, past due", firstQuarter("10", paid("12")), "2024-05-02", Group::readyToPay, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(taxActionGroup(row.taxReturn, day(row.today)), row.group) << row.name;
        // Lateness does not depend on the overdue group: a filed but unpaid return is 32 days late
        // on 2024-06-01 while staying in `filedToPay`.
        EXPECT_EQ(daysLate(row.taxReturn, day(row.today)), row.late) << row.name;
        // The strip above the groups counts the very returns the overdue group lists.
        const TaxSummaryFigures figures = taxSummaryFigures(std::span(&row.taxReturn, 1), day(row.today), Decimal());
        // The count follows the group, not the lateness, so late returns in `filedToPay` or
        // `changedSinceFiling` give 0 here.
        EXPECT_EQ(figures.overdueCount, row.group == Group::overdue ? 1 : 0) << row.name;
    }
}

TEST(TaxActionGroupsTest, GroupsComeInCaseOrderSortedByKeyDateThenCode) {
    TaxReturn overdueLater = firstQuarter("10");
    overdueLater.period.due = day("2024-04-20");
    overdueLater.account.code = "2300";
    TaxReturn overdueEarlier = firstQuarter("10");
    overdueEarlier.account.code = "2400";
    overdueEarlier.period.due = day("2024-04-15");
    // Copied after the due date and before the code is changed, so it ties with `overdueLater` on
    // 2024-04-20 and only the code can order the two.
    TaxReturn overdueSameDay = overdueLater;
    overdueSameDay.account.code = "2210";
    TaxReturn collecting = firstQuarter("10");
    collecting.period = TaxPeriod{day("2024-04-01"), day("2024-06-30"), std::nullopt};
    // The input is deliberately out of order, and the return with nothing collected and nothing
    // paid belongs to no group, which is why two groups are expected from five returns.
    const std::vector<TaxReturn> returns{collecting, overdueLater, firstQuarter("0", paid("0")), overdueEarlier,
                                         overdueSameDay};
    const std::vector<TaxActionGroupReturns> groups = taxActionGroups(returns, day("2024-05-20"));
    // Stops the test on a wrong size, since the lines below index into the vector.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].group, Group::overdue);
    std::vector<std::string> codes;
    for (const TaxReturn& r : groups[0].returns) codes.push_back(r.account.code);
    // 2400 leads because it is due on 2024-04-15, although its code is the largest; 2210 and 2300
    // share 2024-04-20 and fall back to code order.
    EXPECT_EQ(codes, (std::vector<std::string>{"2400", "2210", "2300"}));
    EXPECT_EQ(groups[1].group, Group::collecting);
}

TEST(TaxActionGroupsTest, SummaryFiguresAddWhatRemainsOnOpenReturns) {
    TaxReturn overdue = firstQuarter("10");
    TaxReturn dueLater = firstQuarter("20");
    // The period has ended but the due date is still ahead, so this return adds to what is to pay
    // without being overdue.
    dueLater.period = TaxPeriod{day("2024-04-01"), day("2024-04-30"), day("2024-06-15")};
    dueLater.account.code = "2300";
    TaxReturn sameDay = dueLater;
    sameDay.account.code = "2210";
    sameDay.collected = dec("5");
    TaxReturn noDueDate = firstQuarter("7", std::nullopt, std::nullopt);
    TaxReturn running = firstQuarter("3");
    // The due date falls before the period ends. The return is a candidate for the next due date,
    // yet its 3 stays out of `toPay` while the period runs.
    running.period = TaxPeriod{day("2024-05-01"), day("2024-05-31"), day("2024-05-20")}; // due today
    // A refund must not offset what other returns owe: counting the -50 would turn 42 into -8.
    TaxReturn refund = firstQuarter("-50");

    const LocalDate today = day("2024-05-20");
    const std::vector<TaxReturn> returns{overdue, dueLater, sameDay, noDueDate, running, refund};
    const TaxSummaryFigures figures = taxSummaryFigures(returns, today, dec("100"));
    EXPECT_EQ(figures.toPay, dec("42")) << "ended periods: 10 + 20 + 5 + 7";
    EXPECT_EQ(figures.overdue, dec("10"));
    EXPECT_EQ(figures.overdueCount, 1);
    ASSERT_TRUE(figures.next);
    EXPECT_EQ(figures.next->period.due, today) << "due today counts as next";
    // The reserve of 100, the 42 from ended periods and the 3 still being collected make 145, so
    // setting aside covers running periods that `toPay` leaves out.
    EXPECT_EQ(figures.setAside, dec("145"));

    const TaxSummaryFigures later = taxSummaryFigures(returns, day("2024-05-21"), dec("-5"));
    ASSERT_TRUE(later.next);
    // A day later the return due on 2024-05-20 is no longer next, and two returns due on
    // 2024-06-15 compete.
    EXPECT_EQ(later.next->account.code, "2210") << "same due date: the smaller code";
    EXPECT_EQ(later.setAside, dec("45")) << "a negative reserve adds nothing";
    // The running return whose due date came before its period ends is still collecting: no
    // overdue group lists it, so neither does the count.
    EXPECT_EQ(later.overdueCount, 1);

    TaxBooks empty(std::nullopt);
    empty.books.taxCodes = {};
    // With no tax codes, every figure is zero or empty except `setAside`, which still carries the
    // reserve of 12.
    EXPECT_EQ(taxSummaryFigures(empty.books, today, dec("12")), (TaxSummaryFigures{{}, {}, 0, {}, dec("12")}));
    EXPECT_TRUE(taxActionGroups(empty.books, today).empty());
    EXPECT_TRUE(taxHistoryYears(empty.books, today).empty());
}

TEST(TaxActionGroupsTest, HistoryGroupsFinishedReturnsByFiscalYear) {
    TaxReturn march = firstQuarter("10", paid("10"));
    march.period = TaxPeriod{day("2025-03-01"), day("2025-03-31"), day("2025-04-20")};
    TaxReturn april = march;
    april.period = TaxPeriod{day("2025-04-01"), day("2025-04-30"), day("2025-05-20")};
    TaxReturn aprilOther = april;
    aprilOther.account.code = "2300";
    TaxReturn open = firstQuarter("10");
    // Shares April's period but is unpaid, so it must be missing from the history.
    open.period = april.period;
    const std::vector<TaxHistoryYear> years =
        taxHistoryYears(std::vector<TaxReturn>{march, april, open, aprilOther}, day("2025-06-01"), 4);
    ASSERT_EQ(years.size(), 2u);
    EXPECT_EQ(years[0].year, day("2025-04-01"));
    ASSERT_EQ(years[0].returns.size(), 2u);
    EXPECT_EQ(years[0].returns[0].account.code, "2300") << "equal dates: codes in reverse";
    EXPECT_EQ(years[1].year, day("2024-04-01"));
    EXPECT_EQ(years[1].returns, std::vector<TaxReturn>{march});
}

} // namespace
} // namespace kelvo
