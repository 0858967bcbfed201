/*
 * Filters a set's changes down to removals outside "settings" and asks one lookup, shared by the
 * whole loop, for each record's earlier position.
 */
#include "core/history/RecordPlace.h"

#include "core/books/WorkspaceCore.h"
#include "core/history/TrackedRecords.h"

namespace kelvo {

std::vector<RecordPlace> removedPlaces(const Workspace& before, const ChangeSet& set) {
    std::vector<RecordPlace> places;
    TrackedRecords records(before);
    for (const RecordChange& change : set.changes) {
        if (change.kind() != RecordChange::Kind::removed || change.collection == "settings") continue;
        // Tests presence, not value: a record first in its list still yields position 0.
        if (const auto at = records.position(change)) places.push_back(RecordPlace{change.collection, change.id, *at});
    }
    return places;
}

} // namespace kelvo
