#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

/// Look-ups into the books' journal and chart that stay cheap over a run of edits: where an
/// entry id is first stored, the highest number used after a prefix, and the set of account
/// ids that entries may post to.
///
/// Each thread keeps one memo for the last journal list it was asked about. The memo holds a
/// reference to that list's shared storage, so any change made to the list outside `append`
/// and `replace` below copies the storage first (copy on write) and the memo no longer matches
/// it; a memo that does not share storage with the list asked about is dropped and started
/// again. A stale answer is therefore impossible. `append` and `replace` release the memo's
/// reference while they change the list (so an unshared list grows in place, amortised O(1))
/// and bring the memo up to date with the one record they add.
///
/// Costs, n entries: the first look-up of an id in a list scans, O(n) without hashing; a second
/// look-up in the same list builds the id index once, O(n), after which look-ups and appends
/// are O(1). The highest number after a prefix is found in O(n) once per list and prefix and
/// kept up to date by `append`. So recording and numbering m entries one after another in
/// books of n entries costs O(n + m).
///
/// Lifetime: the memo keeps the last journal and chart it saw alive until the thread asks
/// about other books or ends.
class JournalIndex {
public:
    JournalIndex() = delete;

    /// The position of the first entry of `entries` with id `id`; none when no entry has it.
    [[nodiscard]] static std::optional<std::size_t> firstPosition(const RecordList<JournalEntry>& entries,
                                                                  const Uuid& id);

    /// The largest whole number that follows `prefix` in the numbers of `entries` (as
    /// `NumberingSettings::highest`); 0 when none does.
    [[nodiscard]] static std::int64_t highestNumber(const RecordList<JournalEntry>& entries, std::string_view prefix);

    /// The ids of every account of `accounts`, archived ones included. The reference is valid
    /// until the next call on this thread.
    [[nodiscard]] static const std::unordered_set<Uuid>& accountIDs(const RecordList<Account>& accounts);

    /// Removes the entry at `first`, the first stored with its id, and every later entry with
    /// that id. O(entries after `first`) pointer moves; the later entries' ids are read only
    /// when the list is not indexed.
    static void removeAll(RecordList<JournalEntry>& entries, std::size_t first);

    /// Appends `entry` to `entries`, keeping the memo of that list valid.
    static void append(RecordList<JournalEntry>& entries, JournalEntry entry);

    /// Replaces the entry at `at` by `entry`, which must keep its id and number.
    static void replace(RecordList<JournalEntry>& entries, std::size_t at, JournalEntry entry);
};

} // namespace kelvo
