/*
 * Checks the summary, balances and tree that the chart of accounts derives from a small set of
 * books. The fixture declares nine accounts and SetUp posts six entries over two years, from which
 * the expected figures follow. Some tests compare with figures worked out by hand; others reach
 * the same tree in two ways, through a shared or carried-over ChartBasis and directly from a date,
 * and expect them to be equal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/chart/ChartOfAccounts.h"
#include "core/ledger/Ledger.h"
#include "support/JournalRecords.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

using namespace test;

class ChartOfAccountsTest : public ::testing::Test {
protected:
    // Bank gets 1000 + 300 + 200 = 1500 and the old bank 50, so assets are 1550. Capital is 1050,
    // and the 300 sold in 2023 joins it as earlier years, which makes equity 1350; the 200 sold in
    // 2024 completes the 1550. The draft and the void entry move no balance but make travel and
    // misc used. Keep the order of the entries, since a later test picks them by position.
    void SetUp() override {
        b.post("2023-06-01", {{bank, "1000", "0"}, {capital, "0", "1000"}});
        b.post("2023-07-01", {{bank, "300", "0"}, {sales, "0", "300"}});
        b.post("2024-02-01", {{bank, "200", "0"}, {sales, "0", "200"}});
        b.post("2024-02-02", {{old, "50", "0"}, {capital, "0", "50"}});
        b.post("2024-02-03", {{travel, "5", "0"}, {bank, "0", "5"}}, EntryStatus::draft);
        b.post("2024-02-04", {{misc, "5", "0"}, {bank, "0", "5"}}, EntryStatus::void_);
    }

    // Leaves the type open and archived accounts hidden; a test that wants either otherwise sets
    // the field on the result.
    static ChartFilter filter(std::string query = "", bool hideUnused = false,
                              std::optional<Uuid> reveal = std::nullopt) {
        return ChartFilter{std::nullopt, false, hideUnused, std::move(query), reveal};
    }

    // The pointer leads into the tree passed in, so the tree must outlive it. It is null when the
    // type has no section, which some tests expect.
    [[nodiscard]] const ChartTree::Section* section(const ChartTree& tree, AccountType type) const {
        for (const ChartTree::Section& s : tree.sections) {
            if (s.type == type) return &s;
        }
        return nullptr;
    }

    // Members are initialised in the order they are declared, so b must stay ahead of the
    // accounts, which are made by calls on it.
    WorkspaceBooks b;
    Account bank = b.account("1000", "Bank", AccountType::asset, true, "Cash and bank");
    Account old = b.account("1500", "Old bank", AccountType::asset, true, "Cash and bank", true);
    Account receivable = b.account("1100", "Receivable", AccountType::asset);
    Account closed = b.account("1600", "Closed", AccountType::asset, false, std::nullopt, true);
    Account loan = b.account("2000", "Loan", AccountType::liability);
    Account capital = b.account("3000", "Capital", AccountType::equity);
    Account sales = b.account("4000", "Sales", AccountType::income);
    Account travel = b.account("700", "Travel", AccountType::expense);
    Account misc = b.account("6000", "Misc", AccountType::expense);
    LocalDate asOf = day("2024-03-31");
};

TEST_F(ChartOfAccountsTest, BooksWithoutAccountsBalanceTrivially) {
    const WorkspaceBooks empty;
    const ChartTree tree = chartTree(empty.books, filter(), asOf);
    EXPECT_TRUE(tree.sections.empty());
    EXPECT_EQ(tree.accountCount + tree.archivedHidden + tree.shownCount, 0);
    EXPECT_EQ(tree.summary, ChartSummary{});
    EXPECT_TRUE(tree.summary.isBalanced());
}

TEST_F(ChartOfAccountsTest, SummaryCarriesEarlierYearsInEquityAndBalances) {
    const ChartSummary summary = chartSummary(b.books, asOf);
    EXPECT_EQ(summary.assets, dec("1550"));
    EXPECT_EQ(summary.liabilities, dec("0"));
    EXPECT_EQ(summary.earlierYears, dec("300"));
    EXPECT_EQ(summary.equity, dec("1350"));
    EXPECT_EQ(summary.incomeLessExpenses, dec("200"));
    EXPECT_TRUE(summary.isBalanced());

    const Ledger ledger = ledgerOf(b.books);
    const ChartBalances balances = chartBalances(b.books, asOf, &ledger);
    // Accounts without any line are in the map too, here the receivable, the closed account and
    // the loan.
    EXPECT_EQ(balances.size(), b.books.accounts.size());
    EXPECT_EQ(balances.at(sales.id), dec("200")); // this fiscal year only
    EXPECT_EQ(balances.at(bank.id), dec("1500")); // all time
    EXPECT_EQ(balances.at(travel.id), dec("0"));  // drafts count nowhere
    // Handing in a ledger and balances made beforehand must not change the result.
    EXPECT_EQ(chartSummary(b.books, asOf, &ledger, &balances), summary);

    // A posted entry out of balance by a cent shows as the difference.
    b.post("2024-03-01", {{bank, "10.01", "0"}, {sales, "0", "10"}});
    // Assets are now 1560.01, while equity of 1350 and income of 210 make 1560, which leaves 0.01.
    const ChartSummary off = chartSummary(b.books, asOf);
    EXPECT_EQ(off.difference(), dec("0.01"));
    EXPECT_FALSE(off.isBalanced());
}

TEST_F(ChartOfAccountsTest, TreeGroupsRowsNotesAndCounts) {
    const ChartTree tree = chartTree(b.books, filter(), asOf);
    ASSERT_EQ(tree.sections.size(), 5U);
    const ChartTree::Section& assets = *section(tree, AccountType::asset);
    EXPECT_EQ(assets.total, dec("1550"));
    // The counts cover the bank and the receivable only, although the total above includes the 50
    // on the archived old bank.
    EXPECT_EQ(assets.count, 2);
    EXPECT_EQ(assets.shown, 2);
    ASSERT_EQ(assets.groups.size(), 1U);
    const ChartTree::Group& cash = assets.groups[0];
    EXPECT_EQ(cash.name, "Cash and bank");
    EXPECT_EQ(cash.total, dec("1550"));
    EXPECT_EQ(cash.count, 1);
    ASSERT_EQ(cash.rows.size(), 1U);
    EXPECT_EQ(cash.rows[0].balance, dec("1500"));
    // The note stands for archived accounts that are hidden but hold a balance, so that the rows
    // and the note add up to the total: 1500 + 50 = 1550.
    ASSERT_TRUE(cash.note);
    EXPECT_EQ(cash.note->accounts, std::vector<Account>{old});
    EXPECT_EQ(cash.note->balance, dec("50"));
    // The archived account without a balance shows only in the count of hidden ones.
    EXPECT_FALSE(assets.looseNote);
    // The old bank and the closed account; the old bank is counted here even though the note names
    // it.
    EXPECT_EQ(tree.archivedHidden, 2);
    EXPECT_EQ(tree.accountCount, 7);
    EXPECT_EQ(tree.shownCount, 7);
    EXPECT_EQ(section(tree, AccountType::equity)->earlierYears, dec("300"));
    EXPECT_EQ(section(tree, AccountType::equity)->total, dec("1350"));
    // Codes compare as text: 6000 before 700; loose rows before groups.
    EXPECT_EQ(tree.order(),
              (std::vector<Uuid>{receivable.id, bank.id, loan.id, capital.id, sales.id, misc.id, travel.id}));
    EXPECT_EQ(tree.shownGroups(), 1);
    // Travel is the second loose row because 6000 sorts before 700. Only a draft names it, so it
    // is used and yet has a zero balance.
    const ChartTree::Row& travelRow = section(tree, AccountType::expense)->loose[1];
    EXPECT_TRUE(travelRow.isUsed);
    EXPECT_EQ(travelRow.balance, dec("0"));
}

TEST_F(ChartOfAccountsTest, FiltersRevealAndSearch) {
    // Unused accounts hidden: drafts and void entries still make an account used.
    const ChartTree unused = chartTree(b.books, filter("", true), asOf);
    // The loan is the only liability and has no lines, so its section goes with it.
    EXPECT_EQ(section(unused, AccountType::liability), nullptr);
    EXPECT_EQ(unused.order(), (std::vector<Uuid>{bank.id, capital.id, sales.id, misc.id, travel.id}));

    // The archived account revealed is a row, leaves the note and is not counted as shown.
    const ChartTree revealed = chartTree(b.books, filter("", false, old.id), asOf);
    const ChartTree::Group& cash = section(revealed, AccountType::asset)->groups[0];
    ASSERT_EQ(cash.rows.size(), 2U);
    EXPECT_TRUE(cash.rows[1].isRevealed);
    EXPECT_FALSE(cash.note);
    // The bank and the receivable, as before the reveal.
    EXPECT_EQ(section(revealed, AccountType::asset)->shown, 2);

    // A revealed active account that is unused is a row and counts.
    const ChartTree unusedRevealed = chartTree(b.books, filter("", true, receivable.id), asOf);
    const ChartTree::Section& assets = *section(unusedRevealed, AccountType::asset);
    // Revealing the receivable lifts it over the filter for unused accounts. The flag checked next
    // stays false, as it does not mark active accounts.
    ASSERT_EQ(assets.loose.size(), 1U);
    EXPECT_FALSE(assets.loose[0].isRevealed);
    EXPECT_EQ(assets.shown, 2);

    // A group name matches for its accounts; searches drop notes and the earlier-years line.
    const ChartTree search = chartTree(b.books, filter(" CASH\n"), asOf);
    // The query matches despite its capitals and the white space around it. The bank is listed
    // because of its group's name, so the group is marked as matching and the row is not.
    ASSERT_EQ(search.sections.size(), 1U);
    EXPECT_TRUE(search.sections[0].groups[0].nameMatches);
    EXPECT_FALSE(search.sections[0].groups[0].rows[0].nameMatches);
    EXPECT_FALSE(search.sections[0].groups[0].note);
    const ChartTree equity = chartTree(b.books, filter("cap"), asOf);
    ASSERT_EQ(equity.sections.size(), 1U);
    EXPECT_FALSE(equity.sections[0].earlierYears);
    // The earlier-years line is dropped, but its 300 is still in the total.
    EXPECT_EQ(equity.sections[0].total, dec("1350"));
    EXPECT_TRUE(equity.sections[0].loose[0].nameMatches);
    EXPECT_EQ(chartTree(b.books, filter("60"), asOf).order(), std::vector<Uuid>{misc.id}); // code prefix
    // A query of white space alone counts as no search, so notes and the earlier-years line stay.
    EXPECT_EQ(chartTree(b.books, filter(" \t"), asOf), chartTree(b.books, filter(), asOf));

    // One type only; the summary still covers the whole chart.
    ChartFilter incomeOnly = filter();
    incomeOnly.type = AccountType::income;
    const ChartTree income = chartTree(b.books, incomeOnly, asOf);
    ASSERT_EQ(income.sections.size(), 1U);
    // The count follows the type filter, unlike the summary.
    EXPECT_EQ(income.accountCount, 1);
    EXPECT_EQ(income.summary, chartSummary(b.books, asOf));
}

TEST_F(ChartOfAccountsTest, OneBasisServesEveryFilterOfItsBooksAndDate) {
    const ChartBasis basis = chartBasis(b.books, asOf);
    ChartFilter archived = filter("bank");
    archived.showArchived = true;
    ChartFilter expenses = filter("", true);
    expenses.type = AccountType::expense;
    // The filters vary the type, the query, the reveal and the two flags, so a basis that depended
    // on any one filter would differ from a tree built directly.
    for (const ChartFilter& f : {filter(), filter("cash"), filter("", true, old.id), archived, expenses}) {
        SCOPED_TRACE(f.query);
        EXPECT_EQ(chartTree(b.books, f, basis), chartTree(b.books, f, asOf));
    }
}

// A basis carried across an edit, the accounts named followed by the entries that changed,
// serves the trees of the books after the edit as one made afresh does: an account whose last
// line went is unused, one an added line names is used.
TEST_F(ChartOfAccountsTest, ABasisFollowingAnEditIsOneMadeAfresh) {
    using Edit = std::function<void(WorkspaceBooks&)>;
    // Positions count from 0 in the order of SetUp: 3 is the old bank's deposit, 4 the draft and 5
    // the void entry. Each edit gets its own copy of the books, so none builds on another.
    const std::vector<std::pair<std::string, Edit>> edits{
        {"nothing", [](WorkspaceBooks&) {}},
        {"remove the void entry, misc's only one", [](WorkspaceBooks& w) { w.books.entries.erase(5); }},
        {"add a line on the receivable",
         [&](WorkspaceBooks& w) {
             w.post("2024-03-01", {{receivable, "10", "0"}, {sales, "0", "10"}});
         }},
        {"move the draft's line from travel to the loan",
         [&](WorkspaceBooks& w) {
             // Afterwards travel is named by no line and the loan by one, so the two swap between
             // used and unused.
             test::changeEntry(w.books.entries, 4, [&](JournalEntry& e) { e.lines[0].accountID = loan.id; });
         }},
        {"remove and add at once",
         [&](WorkspaceBooks& w) {
             // The old bank loses its only line, while the closed account gains one from a void
             // entry, which changes usage but no balance.
             w.books.entries.erase(3);
             w.post("2024-03-02", {{closed, "7", "0"}, {bank, "0", "7"}}, EntryStatus::void_);
         }},
    };
    ChartFilter expenses = filter("", true);
    expenses.type = AccountType::expense;
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        WorkspaceBooks edited = b;
        // Must be made before the edit, so that it describes the books as they were.
        const ChartBasis before = chartBasis(edited.books, asOf);
        edit(edited);
        // The date moves too, so the basis must follow one that was made for another day.
        const ChartBasis derived = chartBasis(edited.books, day("2024-12-31"), &before);
        const ChartBasis fresh = chartBasis(edited.books, day("2024-12-31"));
        // None of the filters below shows archived accounts as rows, so usage is also compared
        // account by account.
        for (const Account& account : edited.books.accounts)
            EXPECT_EQ(derived.uses(account.id), fresh.uses(account.id));
        for (const ChartFilter& f : {filter(), filter("", true), expenses})
            EXPECT_EQ(chartTree(edited.books, f, derived), chartTree(edited.books, f, fresh));
    }
    // A basis of other books serves as none would.
    WorkspaceBooks other;
    // The lines name accounts of b that were never added to these books, so the two sets of books
    // share account ids but no entries.
    other.post("2024-01-01", {{misc, "1", "0"}, {bank, "0", "1"}});
    const ChartBasis unrelated = chartBasis(other.books, asOf);
    EXPECT_EQ(chartTree(b.books, filter("", true), chartBasis(b.books, asOf, &unrelated)),
              chartTree(b.books, filter("", true), asOf));
}

TEST_F(ChartOfAccountsTest, EquitySectionStandsForEarlierYearsAlone) {
    WorkspaceBooks noEquity;
    const Account cash = noEquity.account("1000", "Cash", AccountType::asset, true);
    const Account income = noEquity.account("4000", "Sales", AccountType::income);
    noEquity.post("2023-05-01", {{cash, "80", "0"}, {income, "0", "80"}});
    const ChartTree tree = chartTree(noEquity.books, filter(), day("2024-01-15"));
    // There is no equity account, yet the section must appear, or the 80 earned in 2023 would be
    // missing from the tree while the cash it brought in is shown.
    const ChartTree::Section* equity = section(tree, AccountType::equity);
    ASSERT_NE(equity, nullptr);
    EXPECT_TRUE(equity->loose.empty());
    EXPECT_EQ(equity->earlierYears, dec("80"));
    // Income of an earlier fiscal year is in no income balance.
    ASSERT_NE(section(tree, AccountType::income), nullptr);
    EXPECT_EQ(section(tree, AccountType::income)->total, dec("0"));
    EXPECT_TRUE(tree.summary.isBalanced());
}

} // namespace
} // namespace kelvo
