/*
 * Finds the books' first counted day and sorts entries by which side of it they fall on. The other
 * lookups build on one cutoff, the opening date or else the closed-through date, with counting
 * starting the day after it. Without a cutoff no period is shortened and no entries are reported
 * as lying before the books.
 */
#include "core/books/BooksStart.h"

#include "core/books/WorkspaceCore.h"
#include "core/ledger/EntriesByDate.h"

namespace kelvo {

std::optional<LocalDate> booksStart(const Workspace& books) {
    // The opening date wins even when the books are closed later: opened 31 December 2024 and
    // closed through 30 June 2025, they start on 1 January 2025.
    const std::optional<LocalDate>& cutoff = books.profile.openingDate ? books.profile.openingDate : books.closedThrough;
    if (!cutoff) return std::nullopt;
    return cutoff->addingDays(1);
}

LocalDate openingDay(const Workspace& books) { return books.profile.openingDate.value_or(LocalDate(1900, 1, 1)); }

LocalDate countedFrom(const Workspace& books, LocalDate from) {
    const std::optional<LocalDate> start = booksStart(books);
    return start && from < *start ? *start : from;
}

const JournalEntry* openingEntry(const Workspace& books) {
    if (!books.profile.openingDate) return nullptr;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status == EntryStatus::posted && entry.date == *books.profile.openingDate &&
            entry.memo == openingMemo) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<JournalEntry> entriesBeforeBooks(const Workspace& books, LocalDate from) {
    const std::optional<LocalDate> start = booksStart(books);
    std::vector<JournalEntry> result;
    if (!start || !(from < *start)) return result;
    // The table keeps the stored order within a day, so the opening entry is the first entry of
    // the opening date it hands out that `openingEntry` would pick: no walk of the journal.
    bool openingPassed = false;
    const std::shared_ptr<const EntriesByDate> byDate = EntriesByDate::of(books.entries);
    for (const JournalEntry* entry : byDate->between(from, start->addingDays(-1))) {
        if (entry->status != EntryStatus::posted) continue;
        if (!openingPassed && books.profile.openingDate && entry->date == *books.profile.openingDate &&
            entry->memo == openingMemo) {
            // Only the first match is skipped, so a second posted entry with the same date and
            // memo is still returned.
            openingPassed = true;
            continue;
        }
        result.push_back(*entry);
    }
    return result;
}

} // namespace kelvo
