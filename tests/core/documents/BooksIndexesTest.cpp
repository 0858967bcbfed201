#include <memory>

#include <gtest/gtest.h>

#include "core/books/EntryEditing.h"
#include "core/books/InvestmentGuard.h"
#include "core/books/TradeIndex.h"
#include "core/documents/DocumentIndex.h"
#include "core/ledger/JournalIndex.h"
#include "support/FullBooks.h"

namespace kelvo {
namespace {

// Asks every index of the books a question twice, so each one is built.
void askEveryIndex(const Workspace& books) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(JournalIndex::firstPosition(books.entries, books.entries[0].id), 0u);
        EXPECT_GE(JournalIndex::highestNumber(books.entries, "JE-"), 0);
        EXPECT_TRUE(JournalIndex::accountIDs(books.accounts).contains(books.accounts[0].id));
        EXPECT_EQ(TradeIndex::position(books.trades, books.trades[0].id), 0u);
        EXPECT_EQ(DocumentIndex::firstPosition(books.documents, books.documents[0].id), 0u);
        EXPECT_GE(DocumentIndex::highestNumber(books.documents, NumberGroup::invoices, "INV-"), 0);
        (void)entryLock(books, books.entries[0]);
        for (const JournalEntry& entry : books.entries) {
            try {
                checkNotInvestmentAccounts(books, entry);
            } catch (const InvestmentError&) {
            }
        }
    }
}

// Closing books drops them whole: no index built while they were open keeps a list alive.
TEST(BooksIndexesTest, ClosedBooksAreFreedWhateverWasAskedOfThem) {
    auto books = std::make_unique<Workspace>(test::fullBooks());
    ASSERT_FALSE(books->holdings.empty());
    askEveryIndex(*books);
    const std::weak_ptr<const JournalEntry> entry = books->entries.element(0);
    const std::weak_ptr<const Account> account = books->accounts.element(0);
    const std::weak_ptr<const InvestmentTrade> trade = books->trades.element(0);
    const std::weak_ptr<const Holding> holding = books->holdings.element(0);
    const std::weak_ptr<const BusinessDocument> document = books->documents.element(0);
    const std::weak_ptr<const InvestmentRevaluation> revaluation = books->revaluations.element(0);

    books.reset();

    EXPECT_TRUE(entry.expired());
    EXPECT_TRUE(account.expired());
    EXPECT_TRUE(trade.expired());
    EXPECT_TRUE(holding.expired());
    EXPECT_TRUE(document.expired());
    EXPECT_TRUE(revaluation.expired());
}

// Indexes follow edits made on copies of the books, and the books copied from keep answering
// for themselves.
TEST(BooksIndexesTest, EditsOnCopiesAnswerForEachState) {
    const Workspace before = test::fullBooks();
    askEveryIndex(before);
    Workspace after = before;
    JournalEntry added = after.entries[0];
    added.id = Uuid::random();
    added.number = "JE-9999";
    JournalIndex::append(after.entries, added);
    EXPECT_EQ(JournalIndex::firstPosition(after.entries, added.id), after.entries.size() - 1);
    EXPECT_EQ(JournalIndex::firstPosition(before.entries, added.id), std::nullopt);
    EXPECT_EQ(JournalIndex::highestNumber(after.entries, "JE-"), 9999);
    EXPECT_LT(JournalIndex::highestNumber(before.entries, "JE-"), 9999);

    JournalEntry changed = after.entries[0];
    changed.memo = "Changed";
    JournalIndex::replace(after.entries, 0, changed);
    EXPECT_EQ(JournalIndex::firstPosition(after.entries, added.id), after.entries.size() - 1);
    JournalIndex::removeAll(after.entries, 0);
    EXPECT_EQ(JournalIndex::firstPosition(after.entries, changed.id), std::nullopt);
    EXPECT_EQ(JournalIndex::firstPosition(before.entries, changed.id), 0u);
}

} // namespace
} // namespace kelvo
