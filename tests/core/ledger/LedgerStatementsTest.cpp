/*
 * Checks the statements read from a ledger: trial balance, balance sheet, profit and loss, and the
 * earnings of earlier fiscal years. The tests turn rows into short texts with describe and compare
 * whole lists, so accounts, order and amounts are checked together. The parameterised fixture
 * holds one set of books over three years and is run with several fiscal starts, which ties the
 * statements to each other: what the trial balance lacks is the earlier years' earnings, which the
 * balance sheet still carries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ledger/LedgerStatements.h"
#include "support/LedgerBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::LedgerBooks;

// Writes a row as "name debit/credit", so one comparison checks which accounts appear, in what
// order and in which column. The overload below does the same for statement lines with their
// single amount.
std::vector<std::string> describe(const std::vector<TrialBalanceRow>& rows) {
    std::vector<std::string> result;
    for (const TrialBalanceRow& row : rows) {
        result.push_back(row.account.name + " " + row.debit.toString() + "/" + row.credit.toString());
    }
    return result;
}

std::vector<std::string> describe(const std::vector<StatementLine>& lines) {
    std::vector<std::string> result;
    for (const StatementLine& line : lines) result.push_back(line.account.name + " " + line.amount.toString());
    return result;
}

using Rows = std::vector<std::string>;

TEST(LedgerStatementsTest, TrialBalanceDropsEarlierYearsIncomeAndExpenses) {
    LedgerBooks books;
    const Account& bank = books.account("1000", "Bank", AccountType::asset);
    const Account& sales = books.account("4000", "Sales", AccountType::income);
    books.transfer("2024-05-01", bank, sales, "100");
    const Ledger ledger = books.ledger();
    EXPECT_EQ(describe(trialBalance(ledger, day("2024-12-31"))), (Rows{"Bank 100/0", "Sales 0/100"}));
    // A day later the sale belongs to an earlier fiscal year and its row is dropped. The bank's
    // 100 then stands without a matching credit, and that gap is what earlierYearsEarnings
    // returns.
    EXPECT_EQ(describe(trialBalance(ledger, day("2025-01-01"))), (Rows{"Bank 100/0"}));
    EXPECT_EQ(earlierYearsEarnings(ledger, day("2025-01-01")), dec("100"));
    EXPECT_EQ(earlierYearsEarnings(ledger, day("2024-12-31")), dec("0"));

    const BalanceSheet sheet = balanceSheet(ledger, day("2025-01-01"));
    EXPECT_EQ(describe(sheet.assets), (Rows{"Bank 100"}));
    EXPECT_TRUE(sheet.liabilities.empty());
    EXPECT_TRUE(sheet.equity.empty());
    // Earnings are a figure of their own and not a line under equity: totalEquity is 0 from
    // accounts plus 100 of earnings, which balances the bank's 100.
    EXPECT_EQ(sheet.currentEarnings, dec("100"));
    EXPECT_EQ(sheet.totalEquity(), dec("100"));
    EXPECT_TRUE(sheet.isBalanced());
}

// Books over three fiscal years, read with the fiscal year from January and from April.
class LedgerStatementsTest : public ::testing::TestWithParam<int> {
protected:
    // The pointers lead to accounts kept by `books`, so they have to stay valid while further
    // accounts are added. Each test gets its own fixture and with it fresh books.
    LedgerStatementsTest() : books(GetParam()) {
        bank = &books.account("1000", "Bank", AccountType::asset);
        card = &books.account("2100", "Card", AccountType::liability);
        capital = &books.account("3000", "Capital", AccountType::equity);
        sales = &books.account("4000", "Sales", AccountType::income);
        rent = &books.account("6000", "Rent", AccountType::expense);
        wash = &books.account("6100", "Wash", AccountType::expense);
        books.transfer("2023-02-01", *bank, *capital, "500", "1");
        books.transfer("2023-03-15", *bank, *sales, "200", "2");
        books.transfer("2023-11-20", *rent, *card, "80", "3");
        books.transfer("2024-02-10", *bank, *sales, "300.10", "4");
        books.transfer("2024-05-05", *rent, *bank, "45.55", "5");
        // Undone by the next transfer, which gives an account that has lines but a zero balance
        // from 2 June on.
        books.transfer("2024-06-01", *wash, *bank, "12", "6");
        books.transfer("2024-06-02", *bank, *wash, "12", "7");
        books.transfer("2024-07-01", *card, *bank, "80", "8");
        books.transfer("2024-08-01", *bank, *sales, "999", "9", EntryStatus::draft);
        books.transfer("2025-01-20", *bank, *sales, "70", "10");
    }

    LedgerBooks books;
    const Account* bank;
    const Account* card;
    const Account* capital;
    const Account* sales;
    const Account* rent;
    const Account* wash;
};

TEST_P(LedgerStatementsTest, TrialBalanceColumnsDifferByEarlierYearsEarnings) {
    const Ledger ledger = books.ledger();
    for (const char* asOf : {"2023-01-31", "2023-03-31", "2023-12-31", "2024-03-31", "2024-04-01", "2024-06-30",
                             "2024-12-31", "2025-01-01", "2025-06-30"}) {
        SCOPED_TRACE(asOf);
        Decimal debits, credits;
        for (const TrialBalanceRow& row : trialBalance(ledger, day(asOf))) {
            EXPECT_FALSE(row.debit.isZero() && row.credit.isZero());
            debits += row.debit;
            credits += row.credit;
        }
        // With a January start and 31 March 2024, the debits are the bank's 1000.10 and the
        // credits 80 + 500 + 300.10 = 880.10. The difference of 120 is what 2023 earned, 200 - 80.
        EXPECT_EQ(debits - credits, earlierYearsEarnings(ledger, day(asOf)));
        const BalanceSheet sheet = balanceSheet(ledger, day(asOf));
        EXPECT_TRUE(sheet.isBalanced());
        // This year's earnings are what the balance sheet carries beyond the earlier years'.
        const LocalDate yearStart = ledger.fiscalYearStart(day(asOf));
        // For the same day the balance sheet carries 420.10 of earnings; less the 120 of 2023 that
        // leaves 300.10, the profit since 1 January.
        EXPECT_EQ(sheet.currentEarnings - earlierYearsEarnings(ledger, day(asOf)),
                  profitAndLoss(ledger, yearStart, day(asOf)).netIncome());
    }
}

TEST_P(LedgerStatementsTest, BalanceSheetCarriesAllEarningsAndLeavesOutZeroBalances) {
    const BalanceSheet sheet = balanceSheet(books.ledger(), day("2024-12-31"));
    // Bank: 500 + 200 + 300.10 - 45.55 - 12 + 12 - 80; the card is paid off: no line.
    EXPECT_EQ(describe(sheet.assets), (Rows{"Bank 874.55"}));
    EXPECT_TRUE(sheet.liabilities.empty());
    EXPECT_EQ(describe(sheet.equity), (Rows{"Capital 500"}));
    // All earnings since the first entry, 200 - 80 + 300.10 - 45.55, whatever month the fiscal
    // year starts in. The draft of 999 is left out.
    EXPECT_EQ(sheet.currentEarnings, dec("374.55"));
    EXPECT_EQ(sheet.totalAssets(), dec("874.55"));
    EXPECT_EQ(sheet.totalEquity(), dec("874.55"));
    EXPECT_TRUE(sheet.isBalanced());
}

TEST_P(LedgerStatementsTest, ProfitAndLossSpansFiscalYearsAsGiven) {
    const Ledger ledger = books.ledger();
    // The period crosses 1 January 2024, a year start under the January parameter. Nothing may
    // restart there: the sale of February and the rent of November both count, 300.10 - 80 =
    // 220.10.
    const ProfitAndLoss pnl = profitAndLoss(ledger, day("2023-11-01"), day("2024-02-29"));
    EXPECT_EQ(describe(pnl.income), (Rows{"Sales 300.1"}));
    EXPECT_EQ(describe(pnl.expenses), (Rows{"Rent 80"}));
    EXPECT_EQ(pnl.netIncome(), dec("220.10"));
    // Wash nets to 0 in June: in no statement.
    const ProfitAndLoss june = profitAndLoss(ledger, day("2024-06-01"), day("2024-06-30"));
    EXPECT_TRUE(june.income.empty());
    EXPECT_TRUE(june.expenses.empty());
    EXPECT_EQ(june.netIncome(), dec("0"));
    // Both ends are included.
    EXPECT_EQ(profitAndLoss(ledger, day("2024-05-05"), day("2024-05-05")).totalExpenses(), dec("45.55"));
    // February's sale is the only income or expense in the period, so the profit is 300.10. The
    // rate and the 10 are expected back just as they were passed in.
    const IncomeTaxReserve reserve =
        incomeTaxReserve(ledger, day("2024-01-01"), day("2024-03-31"), dec("0.2"), dec("10"));
    EXPECT_EQ(reserve, (IncomeTaxReserve{dec("300.10"), dec("0.2"), dec("10")}));
}

// The prefix becomes part of the parameterised suite's name in GoogleTest, which keeps it apart
// from the plain TESTs that use the same suite name without the fixture.
INSTANTIATE_TEST_SUITE_P(FiscalStartMonths, LedgerStatementsTest, ::testing::Values(1, 4, 7));

TEST(LedgerStatementsTest, EarlierYearsEarningsFollowTheFiscalStart) {
    // With a July start, 30 June 2024 is still in the year from 1 July 2023, so the earlier years
    // hold 10 + 1 + 10 = 21. One day later the sales of 1 July 2023 and 30 June 2024 join them,
    // which makes 32.
    struct Case {
        int fiscalStartMonth;
        const char* asOf;
        const char* expected;
    };
    // Sales of 10 on the last day of each June and 1 on the first day of each July.
    const Case cases[] = {
        {7, "2024-06-30", "21"},                          // through 2023-06-30
        {7, "2024-07-01", "32"},                          // through 2024-06-30
        {1, "2024-06-30", "22"},                          // through 2023-12-31
        {1, "2025-01-01", "33"}, {4, "2024-03-31", "11"}, // through 2023-03-31
        {4, "2022-01-01", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fiscalStartMonth << " " << c.asOf);
        LedgerBooks books(c.fiscalStartMonth);
        const Account& bank = books.account("1000", "Bank", AccountType::asset);
        const Account& sales = books.account("4000", "Sales", AccountType::income);
        for (const char* date : {"2022-06-30", "2023-06-30", "2024-06-30"}) books.transfer(date, bank, sales, "10");
        for (const char* date : {"2022-07-01", "2023-07-01", "2024-07-01"}) books.transfer(date, bank, sales, "1");
        EXPECT_EQ(earlierYearsEarnings(books.ledger(), day(c.asOf)), dec(c.expected));
    }
}

TEST(LedgerStatementsTest, ExpenseRefundShowsNegativeAndListsFollowChartOrder) {
    LedgerBooks books;
    // The accounts are added out of code order on purpose of the lists below, which must come
    // sorted by code.
    const Account& travel = books.account("6200", "Travel", AccountType::expense);
    const Account& bank = books.account("1000", "Bank", AccountType::asset);
    const Account& fees = books.account("20", "Fees", AccountType::income);
    const Account& other = books.account("100", "Other", AccountType::income);
    // Credits an expense account. The expense reads -20 and raises the profit, 12 - (-20) = 32,
    // while the trial balance shows it as 20 in the credit column and not as a negative debit.
    books.transfer("2024-03-01", bank, travel, "20");
    books.transfer("2024-03-02", bank, fees, "5");
    books.transfer("2024-03-03", bank, other, "7");
    const Ledger ledger = books.ledger();
    const ProfitAndLoss pnl = profitAndLoss(ledger, day("2024-01-01"), day("2024-12-31"));
    EXPECT_EQ(describe(pnl.expenses), (Rows{"Travel -20"}));
    EXPECT_EQ(describe(pnl.income), (Rows{"Other 7", "Fees 5"})); // "100" sorts before "20"
    EXPECT_EQ(pnl.netIncome(), dec("32"));
    EXPECT_EQ(describe(trialBalance(ledger, day("2024-12-31"))),
              (Rows{"Other 0/7", "Bank 32/0", "Fees 0/5", "Travel 0/20"})); // "100" < "1000" < "20"
}

TEST(LedgerStatementsTest, EmptyBooksGiveEmptyStatements) {
    LedgerBooks books;
    books.account("1000", "Bank", AccountType::asset);
    const Ledger ledger = books.ledger();
    // The bank is in the chart but has no lines, and an account without a balance gets no row.
    EXPECT_TRUE(trialBalance(ledger, day("2024-12-31")).empty());
    const BalanceSheet sheet = balanceSheet(ledger, day("2024-12-31"));
    EXPECT_TRUE(sheet.assets.empty());
    EXPECT_EQ(sheet.totalEquity(), dec("0"));
    EXPECT_TRUE(sheet.isBalanced());
    EXPECT_EQ(profitAndLoss(ledger, day("2024-01-01"), day("2024-12-31")).netIncome(), dec("0"));
}

TEST(LedgerStatementsTest, FiscalStartMonthOutOfRangeIsRefused) {
    // Building the books with month 13 and adding an account must not throw; the DateError is
    // expected from the statements asked for below.
    LedgerBooks books(13);
    books.account("1000", "Bank", AccountType::asset);
    EXPECT_THROW((void)trialBalance(books.ledger(), day("2024-12-31")), DateError);
    EXPECT_THROW((void)earlierYearsEarnings(books.ledger(), day("2024-12-31")), DateError);
}

} // namespace
} // namespace kelvo
