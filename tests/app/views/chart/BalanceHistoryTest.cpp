/*
 * Checks the month-by-month account history behind the balance chart: its twelve-month window, the
 * value per month, the caption, and where bars start and how tall they are. The fixture posts five
 * entries across two years, and its helper passes pointers to them, with an account and an as-of
 * date, to the static history function. The result then goes back into the label, caption and bar
 * functions. The tests use fixed dates, so nothing depends on the day they run.
 */
#include <gtest/gtest.h>

#include "app/views/chart/model/BalanceHistoryModel.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::balance_history_test {
namespace {

using namespace test;

class BalanceHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.post("2025-06-10", {{bank, "100", "0"}, {capital, "0", "100"}});
        b.post("2025-12-31", {{bank, "50", "0"}, {capital, "0", "50"}});
        b.post("2026-01-20", {{rent, "30", "0"}, {bank, "0", "30"}});
        b.post("2026-03-10", {{rent, "20", "0"}, {bank, "0", "20"}});
        // Dated after the March 15 as-of date, so it must not count. If it did, the bank would end
        // at 95 instead of 100 and the rent's March at 25 instead of 20.
        b.post("2026-03-20", {{rent, "5", "0"}, {bank, "0", "5"}});
    }
    // The pointers refer into b.books.entries, so the list is built anew on each call and must not
    // be kept across a later post.
    BalanceHistoryModel::History history(const Account& account, LocalDate asOf) {
        std::vector<const JournalEntry*> entries;
        for (const JournalEntry& entry : b.books.entries) entries.push_back(&entry);
        return BalanceHistoryModel::history(b.books, account, entries, asOf);
    }
    // Must stay declared before the accounts: members are initialised in declaration order, and
    // their initialisers call b.account.
    WorkspaceBooks b;
    Account bank = b.account("1010", "Bank", AccountType::asset, true);
    Account capital = b.account("3000", "Capital", AccountType::equity);
    Account rent = b.account("6200", "Rent", AccountType::expense);
    LocalDate asOf = LocalDate(2026, 3, 15);
};

TEST_F(BalanceHistoryTest, TwelveMonthsToTheAsOfDate) {
    const auto h = history(bank, asOf);
    EXPECT_EQ(h.months.front(), LocalDate(2025, 4, 1));
    EXPECT_EQ(h.months.back(), LocalDate(2026, 3, 1));
    // The year's two digits are marked as a year, in every language, so "25" never reads as a day.
    EXPECT_EQ(BalanceHistoryModel::monthLabel(h.months.front()), QString::fromUtf8("Apr ’25"));
    {
        // The block limits Arabic to this one label; the caption checked further down is expected
        // in English again.
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const LocalDate april = h.months.front();
        EXPECT_EQ(BalanceHistoryModel::monthLabel(april).toStdString(),
                  Format::date(april, "LLL", true) + " ’" + Format::date(april, "yy"));
    }
    EXPECT_EQ(h.values[2], dec("100"));  // June 2025
    EXPECT_EQ(h.values[11], dec("100")); // March 15: 150 − 30 − 20
    EXPECT_EQ(BalanceHistoryModel::caption(h), QStringLiteral("Month-end balance"));
    // Positions count from the top, so 44 puts the zero line at the bottom, as no month of the
    // bank is negative.
    EXPECT_DOUBLE_EQ(h.zeroLine, 44);
    // The expense's March runs to the 15th only.
    EXPECT_EQ(history(rent, asOf).values[11], dec("20"));
}

TEST_F(BalanceHistoryTest, NoValuesBeforeTheBooksStart) {
    // The books start the day after the opening date. Both 2025 postings fall on or before it, so
    // December's opening balance is 100 + 50 = 150.
    b.books.profile.openingDate = LocalDate(2025, 12, 31);
    const auto asset = history(bank, asOf);
    EXPECT_FALSE(asset.values[7]);              // November 2025
    EXPECT_EQ(asset.values[8], dec("150"));     // December shows the opening balance
    EXPECT_EQ(asset.booksStart, LocalDate(2026, 1, 1));
    EXPECT_TRUE(BalanceHistoryModel::caption(asset).startsWith(QStringLiteral("Month-end balance · books start Jan 1, 2026")));
    const auto expense = history(rent, asOf);
    EXPECT_FALSE(expense.values[8]);            // December ends before the books start
    EXPECT_EQ(expense.values[9], dec("30"));
}

TEST_F(BalanceHistoryTest, ZeroLineFollowsTheRange) {
    const auto capitalHistory = history(capital, asOf); // credit-normal: positive balances
    EXPECT_EQ(capitalHistory.upper, dec("150"));
    EXPECT_DOUBLE_EQ(capitalHistory.zeroLine, 44);
    WorkspaceBooks empty;
    const Account idle = empty.account("1000", "Idle", AccountType::asset);
    const auto flat = BalanceHistoryModel::history(empty.books, idle, {}, asOf);
    EXPECT_DOUBLE_EQ(flat.zeroLine, 44);
    // A month without movement still has a value, zero, unlike a month before the books start,
    // which has none.
    EXPECT_EQ(flat.values[0], Decimal());
    // Only negative values: the zero line at the top; a tiny value still draws 3 points.
    WorkspaceBooks overdrawn;
    const Account card = overdrawn.account("1000", "Card", AccountType::asset, true);
    const Account fees = overdrawn.account("6000", "Fees", AccountType::expense);
    overdrawn.post("2026-03-01", {{fees, "1000", "0"}, {card, "0", "1000"}});
    std::vector<const JournalEntry*> entries;
    for (const JournalEntry& entry : overdrawn.books.entries) entries.push_back(&entry);
    const auto negative = BalanceHistoryModel::history(overdrawn.books, card, entries, asOf);
    EXPECT_DOUBLE_EQ(negative.zeroLine, 0);
    EXPECT_DOUBLE_EQ(BalanceHistoryModel::barHeight(dec("-1000"), negative), 44);
    // In proportion, 0.01 of 1000 over 44 points would be 0.00044 points, so the minimum of 3
    // applies.
    EXPECT_DOUBLE_EQ(BalanceHistoryModel::barHeight(dec("-0.01"), negative), 3);
}

} // namespace
} // namespace kelvo::balance_history_test
