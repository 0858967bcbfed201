/*
 * Checks how foreign balances on money accounts are valued and how the difference is booked.
 * Entries are recorded with their own rates, currencyPositions compares the booked value with the
 * value at the table's rate, and bookRevaluation turns the differences into one entry with a
 * balancing line for exchange gain or loss. Booking changes the books, so a second call for the
 * same day finds nothing to do. The remaining tests cover numbering, refusals and which lines form
 * a position.
 */
#include <gtest/gtest.h>

#include "core/analytics/CurrencyPositions.h"
#include "core/documents/DocumentError.h"
#include "core/platform/Clock.h"
#include "support/DocumentShop.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// The worked example: an euro bank account and a dollar card in books reported in pounds.
struct Example : test::PlanningBooks {
    Example() {
        books.reporting = CurrencyCode("GBP");
        // Rates count foreign units per pound, so an amount is divided by its rate: 1000 / 0.9 is
        // 1111.11 and 100 / 0.8 is 125.00.
        books.rates =
            RateTable(CurrencyCode("GBP"), {ExchangeRate{CurrencyCode::eur(), day("2025-01-01"), dec("0.9")},
                                            ExchangeRate{CurrencyCode::usd(), day("2025-01-01"), dec("0.8")}});
        JournalEntry deposit = entry("2025-01-10", {{"Bank", "0"}, {"Equity", "0"}});
        // The zero lines above only hold the places; they are replaced here to carry a currency
        // and a rate of their own. 1000 / 0.952380952 gives the 1050 pounds that the equity line
        // balances.
        deposit.lines[0] = test::line(account("Bank"), "1000", "0", CurrencyCode::eur(), "0.952380952");
        deposit.lines[1] = test::line(account("Equity"), "0", "1050", CurrencyCode("GBP"));
        books.entries.append(deposit);
        JournalEntry spend = entry("2025-01-11", {{"Card", "0"}, {"Rent", "0"}});
        // 100 / 1.111111111 gives the 90 pounds of rent.
        spend.lines[0] = test::line(account("Card"), "0", "100", CurrencyCode::usd(), "1.111111111");
        spend.lines[1] = test::line(account("Rent"), "90", "0", CurrencyCode("GBP"));
        books.entries.append(spend);
    }
};

TEST(CurrencyPositionsTest, WorkedExampleBooksOneBalancedRevaluation) {
    Example b;
    const auto positions = currencyPositions(AnalyticsBooks(b.books), day("2025-01-31"));
    // Fatal on purpose, since the lines below index into the vector.
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].currency, CurrencyCode::eur());
    EXPECT_EQ(positions[0].native, dec("1000"));
    EXPECT_EQ(positions[0].booked, dec("1050.00"));
    EXPECT_EQ(positions[0].current, dec("1111.11"));
    EXPECT_EQ(positions[0].unrealized(), dec("61.11"));
    EXPECT_EQ(positions[1].account.name, "Card");
    // The card was credited, yet its position is positive: for a debt the figure is the amount
    // owed.
    EXPECT_EQ(positions[1].native, dec("100"));
    EXPECT_EQ(positions[1].booked, dec("90.00"));
    EXPECT_EQ(positions[1].current, dec("125.00"));

    // The clock is not passed to bookRevaluation; it takes effect by being alive, so it has to
    // stay in scope across the call.
    const FixedClock clock(test::noonOf(day("2025-02-03")));
    const std::optional<JournalEntry> entry = bookRevaluation(b.books, day("2025-01-31"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->memo, "Month-end revaluation · EUR, USD");
    ASSERT_EQ(entry->lines.size(), 3u);
    EXPECT_EQ(entry->lines[0].valueAdjustment, dec("61.11"));
    EXPECT_EQ(entry->lines[0].memo, "Revaluation · EUR");
    // The debt grew from 90 to 125, and a larger debt is a loss, so the sign is the reverse of the
    // bank's.
    EXPECT_EQ(entry->lines[1].valueAdjustment, dec("-35.00"));
    EXPECT_EQ(entry->lines[2].accountID, b.account("Exchange gain/loss").id);
    // 61.11 − 35.00 leaves a gain of 26.11, which goes on the credit side to balance the entry.
    EXPECT_EQ(entry->lines[2].credit, dec("26.11"));
    EXPECT_EQ(b.books.entries.back().id, entry->id);
    for (const CurrencyPosition& p : currencyPositions(AnalyticsBooks(b.books), day("2025-01-31"))) {
        EXPECT_EQ(p.booked, p.current);
    }
    // Booked and current values now agree, so there is no difference left to book.
    EXPECT_FALSE(bookRevaluation(b.books, day("2025-01-31")));
}

