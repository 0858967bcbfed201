#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "core/base/RecordList.h"
#include "core/ledger/EntryChanges.h"
#include "core/records/Journal.h"

namespace kelvo {

/// How a table worked out from a state of the journal (`Table`: the posted amounts, the
/// entries by date) is shared by every reader of that state and follows an edit.
///
/// The state keeps only a weak reference to its table, so states kept for undo hold none. The
/// program keeps the one table of each type asked for last, with the state of the journal it
/// was made from (which that keeps alive), so the next reader of the current books finds it
/// although the readers before let go of theirs, and the table of a state a few edits further
/// on (`mostFollowedChanges`) is derived from it by the entries that changed. Safe to use from
/// several threads.
template <typename Table>
class FollowedTable {
public:
    /// The table of `entries`: the one another reader of this state holds when `fits(table)`,
    /// else `follow(last, lastEntries, changes)` from the table asked for last when it fits and
    /// the changes are few (null when it cannot), else `make()`.
    template <typename Fits, typename Follow, typename Make>
    [[nodiscard]] static std::shared_ptr<const Table> of(const RecordList<JournalEntry>& entries, Fits&& fits,
                                                         Follow&& follow, Make&& make) {
        const std::shared_ptr<Slot> slot =
            entries.attachment<Slot>([](const RecordList<JournalEntry>&) { return std::make_shared<Slot>(); });
        const std::lock_guard guard(slot->mutex);
        if (std::shared_ptr<const Table> held = slot->table.lock(); held && fits(*held)) {
            return keepLast(entries, std::move(held));
        }
        RecordList<JournalEntry> lastEntries;
        std::shared_ptr<const Table> last;
        {
            KeptLast& kept = keptLast();
            const std::lock_guard keptGuard(kept.mutex);
            lastEntries = kept.entries;
            last = kept.table;
        }
        std::shared_ptr<const Table> made;
        if (last && fits(*last)) {
            if (const std::optional<EntryChanges> changes = entryChanges(lastEntries, entries, mostFollowedChanges)) {
                made = follow(*last, lastEntries, *changes);
            }
        }
        if (!made) made = make();
        slot->table = made;
        return keepLast(entries, std::move(made));
    }

private:
    // Attached to a state of the journal: the table a reader of that state made last, while
    // some reader still holds it.
    struct Slot {
        std::mutex mutex;
        std::weak_ptr<const Table> table;
    };

    // The table made or found last and the state of the journal it was made from.
    struct KeptLast {
        std::mutex mutex;
        RecordList<JournalEntry> entries;
        std::shared_ptr<const Table> table;
    };

    static KeptLast& keptLast() {
        static KeptLast kept;
        return kept;
    }

    static std::shared_ptr<const Table> keepLast(const RecordList<JournalEntry>& entries,
                                                 std::shared_ptr<const Table> table) {
        KeptLast& kept = keptLast();
        const std::lock_guard guard(kept.mutex);
        if (kept.table != table) {
            kept.entries = entries;
            kept.table = table;
        }
        return table;
    }
};

} // namespace kelvo
