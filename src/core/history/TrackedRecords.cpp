/*
 * Routes each record change to a list object that holds the edits of its collection, or, for
 * "settings" and names no list group has, to the tracked collection itself. Lists are made on
 * first use and kept, so a later look-up sees earlier edits. In writable mode both routes start
 * from a private copy; `commit` gathers the lists into it and then overwrites the books with it.
 */
#include "core/history/TrackedRecords.h"

#include <stdexcept>
#include <utility>

#include "core/books/WorkspaceCore.h"
#include "core/history/TrackedCollection.h"
#include "core/history/TrackedRecordList.h"

namespace kelvo {

TrackedRecords::TrackedRecords(const Workspace& books) : reading_(&books) {}

TrackedRecords::TrackedRecords(Workspace& books)
    : target_(&books), reading_(&books), work_(std::make_unique<Workspace>(books)) {}

// Defined here because destroying `lists_` needs the full `List` type, which the header only
// declares.
TrackedRecords::~TrackedRecords() = default;

const Workspace& TrackedRecords::books() const { return work_ ? *work_ : *reading_; }

TrackedRecords::List* TrackedRecords::list(std::string_view collection) {
    if (const auto found = lists_.find(collection); found != lists_.end()) return found->second.get();
    for (auto group : {tracking::ledgerRecordLists(), tracking::planningRecordLists()}) {
        for (const tracking::ListEntry& entry : group) {
            if (entry.name == collection) {
                // The list copies its field from `books()` now; `work_` gets its edits back only
                // in `commitTo`.
                return lists_.emplace(std::string(collection), entry.make(books())).first->second.get();
            }
        }
    }
    return nullptr;
}

std::optional<std::string> TrackedRecords::current(const RecordChange& change) {
    if (change.collection != "settings") {
        if (List* records = list(change.collection)) return records->current(change.id);
    }
    const TrackedCollection* collection = trackedCollection(change);
    return collection ? collection->current(books(), change.id) : std::nullopt;
}

std::optional<std::size_t> TrackedRecords::position(const RecordChange& change) {
    if (change.collection == "settings") return std::nullopt;
    List* records = list(change.collection);
    return records ? records->position(change.id) : std::nullopt;
}

void TrackedRecords::apply(const RecordChange& change, const std::optional<std::string>& image,
                           std::optional<std::size_t> place) {
    if (!work_) throw std::logic_error("TrackedRecords::apply on a read-only accessor");
    if (change.collection != "settings") {
        if (List* records = list(change.collection)) {
            records->apply(change.id, image, place);
            return;
        }
    }
    if (const TrackedCollection* collection = trackedCollection(change)) collection->apply(*work_, change.id, image);
}

void TrackedRecords::commit() {
    if (!work_) return;
    // The lists go first, since the copy to `target_` carries only what `work_` holds; a list
    // without edits writes nothing.
    for (auto& [name, records] : lists_) records->commitTo(*work_);
    *target_ = *work_;
}

} // namespace kelvo