TEST(CurrencyPositionsTest, RevaluationIsNumberedForTheClocksDayAndDatedTheBookingDay) {
    Example b;
    // With yearly numbering the year is part of the number, which shows which of the two days it
    // was taken from.
    b.books.numbering.yearly = true;
    const FixedClock clock(test::noonOf(day("2026-01-03")));
    const std::optional<JournalEntry> entry = bookRevaluation(b.books, day("2025-12-31"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->date, day("2025-12-31"));
    EXPECT_EQ(entry->number, "JE-2026-0001");
}

TEST(CurrencyPositionsTest, RefusalsLeaveTheBooksUnchanged) {
    {
        Example b;
        // The closed period includes its last day, so booking on that very day is refused.
        b.books.closedThrough = day("2025-01-31");
        const auto refused =
            test::refusalCase<LedgerError>(b.books, [&] { (void)bookRevaluation(b.books, day("2025-01-31")); });
        EXPECT_EQ(refused, LedgerError::Case::periodClosed);
    }
    {
        Example b;
        // The list is built again without the one account that takes the balancing line.
        RecordList<Account> accounts;
        for (const Account& a : b.books.accounts) {
            if (a.name != "Exchange gain/loss") accounts.append(a);
        }
        b.books.accounts = accounts;
        const auto refused =
            test::refusalCase<DocumentError>(b.books, [&] { (void)bookRevaluation(b.books, day("2025-01-31")); });
        EXPECT_EQ(refused, DocumentError::Case::missingAccount);
        // Only the card asked for, already current: nothing to do, no account needed.
        EXPECT_FALSE(bookRevaluation(b.books, day("2025-01-31"), b.account("Savings").id));
    }
    {
        // Adjustments of +20 and −20 cancel: the balancing line is empty and refused.
        test::PlanningBooks b;
        b.books.rates =
            RateTable(CurrencyCode::usd(), {ExchangeRate{CurrencyCode::eur(), day("2025-01-01"), dec("1")},
                                            ExchangeRate{CurrencyCode("GBP"), day("2025-01-01"), dec("1")}});
        JournalEntry e = b.entry("2025-01-10", {{"Bank", "0"}, {"Savings", "0"}, {"Equity", "0"}});
        // 100 / 1.25 was booked as 80 and is worth 100 at the table's rate of 1, an adjustment of
        // +20.
        e.lines[0] = test::line(b.account("Bank"), "100", "0", CurrencyCode::eur(), "1.25");
        // 100 / 0.8333333333 was booked as 120 and is worth 100 now, an adjustment of −20.
        e.lines[1] = test::line(b.account("Savings"), "100", "0", CurrencyCode("GBP"), "0.8333333333");
        e.lines[2] = test::line(b.account("Equity"), "0", "200");
        b.books.entries.append(e);
        const auto refused =
            test::refusalCase<LedgerError>(b.books, [&] { (void)bookRevaluation(b.books, day("2025-01-31")); });
        EXPECT_EQ(refused, LedgerError::Case::lineIsEmpty);
    }
}

TEST(CurrencyPositionsTest, OnlyUnarchivedMoneyAccountsWithForeignLinesOnOrBeforeTheDate) {
    test::PlanningBooks b;
    JournalEntry e = b.entry("2025-01-10", {{"Bank", "0"}, {"Rent", "0"}, {"Equity", "0"}});
    e.lines[0] = test::line(b.account("Bank"), "50", "0", CurrencyCode::eur(), "1");
    // Rent is not a money account, so its euro line must not form a position.
    e.lines[1] = test::line(b.account("Rent"), "50", "0", CurrencyCode::eur(), "1");
    e.lines[2] = test::line(b.account("Equity"), "0", "100");
    b.books.entries.append(e);
    JournalEntry later = e;
    // The copy needs an id of its own to be a second entry in the books.
    later.id = Uuid::random();
    later.date = day("2025-02-10");
    later.lines[0].currency = CurrencyCode("CHF");
    later.lines[1].currency = CurrencyCode("CHF");
    b.books.entries.append(later);
    const auto positions = currencyPositions(AnalyticsBooks(b.books), day("2025-01-31"));
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0].account.name, "Bank");
    // These books have no euro rate, so the position is listed without one and its unrealized
    // difference is zero.
    EXPECT_FALSE(positions[0].rate);
    EXPECT_EQ(positions[0].unrealized(), Decimal());
    // By the end of February the bank holds euros and francs, one position for each currency.
    EXPECT_EQ(currencyPositions(AnalyticsBooks(b.books), day("2025-02-28")).size(), 2u);
}

} // namespace
} // namespace kelvo
