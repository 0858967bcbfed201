#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/ledger/SharedRuns.h"
#include "core/records/Journal.h"

namespace kelvo {

/// The journal's lines by account: for every account that any entry has a line on, the lines
/// of the entries of every status in stored order, each entry's lines in their own order. The
/// index of one state of the entry list, so a screen that shows a few accounts reads their
/// lines instead of walking the whole journal per account, per row or per figure.
///
/// One index is made per state of the list and shared by every reader of that state while one
/// of them holds it, and the index of a state a few edits further on is derived from the one
/// asked for last (`FollowedTable`): it copies only the runs of lines (`SharedRuns`) of the
/// accounts the changed entries touch, when the edit leaves every other entry where it stood
/// (entries added or removed at the end, or one put in another's place); else it is made
/// afresh. Each line refers to its entry through the entry's shared record, so the index stays
/// valid while a caller holds it, even after the books moved on; it never holds the list
/// itself, so it keeps no books state alive but the one the program keeps with the index
/// asked for last.
///
/// Costs, n entries with L lines: making it walks every line once, O(L); deriving it costs
/// finding the changes (`entryChanges`), the accounts, and the runs of the changed entries'
/// accounts, O(accounts + L / runSize + runSize) for an edit.
class AccountLines {
public:
    /// One line of an entry on the account.
    struct Line {
        /// The entry's shared record.
        std::shared_ptr<const JournalEntry> entry;
        /// The line's place in `entry->lines`.
        std::uint32_t index = 0;
        /// The entry's place in the list the index was built from.
        std::size_t position = 0;

        [[nodiscard]] const JournalLine& line() const { return entry->lines[index]; }
    };
    /// An account's lines, in stored order.
    using Lines = SharedRuns<Line>;

    /// The index of this state of `entries`: the one another reader of this state holds, else
    /// one derived from the index asked for last, else a new one.
    [[nodiscard]] static std::shared_ptr<const AccountLines> of(const RecordList<JournalEntry>& entries);

    /// The lines on the account, in stored order; empty for an account without lines.
    [[nodiscard]] const Lines& lines(const Uuid& accountID) const;

    /// The number of entries that have a line on the account, counting each entry once.
    [[nodiscard]] std::size_t entryCount(const Uuid& accountID) const;

private:
    class Following;

    std::unordered_map<Uuid, Lines> byAccount_;
};

} // namespace kelvo
