#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/RecordList.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/SharedRuns.h"
#include "core/records/Journal.h"

namespace kelvo {

struct EntryChanges;

/// The entries of one state of the journal, of every status, by date and in stored order within
/// a day, laid out in runs of a few hundred, so a screen that shows a few weeks reads only
/// those weeks' entries.
///
/// One table is made per state of the journal and shared by every reader of that state while
/// one of them holds it, and the table of a state a few edits further on is derived from the
/// one asked for last (`FollowedTable`), sharing every run the edit left alone. Each entry is
/// held through its shared record, so what the table hands out stays valid while it is held.
/// Within a day the entries keep their stored order by a number each carries, increasing along
/// the stored order; an entry an edit brings in takes one between its stored neighbours'. Immutable
/// once made; safe to read from several threads.
///
/// Costs, n entries: making the table orders them by date, O(n log n); deriving it from the
/// table of a state a few edits before costs finding the changes (`entryChanges`), the changed
/// entries' days, the runs they fall in and the list of runs (`SharedRuns`), O(n / runSize +
/// runSize) for an edit; `between` and `since` cost O(log n + the entries they return).
class EntriesByDate {
public:
    explicit EntriesByDate(const RecordList<JournalEntry>& entries);

    /// The table of `entries`: the one another reader of this state holds, else one derived
    /// from the table asked for last, else a new one.
    [[nodiscard]] static std::shared_ptr<const EntriesByDate> of(const RecordList<JournalEntry>& entries);

    /// How many entries there are.
    [[nodiscard]] std::size_t size() const noexcept { return rows_.size(); }
    /// The entries dated from `from` through `through`, by date, stored order within a day; the
    /// records are those the table holds.
    [[nodiscard]] std::vector<const JournalEntry*> between(LocalDate from, LocalDate through) const;
    /// The entries dated from `from` on, in the same order.
    [[nodiscard]] std::vector<const JournalEntry*> since(LocalDate from) const;

private:
    // One entry, its date and its place in the stored order.
    struct Row {
        LocalDate date;
        double order = 0;
        std::shared_ptr<const JournalEntry> entry;
    };
    class Following;

    explicit EntriesByDate(SharedRuns<Row> rows) : rows_(std::move(rows)) {}
    // The position of the first row dated on or after `day`.
    [[nodiscard]] std::size_t firstOn(LocalDate day) const;
    // The entries of the rows at positions [first, last).
    [[nodiscard]] std::vector<const JournalEntry*> entriesAt(std::size_t first, std::size_t last) const;

    // By date, then order.
    SharedRuns<Row> rows_;
};

} // namespace kelvo
