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
/// What a look-up learns is attached to the state of the list it read (see
/// `RecordList::attachment`): it answers for exactly that state, is shared by every copy of the
/// books holding it, and goes when the last of them changes or is dropped, so a stale answer is
/// impossible and nothing keeps closed books alive. `append` and `replace` below carry it over
/// to the changed list: `append` when the list alone holds it, `replace` always (the entry keeps
/// its id, number and place, so the answers stay the same).
///
/// Costs, n entries: the first look-up of an id in a state scans, O(n) without hashing; a
/// second builds the id index once, O(n), after which look-ups and appends are O(1). The
/// highest number after a prefix is found in O(n) once per state and prefix and kept up to date
/// by `append`. So recording and numbering m entries one after another in books of n entries
/// costs O(n + m), and voiding entries one after another on copies of the books O(n) once.
class JournalIndex {
public:
    JournalIndex() = delete;

    /// The position of the first entry of `entries` with id `id`; none when no entry has it.
    [[nodiscard]] static std::optional<std::size_t> firstPosition(const RecordList<JournalEntry>& entries,
                                                                  const Uuid& id);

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

    /// Appends `entry` to `entries`, keeping the look-ups of that list when it alone holds them.
    static void append(RecordList<JournalEntry>& entries, JournalEntry entry);

    /// Replaces the entry at `at` by `entry`, which must keep its id and number.
    static void replace(RecordList<JournalEntry>& entries, std::size_t at, JournalEntry entry);
};

} // namespace kelvo
