/*
 * Checks the ledger calculations that depend on the fiscal year: where quarters and years start,
 * which account takes retained earnings, and how the profit of closed years rolls forward into
 * balances. The roll-forward tests share the fixture's books, whose sales and rent fall in
 * different fiscal years from the calendar ones, so mixing the two up changes the expected sums.
 * The tests of account choice, year starts and books without retained earnings build their own
 * LedgerBooks, which hides the fixture member of the same name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ledger/GeneralLedger.h"
#include "core/ledger/LedgerStatements.h"
#include "support/LedgerBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::LedgerBooks;

// Sales of 100 in each calendar year 2022 to 2025 (on 1 February) and rent of 30 (on
// 1 August), with the fiscal year from April.
class GeneralLedgerTest : public ::testing::Test {
protected:
    GeneralLedgerTest() : books(4) {
        bank = &books.account("1000", "Bank", AccountType::asset);
        capital = &books.account("3000", "Capital", AccountType::equity);
        retained = &books.account("3100", "Retained earnings", AccountType::equity);
        sales = &books.account("4000", "Sales", AccountType::income);
        rent = &books.account("6000", "Rent", AccountType::expense);
        // The first account is debited and the second credited. This transfer touches no income or
        // expense account, so the 1000 never shows up in earnings.
        books.transfer("2021-12-01", *bank, *capital, "1000");
        for (const char* year : {"2022", "2023", "2024", "2025"}) {
            books.transfer((std::string(year) + "-02-01").c_str(), *bank, *sales, "100");
            books.transfer((std::string(year) + "-08-01").c_str(), *rent, *bank, "30");
        }
        // A draft must not count: the fiscal year from April 2023 is expected to earn 70, and
        // would earn 570 with this sale.
        books.transfer("2023-09-09", *bank, *sales, "500", "1", EntryStatus::draft);
    }
    LedgerBooks books;
    // These point at the accounts that books.account returned by reference, so earlier accounts
    // must stay in place while later ones are added.
    const Account *bank, *capital, *retained, *sales, *rent;
};

TEST_F(GeneralLedgerTest, StartOfFiscalQuarter) {
    struct Case {
        const char* date;
        int fiscalStartMonth;
        const char* expected;
    };
    // Quarters are counted in threes from the start month. From month 11 they begin in November,
    // February, May and August, so 15 January 2024 belongs to the one begun on 2023-11-01, in the
    // previous calendar year. Start months 4 and 1 give the same quarter boundaries.
    const Case cases[] = {
        {"2024-06-15", 4, "2024-04-01"},  {"2024-02-10", 4, "2024-01-01"},  {"2024-04-01", 4, "2024-04-01"},
        {"2024-12-31", 4, "2024-10-01"},  {"2024-03-31", 4, "2024-01-01"},  {"2024-05-31", 1, "2024-04-01"},
        {"2024-01-01", 1, "2024-01-01"},  {"2024-12-31", 1, "2024-10-01"},  {"2024-01-15", 11, "2023-11-01"},
        {"2024-02-29", 12, "2023-12-01"}, {"2024-03-01", 12, "2024-03-01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startOfFiscalQuarter(day(c.date), c.fiscalStartMonth), day(c.expected))
            << c.date << " from month " << c.fiscalStartMonth;
    }
    // A start month of 0 is rejected with an exception, not wrapped round to December.
    EXPECT_THROW((void)startOfFiscalQuarter(day("2024-01-15"), 0), DateError);
}

TEST_F(GeneralLedgerTest, RetainedEarningsAccountPrefersTheNameOverTheCode) {
    {
        LedgerBooks books;
        books.account("3100", "Owner capital", AccountType::equity);
        books.account("1000", "Retained earnings", AccountType::asset);
        // Wins although 3100 was added earlier and has the expected code: the name is compared
        // without regard to case and may have more text after it. The asset with the exact name is
        // passed over because it is not equity.
        const Account& prior = books.account("3200", "Retained Earnings (prior)", AccountType::equity);
        const std::optional<Account> found = retainedEarningsAccount(books.ledger());
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->id, prior.id);
    }
    {
        LedgerBooks books;
        books.account("1000", "Retained earnings", AccountType::asset);
        // With no equity account of that name, the code 3100 decides, whatever the account is
        // called.
        const Account& byCode = books.account("3100", "Owner capital", AccountType::equity);
        const std::optional<Account> found = retainedEarningsAccount(books.ledger());
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->id, byCode.id);
    }
    {
        LedgerBooks books;
        books.account("1000", "Retained earnings", AccountType::asset);
        books.account("3000", "Capital", AccountType::equity);
        // Neither rule may be loose: 31000 only begins with 3100, and the words of the name are in
        // the wrong order.
        books.account("31000", "Earnings retained", AccountType::equity);
        EXPECT_EQ(retainedEarningsAccount(books.ledger()), std::nullopt);
    }
}

TEST_F(GeneralLedgerTest, FiscalYearStartsAfterTheYearOfAfter) {
    struct Case {
        int fiscalStartMonth;
        const char* after;
        const char* through;
        std::vector<std::string> expected;
    };
    // The after date is exclusive and the through date inclusive: a year starting on after is left
    // out, one starting on through is listed. A range that runs backwards gives an empty list.
    const Case cases[] = {
        {4, "2024-03-15", "2026-06-30", {"2024-04-01", "2025-04-01", "2026-04-01"}},
        {4, "2024-04-01", "2026-06-30", {"2025-04-01", "2026-04-01"}},
        {4, "2024-04-01", "2025-03-31", {}},
        {4, "2024-04-01", "2025-04-01", {"2025-04-01"}},
        {1, "2024-01-01", "2024-12-31", {}},
        {1, "2023-12-31", "2025-01-01", {"2024-01-01", "2025-01-01"}},
        {1, "2025-06-01", "2024-01-01", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fiscalStartMonth << " " << c.after << ".." << c.through);
        LedgerBooks books(c.fiscalStartMonth);
        std::vector<std::string> starts;
        for (const LocalDate d : fiscalYearStarts(books.ledger(), day(c.after), day(c.through))) {
            starts.push_back(d.toString());
        }
        EXPECT_EQ(starts, c.expected);
    }
}

TEST_F(GeneralLedgerTest, RollsEarlierYearsEarningsForwardYearByYear) {
    const Ledger ledger = books.ledger();
    // Fiscal years: to 2022-03-31: +100; 2022-04..2023-03: -30+100 = 70; 2023-04..2024-03: 70;
    // 2024-04..2025-03: 70; 2025-04..: -30.
    const EarlierYearsLine line = earlierYearsLine(ledger, day("2023-01-15"), day("2025-06-30"));
    // 2023-01-15 lies in the year from April 2022, so the opening holds only what was earned
    // before that, the sale of February 2022.
    EXPECT_EQ(line.opening, dec("100"));
    // A step is dated on the first day of a new year and carries the profit of the year just
    // ended; 100 + 3 × 70 gives the closing 310.
    EXPECT_EQ(line.steps,
              (std::vector<EarlierYearsLine::Step>{
                  {day("2023-04-01"), dec("70")}, {day("2024-04-01"), dec("70")}, {day("2025-04-01"), dec("70")}}));
    EXPECT_EQ(line.closing, dec("310"));
    // Each step's closing matches the earnings before that year, however it is asked.
    EXPECT_EQ(line.closing, earlierYearsEarnings(ledger, day("2025-06-30")));

    // This range crosses no 1 April, so nothing is added to the opening of 100 + 70 + 70 = 240.
    const EarlierYearsLine inside = earlierYearsLine(ledger, day("2024-05-01"), day("2024-12-31"));
    EXPECT_TRUE(inside.steps.empty());
    EXPECT_EQ(inside.opening, dec("240"));
    EXPECT_EQ(inside.closing, inside.opening);

    const EarlierYearsLine early = earlierYearsLine(ledger, day("2020-01-01"), day("2020-12-31"));
    // A year start is listed even when the year before it earned nothing.
    EXPECT_EQ(early, (EarlierYearsLine{dec("0"), {{day("2020-04-01"), dec("0")}}, dec("0")}));
}

TEST_F(GeneralLedgerTest, LedgerBalancesAddTheRollForwardToRetainedEarnings) {
    const Ledger ledger = books.ledger();
    const LocalDate from = day("2023-01-15");
    const LocalDate to = day("2025-06-30");
    const auto balances = ledgerBalances(ledger, from, to);
    const auto plain = registerBalances(ledger, from, to);
    ASSERT_EQ(balances.size(), 5u);
    // Nothing is posted to this account, so both figures come wholly from the roll-forward.
    EXPECT_EQ(balances.at(retained->id), (OpeningClosing{dec("100"), dec("310")}));
    for (const Account* account : {bank, capital, sales, rent}) {
        EXPECT_EQ(balances.at(account->id), plain.at(account->id)) << account->name;
    }
    // With the roll-forward, the closing balances balance: assets = equity + this year's earnings.
    const Decimal thisYear = balances.at(sales->id).closing - balances.at(rent->id).closing;
    EXPECT_EQ(balances.at(bank->id).closing,
              balances.at(capital->id).closing + balances.at(retained->id).closing + thisYear);
}

// No account here qualifies by name or code, so there is nowhere to add earlier years' earnings
// and the balances must equal the plain registers.
TEST_F(GeneralLedgerTest, LedgerBalancesWithoutRetainedEarningsAreTheRegisters) {
    LedgerBooks books;
    const Account& bank = books.account("1000", "Bank", AccountType::asset);
    const Account& sales = books.account("4000", "Sales", AccountType::income);
    books.transfer("2023-05-01", bank, sales, "40");
    books.transfer("2024-05-01", bank, sales, "60");
    const Ledger ledger = books.ledger();
    EXPECT_EQ(ledgerBalances(ledger, day("2024-01-01"), day("2024-12-31")),
              registerBalances(ledger, day("2024-01-01"), day("2024-12-31")));
    EXPECT_EQ(ledgerBalances(ledger, day("2024-01-01"), day("2024-12-31")).at(bank.id),
              (OpeningClosing{dec("40"), dec("100")}));
}

} // namespace
} // namespace kelvo
