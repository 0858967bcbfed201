/*
 * Checks that the error sentences the books raise agree with the keys they are worded by. One
 * helper builds a sample sentence per error case; the first test compares the placeholder slots in
 * a sentence's key with the values the sentence carries, and the second looks for a key used
 * twice. Both tests see only what the helper returns, so an error case left out of its list is not
 * checked at all.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/books/EditError.h"
#include "core/books/EntryEditError.h"
#include "core/books/WorkspaceError.h"
#include "core/history/HistoryError.h"
#include "core/import/ImportError.h"
#include "core/money/Placeholders.h"
#include "core/records/LedgerError.h"

namespace kelvo {
namespace {

// Every case of the errors the window app words through the tables, each once.
std::vector<ErrorSentence> everyWordedCase() {
    const Uuid line = Uuid::random();
    const LocalDate day(2026, 3, 31);
    std::vector<ErrorSentence> sentences = {
        LedgerError::tooFewLines().sentence(),
        LedgerError::unbalanced(Decimal(100), Decimal(-90)).sentence(),
        LedgerError::periodClosed(day).sentence(),
        EntryEditError::notPosted("J-1").sentence(),
        EntryEditError::notRestorable("J-1").sentence(),
        EntryEditError::locked("J-1", EntryLock::closed(day), "").sentence(),
        EntryEditError::locked("J-1", EntryLock::document(Uuid::random()), "INV-7").sentence(),
        EntryEditError::locked("J-1", EntryLock::investment(), "").sentence(),
        EntryEditError::locked("J-1", EntryLock::taxFiling(), "").sentence(),
        EntryEditError::reconciled("J-1", day).sentence(),
        EntryEditError::reconciledVoid("J-1", day).sentence(),
        EntryEditError::alreadyRecorded("J-1").sentence(),
        EditError::duplicateAccountCode("1200").sentence(),
        EditError::notADraft("J-1").sentence(),
        EditError::accountInUse("Main Checking").sentence(),
        EditError::duplicateTaxCode("GST").sentence(),
        EditError::taxRateOutOfRange("GST").sentence(),
        ImportError::noRate(CurrencyCode("GBP"), day).sentence(),
        ImportError::notABankAccount().sentence(),
        HistoryError::closedPeriod(LocalDate(2026, 1, 5)).sentence(),
        HistoryError::changedSince(3).sentence(),
        HistoryError::reconciled("J-7").sentence(),
        HistoryError::unreadable().sentence(),
        HistoryError::alreadyUndone().sentence(),
        HistoryError::linked().sentence(),
        HistoryError::dependedOn("1250 · Receivables", "controlAccounts.receivable").sentence(),
        WorkspaceError::newerVersion(9).sentence(),
        WorkspaceError::changedOnDisk("/books/Shop.kelvo").sentence(),
        WorkspaceError::busy("/books/Shop.kelvo").sentence(),
        WorkspaceError::readOnly("/books/Shop.kelvo").sentence(),
        WorkspaceError::readOnly("/books/Shop.kelvo", WorkspaceError::ReadOnlyCause::file).sentence(),
    };
    // These cases share one factory that takes the case and the line's id, so they are looped over
    // instead of being listed above.
    for (LedgerError::Case c :
         {LedgerError::Case::negativeAmount, LedgerError::Case::lineHasBothSides, LedgerError::Case::lineIsEmpty,
          LedgerError::Case::invalidRate, LedgerError::Case::unknownAccount})
        sentences.push_back(LedgerError::lineError(c, line).sentence());
    // Both account errors are built per role, giving eight sentences from four roles. The second
    // test therefore also requires a separate key for each role, not one key with the role as a
    // value.
    for (AccountRole role :
         {AccountRole::receivable, AccountRole::payable, AccountRole::exchange, AccountRole::onlyBank}) {
        sentences.push_back(EditError::accountRequired("Main Checking", role).sentence());
        sentences.push_back(EditError::notEligible("Main Checking", role).sentence());
    }
    return sentences;
}

// A worded case fills each slot of its key with one value, no more and no fewer: a missing
// value would leave a hole in the sentence, an extra one be dropped unseen.
TEST(ErrorSentenceSlotsTest, EveryWordedCaseFillsEachSlotOfItsKey) {
    for (const ErrorSentence& sentence : everyWordedCase()) {
        // An assertion, not an expectation, because the key is dereferenced from the next line on.
        ASSERT_TRUE(sentence.key()) << sentence.written();
        SCOPED_TRACE(sentence.key()->key());
        // A set, because a key may name the same argument twice and still needs just one value for
        // it.
        std::set<std::size_t> slots;
        for (const Placeholders::Placeholder& placeholder : Placeholders::of(sentence.key()->view()))
            slots.insert(placeholder.argument);
        EXPECT_EQ(slots.size(), sentence.values().size());
        // Equal counts alone would let a gap through: slots 0 and 2 with two values pass the
        // count, but 2 + 1 is 3, not 2. Together the two checks prove the slots run from 0 without
        // a gap. A key without slots has no highest one to read.
        if (!slots.empty()) EXPECT_EQ(*slots.rbegin() + 1, sentence.values().size());
    }
}

// Each case has a sentence of its own: two cases sharing a key would word one of them wrong.
TEST(ErrorSentenceSlotsTest, NoTwoWordedCasesShareAKey) {
    // A second insert of the same key text returns false and fails the test. Sentences without a
    // key are skipped here, since the test above already fails on them.
    std::set<std::string_view> keys;
    for (const ErrorSentence& sentence : everyWordedCase())
        if (sentence.key()) EXPECT_TRUE(keys.insert(sentence.key()->view()).second) << sentence.key()->key();
}

} // namespace
} // namespace kelvo
