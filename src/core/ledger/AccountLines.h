#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/records/Journal.h"

namespace kelvo {

/// The journal's lines by account: for every account that any entry has a line on, the lines
/// of the entries of every status in stored order, each entry's lines in their own order. The
/// index of one state of the entry list, so a screen that shows a few accounts reads their
/// lines instead of walking the whole journal per account, per row or per figure.
///
/// Built once per state of the list, in one walk (`of`), and attached to that state (see
/// `RecordList::attachment`): it answers for exactly the entries it was built from and goes
/// with them. Each line refers to its entry through the entry's shared record, so the index
/// stays valid while a caller holds it, even after the books moved on; it never holds the
/// list itself, so it keeps no books state alive.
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

    /// The index of this state of `entries`, built on first use and shared by later callers.
    [[nodiscard]] static std::shared_ptr<const AccountLines> of(const RecordList<JournalEntry>& entries);

    /// The lines on the account, in stored order; empty for an account without lines.
    [[nodiscard]] std::span<const Line> lines(const Uuid& accountID) const;

    /// The number of entries that have a line on the account, counting each entry once.
    [[nodiscard]] std::size_t entryCount(const Uuid& accountID) const;

private:
    std::unordered_map<Uuid, std::vector<Line>> byAccount_;
};

} // namespace kelvo
