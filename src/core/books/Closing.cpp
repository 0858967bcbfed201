/*
 * Moves the date through which the books are locked and finds the drafts a lock would catch.
 * Closing checks both limits before it stores the date, so a refusal leaves the old lock in place.
 */
#include "core/books/Closing.h"

namespace kelvo {

namespace {

const char* sentence(CloseError::Case errorCase) {
    switch (errorCase) {
    case CloseError::Case::beforeOpening:
        return "The books can\u2019t be closed through a date before their opening date.";
    case CloseError::Case::inFuture: return "The books can\u2019t be closed through a date after today.";
    }
    return "";
}

} // namespace

CloseError::CloseError(Case errorCase) : WrittenError(kelvo::sentence(errorCase)), case_(errorCase) {}

void closeBooks(Workspace& books, LocalDate through, LocalDate today) {
    // Closing through the opening date itself is allowed; only an earlier day is refused.
    if (books.profile.openingDate && through < *books.profile.openingDate) {
        throw CloseError(CloseError::Case::beforeOpening);
    }
    if (through > today) throw CloseError(CloseError::Case::inFuture);
    books.closedThrough = through;
}

// Copying the optional covers both cases: an unset opening date clears the lock.
void reopenBooks(Workspace& books) { books.closedThrough = books.profile.openingDate; }

std::vector<JournalEntry> draftsOnOrBefore(const Workspace& books, LocalDate date) {
    std::vector<JournalEntry> drafts;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status == EntryStatus::draft && entry.date <= date) drafts.push_back(entry);
    }
    return drafts;
}

} // namespace kelvo
