#include "core/history/HistoryDiff.h"

#include "core/books/Workspace.h"
#include "core/history/TrackedCollection.h"

namespace kelvo {

std::vector<RecordChange> changes(const Workspace& from, const Workspace& to) {
    std::vector<RecordChange> result;
    for (const TrackedCollection& collection : tracked()) {
        auto part = collection.diff(from, to);
        result.insert(result.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return result;
}

} // namespace kelvo
