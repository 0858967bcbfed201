/*
 * Pins the exact sentence that each kind of HistoryError gives through what, and the rule for when
 * two errors are equal. The sentences are compared character by character, so changing the wording
 * means changing the table here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/history/HistoryError.h"

namespace kelvo {
namespace {

// One error with the case and the text it must report; the name only labels a failure.
struct SentenceCase {
    const char* name;
    HistoryError error;
    HistoryError::Case errorCase;
    std::string sentence;
};

TEST(HistoryErrorTest, EachCaseGivesItsSentence) {
    // The date row uses a month and a day of one digit to show that both are padded to two. The
    // two counts share one wording, with the number put in front unchanged. A new case needs a row
    // of its own, as nothing here checks that the table is complete.
    const SentenceCase cases[] = {
        {"closed period, zero-padded date", HistoryError::closedPeriod(LocalDate(2024, 3, 5)),
         HistoryError::Case::closedPeriod,
         "It touches 2024-03-05, which is in a closed period. Reverse it with a journal entry, or reopen the period."},
        {"changed since, one record", HistoryError::changedSince(1), HistoryError::Case::changedSince,
         "1 of these records changed again since. Undoing would also remove those later changes."},
        {"changed since, many records", HistoryError::changedSince(12), HistoryError::Case::changedSince,
         "12 of these records changed again since. Undoing would also remove those later changes."},
        {"reconciled", HistoryError::reconciled("JE-0007"), HistoryError::Case::reconciled,
         "JE-0007 is matched to a finished bank reconciliation. Reopen that reconciliation first."},
        {"unreadable", HistoryError::unreadable(), HistoryError::Case::unreadable,
         "This change can\u2019t be read any more."},
        {"already undone", HistoryError::alreadyUndone(), HistoryError::Case::alreadyUndone,
         "This change was already undone."},
        {"number taken", HistoryError::numberTaken("INV-0002"), HistoryError::Case::numberTaken,
         "INV-0002 is now the number of another record. Undoing this would give two records the same number."},
        {"splits a later change", HistoryError::splitsLater("JE-0131 \u00B7 Payment INV-0015"),
         HistoryError::Case::splitsLater,
         "A later change to these records also changed JE-0131 \u00B7 Payment INV-0015. Undo that change first."},
        {"linked", HistoryError::linked(), HistoryError::Case::linked,
         "It\u2019s tied to another record in this change, like an invoice and its entry. Undo the whole change "
         "instead."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.error.errorCase(), c.errorCase);
        // Turned into a string so that the texts are compared and not the addresses of two
        // character arrays.
        EXPECT_EQ(std::string(c.error.what()), c.sentence);
    }
}

// Errors of the same case still differ when their count or text differs, so comparing errorCase
// alone is not enough to tell two errors apart.
TEST(HistoryErrorTest, EqualOnlyWithSameCaseAndPayload) {
    EXPECT_EQ(HistoryError::changedSince(2), HistoryError::changedSince(2));
    EXPECT_NE(HistoryError::changedSince(2), HistoryError::changedSince(3));
    EXPECT_NE(HistoryError::reconciled("A"), HistoryError::reconciled("B"));
    // The date stays readable as a value, apart from the sentence that mentions it.
    EXPECT_EQ(HistoryError::closedPeriod(LocalDate(2024, 1, 1)).date(), LocalDate(2024, 1, 1));
    EXPECT_NE(HistoryError::unreadable(), HistoryError::alreadyUndone());
}

} // namespace
} // namespace kelvo
