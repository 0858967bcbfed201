/*
 * Checks the rows, balances and totals that LedgerModel derives from a workspace's books for a
 * period, an optional account and a search text. Each test posts entries first and then calls
 * build(), which returns a model holding a flat list of items and one section per listed account.
 * kinds() and balances() reduce the items to short lists, so that a test can state the order of
 * rows and the running balance in one line. Most of the worked figures turn on three things: what
 * falls before the period, where a fiscal year begins, and what a search hides.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/views/ledger/model/LedgerModel.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::ledger_model_test {
namespace {

using namespace test;
using Kind = LedgerItem::Kind;

// Builds the names and the model from one workspace, so both see the same accounts. The names end
// with this call, and tests read only what the returned model holds. Today has a default and
// matters just where a period may not have begun yet.
LedgerModel build(const Workspace& books, std::optional<Account> account, const char* start, const char* end,
                  std::string_view query = "", const char* today = "2025-06-30") {
    const LedgerNames names(books);
    return LedgerModel(books, names, {std::move(account), day(start), day(end), query, day(today)});
}

// Keeps the order of the items, so comparing the result checks both which rows exist and where
// they stand.
std::vector<Kind> kinds(const LedgerModel& model) {
    std::vector<Kind> result;
    for (const LedgerItem& item : model.items()) result.push_back(item.kind);
    return result;
}

// Collects the running balance after each posted line. Opening, closing and earlier-year rows are
// skipped, so a jump between two values may come from a row that isn't in the list.
std::vector<std::string> balances(const LedgerModel& model) {
    std::vector<std::string> result;
    for (const LedgerItem& item : model.items()) {
        if (item.kind == Kind::line) result.push_back(item.balance.toString());
    }
    return result;
}

TEST(LedgerModelTest, OneAccountWithoutLinesShowsOpeningAndTheRightNote) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    b.post("2025-01-10", {{bank, "50", "0"}, {sales, "0", "50"}});

    // The 50 posted in January lies before March, so it is the opening balance and, with no lines,
    // the closing one too. The message row takes the place of the lines.
    const LedgerModel begun = build(b.books, bank, "2025-03-01", "2025-03-31");
    EXPECT_EQ(kinds(begun), (std::vector<Kind>{Kind::opening, Kind::message}));
    EXPECT_EQ(begun.items()[1].symbol, "minus");
    EXPECT_EQ(begun.items()[1].title, "No lines in March 2025. The balance didn’t move.");
    EXPECT_EQ(begun.items()[0].amount, dec("50"));
    EXPECT_EQ(begun.sections()[0].closing, dec("50"));

    // August starts after the given today of 30 June, so the note says the period hasn't started
    // instead of saying that nothing moved.
    const LedgerModel future = build(b.books, bank, "2025-08-01", "2025-08-31", "", "2025-06-30");
    EXPECT_EQ(future.items()[1].symbol, "calendar.badge.clock");
    EXPECT_TRUE(future.items()[1].title.endsWith("hasn’t started. Lines dated in it will show here as they are posted."));
}

TEST(LedgerModelTest, AllAccountsLeaveOutQuietAccountsAndCountThoseTheSearchHides) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    b.account("5000", "Rent", AccountType::expense);
    b.post("2025-03-10", {{bank, "120.50", "0"}, {sales, "0", "120.50"}});
    // Gives the posted entry a memo by replacing it with a changed copy. The lambda is called on
    // the spot, and the entry keeps its lines and date.
    b.books.entries.replace(0, [&] {
        JournalEntry entry = b.books.entries[0];
        entry.memo = "Coffee beans";
        return entry;
    }());

    const LedgerModel all = build(b.books, std::nullopt, "2025-03-01", "2025-03-31");
    // Rent has no opening balance and no lines, so it gets no section. Bank and Sales each hold
    // one side of the entry.
    ASSERT_EQ(all.sections().size(), 2U);
    EXPECT_EQ(all.hidden(), 0);
    EXPECT_EQ(kinds(all), (std::vector<Kind>{Kind::header, Kind::opening, Kind::line, Kind::closing, Kind::header,
                                             Kind::opening, Kind::line, Kind::closing}));

    // A search of blanks is no search: no total row, all lines counted.
    const LedgerModel blanks = build(b.books, std::nullopt, "2025-03-01", "2025-03-31", "   ");
    EXPECT_EQ(kinds(blanks), kinds(all));
    EXPECT_EQ(blanks.sections()[0].matched, blanks.sections()[0].lines);

    // "bank" names the offset account of the sales line only; the bank's own line is not
    // found by its own name.
    const LedgerModel byName = build(b.books, std::nullopt, "2025-03-01", "2025-03-31", "Bank");
    ASSERT_EQ(byName.sections().size(), 1U);
    EXPECT_EQ(byName.sections()[0].account.id, sales.id);
    EXPECT_EQ(byName.hidden(), 1);
    // A search adds the matchTotal row between the found lines and the closing row; the unfiltered
    // list above has none.
    EXPECT_EQ(kinds(byName), (std::vector<Kind>{Kind::header, Kind::opening, Kind::line, Kind::matchTotal,
                                                Kind::closing}));

    const LedgerModel nothing = build(b.books, std::nullopt, "2025-03-01", "2025-03-31", "tea");
    EXPECT_TRUE(nothing.sections().empty());
    // The hidden count goes by account, and it still counts when no section is left to show: here
    // Bank and Sales are both dropped.
    EXPECT_EQ(nothing.hidden(), 2);
}

TEST(LedgerModelTest, SearchReadsAmounts) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account other = b.account("3000", "Owner", AccountType::equity);
    b.post("2025-03-01", {{bank, "120.50", "0"}, {other, "0", "120.50"}});
    b.post("2025-03-02", {{bank, "12", "0"}, {other, "0", "12"}});
    b.post("2025-03-03", {{bank, "12.50", "0"}, {other, "0", "12.50"}});
    b.post("2025-03-04", {{bank, "7", "0"}, {other, "0", "7"}});
    struct Case {
        const char* query;
        int matched;
    };
    // "12" finds 120.50, 12 and 12.50, so part of an amount is enough. "12.5" finds 12.50 but not
    // 120.50, where those characters don't follow each other. "0" has to find all four lines, 12
    // and 7 included.
    for (const Case& c : {Case{"12", 3}, Case{"12.5", 1}, Case{"0", 4}, Case{"7.01", 0}}) {
        SCOPED_TRACE(c.query);
        const LedgerModel model = build(b.books, bank, "2025-03-01", "2025-03-31", c.query);
        EXPECT_EQ(model.sections()[0].matched, c.matched);
        EXPECT_EQ(model.sections()[0].lines, 4);
        // Totals keep every line whatever the search.
        EXPECT_EQ(model.sections()[0].debit, dec("152"));
    }
}

TEST(LedgerModelTest, IncomeRestartsAtTheFiscalYearStart) {
    WorkspaceBooks b;
    // With the year starting in April, February and March 2025 belong to the year that began on 1
    // April 2024, and the sale of 5 April opens the next one.
    b.books.tax.fiscalYearStartMonth = 4;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    b.post("2025-02-10", {{bank, "10", "0"}, {sales, "0", "10"}});
    b.post("2025-03-10", {{bank, "20", "0"}, {sales, "0", "20"}});
    b.post("2025-04-05", {{bank, "5", "0"}, {sales, "0", "5"}});

    // February's 10 is the opening balance and March's 20 makes 30. On 1 April the balance goes
    // back to 0, so the April sale shows 5 and not 35.
    const LedgerModel model = build(b.books, sales, "2025-03-01", "2025-07-31");
    const LedgerSection& section = model.sections()[0];
    EXPECT_EQ(section.openingTitle, "Opening balance · Mar 1, 2025");
    EXPECT_EQ(section.openingSub, QString("Since fiscal year start · Apr 1, 2024"));
    EXPECT_EQ(section.opening, dec("10"));
    EXPECT_FALSE(section.restartsAtStart);
    EXPECT_EQ(kinds(model), (std::vector<Kind>{Kind::opening, Kind::line, Kind::divider, Kind::line}));
    EXPECT_EQ(model.items()[2].title, "New fiscal year · Apr 1, 2025 · the balance starts again at 0");
    // The id joins the account id and the date of the year start, so dividers of different
    // accounts or years can't share one.
    EXPECT_EQ(model.items()[2].id, section.account.id.toString() + "-y2025-04-01");
    EXPECT_EQ(balances(model), (std::vector<std::string>{"30", "5"}));

    // Without a line after the year start, the divider comes last.
    const LedgerModel early = build(b.books, sales, "2025-03-01", "2025-03-31");
    EXPECT_EQ(kinds(early), (std::vector<Kind>{Kind::opening, Kind::line}));
    // The period reaches 1 April but ends before the sale of 5 April, so the divider has no line
    // after it. The period above ends on 31 March and gets no divider.
    const LedgerModel tail = build(b.books, sales, "2025-03-01", "2025-04-03");
    EXPECT_EQ(kinds(tail), (std::vector<Kind>{Kind::opening, Kind::line, Kind::divider}));

    // Here the period begins on the first day of the fiscal year. The restart is told by the
    // opening row itself, through its flag and title, and no divider is added.
    const LedgerModel fromStart = build(b.books, sales, "2025-04-01", "2025-07-31");
    const LedgerSection& restart = fromStart.sections()[0];
    EXPECT_TRUE(restart.restartsAtStart);
    EXPECT_TRUE(fromStart.items()[0].restart);
    EXPECT_EQ(restart.opening, dec("0"));
    EXPECT_EQ(restart.openingTitle, "Since fiscal year start · Apr 1, 2025");
    EXPECT_TRUE(restart.openingSub && restart.openingSub->startsWith("Fiscal year "));
    EXPECT_TRUE(restart.openingSub->endsWith(" · Settings › Fiscal year & closing"));
    EXPECT_EQ(kinds(fromStart), (std::vector<Kind>{Kind::opening, Kind::line}));
}

// Profit of finished years is added to retained earnings by calculation, without a posted entry.
// No fiscal year start is set here, and the expected titles show years beginning on 1 January.
TEST(LedgerModelTest, RetainedEarningsCarryEarlierYearsProfit) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account retained = b.account("3100", "Retained earnings", AccountType::equity);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    b.post("2023-05-01", {{bank, "100", "0"}, {sales, "0", "100"}});
    b.post("2024-05-01", {{bank, "40", "0"}, {sales, "0", "40"}});
    b.post("2025-02-01", {{retained, "10", "0"}, {bank, "0", "10"}});

    // The opening of 100 is the profit of 2023. The turn to 2025 adds the 40 of 2024, giving 140,
    // and the debit of 10 then lowers this equity account to 130.
    const LedgerModel model = build(b.books, retained, "2024-06-01", "2025-03-31");
    const LedgerSection& section = model.sections()[0];
    EXPECT_EQ(section.earlierAtStart, dec("100"));
    EXPECT_EQ(section.opening, dec("100"));
    // The first earlier row explains the opening figure and follows it directly. The second
    // belongs to the new year, so it comes after the divider and before that year's line.
    EXPECT_EQ(kinds(model), (std::vector<Kind>{Kind::opening, Kind::earlier, Kind::divider, Kind::earlier, Kind::line}));
    EXPECT_EQ(model.items()[2].title, "New fiscal year · Jan 1, 2025");
    EXPECT_EQ(model.items()[3].title, "Profit of the fiscal year that ended Dec 31, 2024 · added on Jan 1, 2025");
    EXPECT_EQ(model.items()[3].amount, dec("40"));
    EXPECT_EQ(model.items()[3].balance, dec("140"));
    // Just one value, because the step to 140 is an earlier row and not a posted line.
    EXPECT_EQ(balances(model), (std::vector<std::string>{"130"}));
    EXPECT_EQ(section.closing, dec("130"));

    // Without earlier profit the row at the start is left out, the figure kept.
    const LedgerModel first = build(b.books, retained, "2023-01-01", "2023-12-31");
    EXPECT_EQ(first.sections()[0].earlierAtStart, dec("0"));
    EXPECT_EQ(kinds(first), (std::vector<Kind>{Kind::opening, Kind::message}));
}

TEST(LedgerModelTest, ClosedBooksMarkerStandsBetweenTheLastClosedAndFirstOpenLine) {
    struct Case {
        std::vector<const char*> dates;
        // The number of line rows above the marker, or empty when no marker is expected. An
        // optional keeps "no marker" apart from "marker before the first line".
        std::optional<std::size_t> markerBefore; // index among the line rows
    };
    // The books are closed through 15 March inclusive, so the line of the 15th is still above the
    // marker and the result is 2. The other cases lack a closed line or an open one, which leaves
    // nothing to divide.
    const std::vector<Case> cases = {
        {{"2025-03-10", "2025-03-15", "2025-03-20"}, 2},
        {{"2025-03-16", "2025-03-20"}, std::nullopt},
        {{"2025-03-10", "2025-03-15"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dates.size());
        WorkspaceBooks b;
        b.books.closedThrough = day("2025-03-15");
        const Account bank = b.account("1000", "Bank", AccountType::asset, true);
        const Account owner = b.account("3000", "Owner", AccountType::equity);
        for (const char* date : c.dates) b.post(date, {{bank, "1", "0"}, {owner, "0", "1"}});

        const LedgerModel model = build(b.books, bank, "2025-03-01", "2025-03-31");
        std::optional<std::size_t> marker;
        std::size_t lines = 0;
        for (const LedgerItem& item : model.items()) {
            if (item.kind == Kind::line) ++lines;
            // Fiscal year dividers have the same kind, so the lock symbol is what identifies this
            // one.
            if (item.kind == Kind::divider && item.symbol == "lock") {
                // Lines are counted as the loop passes them, so the count at this moment is the
                // marker's place among them.
                marker = lines;
                EXPECT_EQ(item.title, "Books closed through Mar 15, 2025 · lines above can’t change");
            }
        }
        EXPECT_EQ(marker, c.markerBefore);
        // The all-accounts ledger never shows it.
        const LedgerModel all = build(b.books, std::nullopt, "2025-03-01", "2025-03-31");
        for (const LedgerItem& item : all.items()) {
            EXPECT_NE(item.symbol, "lock");
        }
    }
}

TEST(LedgerModelTest, EntriesAreListedOnceAndIdsAreUnique) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account fees = b.account("6000", "Fees", AccountType::expense);
    // Fees appears twice in one entry, so its section has two rows from the same entry, and the
    // entry is also listed under Bank. It must still count once in entries(), while each row needs
    // its own id.
    b.post("2025-03-10", {{fees, "3", "0"}, {fees, "2", "0"}, {bank, "0", "5"}});
    b.post("2025-03-11", {{fees, "0", "1"}, {bank, "1", "0"}});

    const LedgerModel model = build(b.books, std::nullopt, "2025-03-01", "2025-03-31");
    EXPECT_EQ(model.entries().size(), 2U);
    std::set<std::string> ids;
    // insert() reports false for an id already in the set, so this fails on the first repeated id,
    // even across sections.
    for (const LedgerItem& item : model.items()) EXPECT_TRUE(ids.insert(item.id).second) << item.id;
    const LedgerModel fee = build(b.books, fees, "2025-03-01", "2025-03-31");
    EXPECT_EQ(fee.entries().size(), 2U);
    // Each line moves the balance by itself: 3, then 3 + 2 = 5, then 5 - 1 = 4.
    EXPECT_EQ(balances(fee), (std::vector<std::string>{"3", "5", "4"}));
    // Checked with ASSERT because the next line dereferences the result. Position 2 counts all
    // items, with the opening row at 0. An unknown id gives an empty result.
    ASSERT_TRUE(fee.indexOf(fee.items()[2].id));
    EXPECT_EQ(*fee.indexOf(fee.items()[2].id), 2U);
    EXPECT_FALSE(fee.indexOf("nothing"));
}

TEST(LedgerModelTest, WidestAndNegativeCoverEveryShownFigure) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account owner = b.account("3000", "Owner", AccountType::equity);
    b.post("2025-03-10", {{bank, "0", "900.25"}, {owner, "900.25", "0"}});
    b.post("2025-03-11", {{bank, "50", "0"}, {owner, "0", "50"}});
    const LedgerModel model = build(b.books, bank, "2025-03-01", "2025-03-31");
    // The widest figure is given by size without its sign; the balance here falls to -900.25.
    // Whether a minus is needed is reported separately by anyNegative().
    EXPECT_EQ(model.widest(), dec("900.25"));
    EXPECT_TRUE(model.anyNegative());
    // The net is debit less credit over the period: 50 - 900.25.
    EXPECT_EQ(model.sections()[0].net, dec("-850.25"));
}

} // namespace
} // namespace kelvo::ledger_model_test
