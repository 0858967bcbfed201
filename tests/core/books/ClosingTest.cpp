/*
 * Covers the lock date that closes a period: which dates are accepted, how the lock moves, and
 * what reopening leaves in place. Today is passed in as a fixed 2024-06-30, so results don't
 * depend on the clock. The longest test follows the lock through to the ledger, which must refuse
 * postings up to that date and accept them from the next day.
 */
#include <gtest/gtest.h>

#include "core/books/Closing.h"
#include "core/ledger/Ledger.h"
#include "support/ServicesBooks.h"

namespace kelvo {
namespace {

using namespace test;

TEST(ClosingTest, ClosesFromTheOpeningDateUpToToday) {
    struct Row {
        const char* name;
        std::optional<const char*> opening;
        const char* through;
        std::optional<CloseError::Case> refused;
    };
    // Both ends are allowed: the opening date itself and today. In the fifth row 2024-12-31 is
    // both before the opening date and after today, and the opening date decides the error. With
    // no opening date there is no lower limit.
    const Row rows[] = {
        {"before opening", "2024-01-01", "2023-12-31", CloseError::Case::beforeOpening},
        {"on opening", "2024-01-01", "2024-01-01", std::nullopt},
        {"today", "2024-01-01", "2024-06-30", std::nullopt},
        {"tomorrow", "2024-01-01", "2024-07-01", CloseError::Case::inFuture},
        {"before opening and in future", "2025-01-01", "2024-12-31", CloseError::Case::beforeOpening},
        {"no opening date, long ago", std::nullopt, "1901-03-04", std::nullopt},
        {"no opening date, tomorrow", std::nullopt, "2024-07-01", CloseError::Case::inFuture},
    };
    for (const Row& row : rows) {
        // Fresh books for each row, so a lock set by one row can't affect the next.
        Workspace books = servicesBooks();
        if (row.opening) books.profile.openingDate = day(*row.opening);
        const Workspace before = books;
        try {
            closeBooks(books, day(row.through), day("2024-06-30"));
            // Reached when nothing was thrown, so a row that expects a refusal fails here.
            EXPECT_FALSE(row.refused) << row.name;
            EXPECT_EQ(books.closedThrough, day(row.through)) << row.name;
        } catch (const CloseError& error) {
            // An empty optional never equals a case, so an unexpected refusal fails too.
            EXPECT_EQ(row.refused, error.errorCase()) << row.name;
            EXPECT_EQ(books, before) << row.name;
        }
    }
}

TEST(ClosingTest, AnEarlierDateMovesTheLockBack) {
    Workspace books = servicesBooks();
    closeBooks(books, day("2024-03-31"), day("2024-06-30"));
    // The later call simply wins; the lock does not keep the later of the two dates.
    closeBooks(books, day("2024-02-29"), day("2024-06-30"));
    EXPECT_EQ(books.closedThrough, day("2024-02-29"));
}

TEST(ClosingTest, ReopeningLocksOnlyTheOpeningBalances) {
    Workspace books = servicesBooks();
    closeBooks(books, day("2024-03-31"), day("2024-06-30"));
    reopenBooks(books);
    // With no opening date there is nothing left to protect, so the lock is cleared. Once one is
    // set, reopening brings the lock back to that day instead.
    EXPECT_EQ(books.closedThrough, std::nullopt);
    books.profile.openingDate = day("2024-01-01");
    closeBooks(books, day("2024-03-31"), day("2024-06-30"));
    reopenBooks(books);
    EXPECT_EQ(books.closedThrough, day("2024-01-01"));
}

TEST(ClosingTest, ListsTheDraftsItWouldStrandThenTheLedgerRefusesTheClosedPeriod) {
    Workspace books = servicesBooks();
    const Account& bank = withCode(books, "1010");
    const Account& equity = withCode(books, "3000");
    const JournalEntry early = transfer(books, "2024-03-01", bank, equity, "10", EntryStatus::draft);
    transfer(books, "2024-03-02", bank, equity, "10", EntryStatus::posted);
    transfer(books, "2024-03-03", bank, equity, "10", EntryStatus::void_);
    const JournalEntry onTheDay = transfer(books, "2024-03-31", bank, equity, "10", EntryStatus::draft);
    transfer(books, "2024-04-01", bank, equity, "10", EntryStatus::draft);

    // Of the five transfers two count: the drafts of 1 March and 31 March. The posted and void
    // ones are not drafts, and the one of 1 April is a day too late.
    const auto drafts = draftsOnOrBefore(books, day("2024-03-31"));
    ASSERT_EQ(drafts.size(), 2u);
    EXPECT_EQ(drafts[0], early);
    EXPECT_EQ(drafts[1], onTheDay);

    closeBooks(books, day("2024-03-31"), day("2024-06-30"));
    EXPECT_EQ(draftsOnOrBefore(books, day("2024-03-31")), drafts); // closing posts nothing

    // Made after the close, so it starts from books that already carry the lock.
    Ledger ledger = ledgerOf(books);
    JournalEntry posted = onTheDay;
    posted.status = EntryStatus::posted;
    try {
        ledger.record(posted);
        FAIL();
    } catch (const LedgerError& error) {
        EXPECT_EQ(error, LedgerError::periodClosed(day("2024-03-31")));
    }
    // Posting a stored draft is refused just like recording a new entry, so those drafts are stuck
    // until the period is reopened.
    EXPECT_THROW(ledger.post(early.id), LedgerError);
    // The first open day, under a new id so it doesn't clash with the draft it was copied from.
    JournalEntry next = onTheDay;
    next.id = Uuid::random();
    next.date = day("2024-04-01");
    next.status = EntryStatus::posted;
    EXPECT_NO_THROW(ledger.record(next));
}

TEST(ClosingTest, ErrorsCompareByCaseAndSaySomething) {
    EXPECT_EQ(CloseError(CloseError::Case::inFuture), CloseError(CloseError::Case::inFuture));
    EXPECT_FALSE(CloseError(CloseError::Case::inFuture) == CloseError(CloseError::Case::beforeOpening));
    EXPECT_STRNE(CloseError(CloseError::Case::beforeOpening).what(), "");
}

} // namespace
} // namespace kelvo
