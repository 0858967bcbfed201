#pragma once

// How the tracked record lists (TrackedRecordList.h) put records back into a list of the
// books: in place, through the owner of the list's look-ups where it has one, so the chunks an
// edit does not touch stay shared with the state before and the look-ups attached to the list
// follow it. Only for the history's own sources.

#include <cstddef>
#include <utility>

#include "core/base/RecordList.h"
#include "core/documents/DocumentIndex.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo::tracking {

/// The list's own operations: they drop whatever is attached to the list.
template <typename T>
struct ListEdits {
    /// Whether the edits keep the list's attached id index (`IdIndex`) answering for it.
    static constexpr bool keepIndex = false;
    /// Replaces the record at `at` by `record`, which keeps its id.
    static void replace(RecordList<T>& list, std::size_t at, T record) { list.replace(at, std::move(record)); }
    /// Removes the record at `at`, the first with its id; a later one with the id stays.
    static void removeFirst(RecordList<T>& list, std::size_t at) { list.erase(at); }
    static void append(RecordList<T>& list, T record) { list.append(std::move(record)); }
};

template <>
struct ListEdits<JournalEntry> {
    static constexpr bool keepIndex = true;
    static void replace(RecordList<JournalEntry>& list, std::size_t at, JournalEntry record) {
        JournalIndex::replace(list, at, std::move(record));
    }
    static void removeFirst(RecordList<JournalEntry>& list, std::size_t at) { JournalIndex::removeFirst(list, at); }
    static void append(RecordList<JournalEntry>& list, JournalEntry record) {
        JournalIndex::append(list, std::move(record));
    }
};

template <>
struct ListEdits<BusinessDocument> {
    static constexpr bool keepIndex = true;
    static void replace(RecordList<BusinessDocument>& list, std::size_t at, BusinessDocument record) {
        DocumentIndex::replace(list, at, std::move(record));
    }
    static void removeFirst(RecordList<BusinessDocument>& list, std::size_t at) {
        DocumentIndex::removeFirst(list, at);
    }
    static void append(RecordList<BusinessDocument>& list, BusinessDocument record) {
        DocumentIndex::append(list, std::move(record));
    }
};

} // namespace kelvo::tracking
