#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/records/Journal.h"

namespace kelvo {

struct EntryChanges;

/// The entries each recurring item made, of any status, in books order, in one state of the
/// journal.
///
/// One is made per state of the journal and shared by the readers of that state while one
/// holds it (`of`, through `FollowedTable`); the one of the state after an edit is derived from
/// the one before by the entries that changed. Each item's list is shared with the tables of
/// the states whose edits left the item alone. Holds the entries it lists (shared with the
/// journal), never the books: it may outlive them. Immutable once made.
///
/// Costs, n entries, k made by one item: making it reads every entry's source once, O(n);
/// deriving it copies the table of items, and for each changed entry an item made, that item's
/// list and the walk through the books to the nearest entries an item made on either side;
/// `entries` is one look-up.
class RecurringMadeEntries {
public:
    using Entry = std::shared_ptr<const JournalEntry>;

    /// Lists the entries of `entries` each recurring item made.
    explicit RecurringMadeEntries(const RecordList<JournalEntry>& entries);

    /// The table of `entries`: the one another reader of this state holds, else one derived from
    /// the table asked for last, else a new one.
    [[nodiscard]] static std::shared_ptr<const RecurringMadeEntries> of(const RecordList<JournalEntry>& entries);

    /// The entries the item `itemID` made, in books order.
    [[nodiscard]] std::span<const Entry> entries(const Uuid& itemID) const;

private:
    // One item's entries in books order, with the order of each: numbers that increase along the
    // books, with room between them for an entry an edit puts between two others.
    struct Made {
        std::vector<std::size_t> orders;
        std::vector<Entry> entries;
    };

    RecurringMadeEntries() = default;
    // The table of `entries`, which `changes` lead to from `lastEntries`, the state `before` was
    // made from. Null when the changes cannot be followed: a removed entry is not listed, or no
    // order is left between an added entry's neighbours.
    [[nodiscard]] static std::shared_ptr<const RecurringMadeEntries>
    following(const RecurringMadeEntries& before, const RecordList<JournalEntry>& lastEntries,
              const EntryChanges& changes, const RecordList<JournalEntry>& entries);

    std::unordered_map<Uuid, std::shared_ptr<const Made>> made_;
    std::size_t nextOrder_ = 0; ///< past the order of every entry listed
};

} // namespace kelvo
