#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

struct Workspace;

/// The agent change sets that still await the user's review: made by an agent, not reviewed,
/// not undone; oldest first. The result shares the history's records (nothing is copied).
[[nodiscard]] RecordList<ChangeSet> awaitingReview(const Workspace& books);

/// Marks every change set of the history whose id is in `ids` reviewed. Ids that name no set are
/// ignored; order and repeats do not matter. Only `reviewed` flags change, and the history's
/// storage stays shared when no flag changes.
void markReviewed(Workspace& books, const std::vector<Uuid>& ids);

/// The newest change set still in force that changed the record `recordID`: it touches the
/// record, is not undone and is not itself an undo. None when there is no such set. One walk of
/// the history from the newest set; for many records build a `LastChangeIndex` instead.
[[nodiscard]] std::optional<ChangeSet> lastChange(const Workspace& books, const Uuid& recordID);

/// `lastChange(books, recordID)` when an agent made it; otherwise none.
[[nodiscard]] std::optional<ChangeSet> agentMark(const Workspace& books, const Uuid& recordID);

/// The answers of `lastChange` for every record at once, for lists that show an agent mark on
/// each row: built in one walk of the history, then each look-up costs O(1).
///
/// Holds shared pointers to the history's sets, so it stays valid when the books change or go
/// away; it then describes the history it was built from.
class LastChangeIndex {
public:
    /// The index of the history of `books` as it is now.
    explicit LastChangeIndex(const Workspace& books);

    /// The newest set in force that changed the record `recordID`; null when there is none.
    /// The pointer lives as long as this index.
    [[nodiscard]] const ChangeSet* lastChange(const Uuid& recordID) const;
    /// `lastChange(recordID)` when an agent made it; otherwise null.
    [[nodiscard]] const ChangeSet* agentMark(const Uuid& recordID) const;

private:
    std::unordered_map<Uuid, RecordList<ChangeSet>::Element> byRecord_;
};

} // namespace kelvo
