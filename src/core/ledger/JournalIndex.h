#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

/// Look-ups into the books' journal and chart that stay cheap over a run of edits: where an
/// entry id is first stored, where an entry number is first stored, the highest number used
/// after a prefix, and the set of account ids that entries may post to.
///
/// What a look-up learns is attached to the state of the list it read (see
/// `RecordList::attachment`): it answers for exactly that state and goes with it, so a stale
/// answer is impossible and nothing keeps closed books alive. `append`, `replace` and
/// `removeAll` carry it over to the changed list even while other copies of the books hold the
/// state before: the id index (`IdIndex`) is derived from the old one by the one entry, and the
/// highest numbers are raised by it (or dropped for a prefix whose highest entry left).
///
/// Costs, n entries: the first look-up of an id in a state without an index scans; a second
/// builds the id index, O(n). From then on look-ups cost O(1) and each append, replacement or
/// removal O(sqrt n) at most, O(1) on a list no other state shares. The highest number after a
/// prefix is found in O(n) once and then kept up to date. The number index (`firstNumbered`) is
/// built as the id index is, after a second look-up, and follows appends and replacements that
/// keep the number for O(sqrt n) amortised each; a removal or a new number leaves the changed
/// list without it. So recording and numbering m entries
/// one after another in books of n entries, on copies or not, costs O(n + m sqrt n) at most.
class JournalIndex {
public:
    JournalIndex() = delete;

    /// The position of the first entry of `entries` with id `id`; none when no entry has it.
    [[nodiscard]] static std::optional<std::size_t> firstPosition(const RecordList<JournalEntry>& entries,
                                                                  const Uuid& id);

    /// The positions of every entry of `entries` with id `id`, in order; empty when no entry has
    /// it. Found as `firstPosition` finds the first, then, when the id index counts more than
    /// one (or there is no index yet), by a scan from the first on.
    [[nodiscard]] static std::vector<std::size_t> positions(const RecordList<JournalEntry>& entries, const Uuid& id);

    /// The first entry of `entries` with id `id`, found as `firstPosition` finds it; null when no
    /// entry has it. Points into that state of the list, valid while it lives.
    [[nodiscard]] static const JournalEntry* firstWithID(const RecordList<JournalEntry>& entries, const Uuid& id);

    /// The position of the first entry of `entries` whose number equals `number` ignoring letter
    /// case (as `UnicodeText::equalIgnoringCase` compares); none when no entry's does.
    [[nodiscard]] static std::optional<std::size_t> firstNumbered(const RecordList<JournalEntry>& entries,
                                                                  std::string_view number);

    /// The largest whole number that follows `prefix` in the numbers of `entries` (as
    /// `NumberingSettings::highest`); 0 when none does.
    [[nodiscard]] static std::int64_t highestNumber(const RecordList<JournalEntry>& entries, std::string_view prefix);

    /// The ids of every account of `accounts`, archived ones included, found once per state of
    /// the chart. The reference is valid while that state lives unchanged.
    [[nodiscard]] static const std::unordered_set<Uuid>& accountIDs(const RecordList<Account>& accounts);

    /// Removes the entry at `first`, the first stored with its id, and every later entry with
    /// that id. O(chunk) pointer moves when the id is stored once; the later entries' ids are
    /// read only when the list is not indexed.
    static void removeAll(RecordList<JournalEntry>& entries, std::size_t first);

    /// Removes the entry at `first`, the first stored with its id, alone: a later entry with
    /// that id stays and becomes the first. Keeps the look-ups as `removeAll` does when the id
    /// is stored once; with more, the changed list starts without them.
    static void removeFirst(RecordList<JournalEntry>& entries, std::size_t first);

    /// Removes the entry at `first` as `removeAll` does and appends `entry` in its place at the
    /// end (a draft posted, an entry recorded again). When `entry` keeps the removed entry's
    /// number, the highest numbers that entry held stay known, so a run of postings never walks
    /// the journal for the next number.
    static void moveToEnd(RecordList<JournalEntry>& entries, std::size_t first, JournalEntry entry);

    /// Appends `entry` to `entries`, keeping the look-ups of that list when it alone holds them.
    static void append(RecordList<JournalEntry>& entries, JournalEntry entry);

    /// Replaces the entry at `at` by `entry`, which must keep its id. With the same number too,
    /// both states share every look-up; a new number carries the id index over and keeps the
    /// highest numbers it cannot have lowered.
    static void replace(RecordList<JournalEntry>& entries, std::size_t at, JournalEntry entry);
};

} // namespace kelvo
