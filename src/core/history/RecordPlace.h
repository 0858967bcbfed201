#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/records/ChangeSet.h"

namespace kelvo {

struct Workspace;

/// Where a record that a change set removed from a list stood before the set: its collection,
/// its id text and its position in that list. The history stores no positions; a caller that
/// recorded the set from a state it still holds keeps these beside it, so an undo puts the
/// records back where they were. A plain value.
struct RecordPlace {
    std::string collection;
    std::string id;
    std::size_t position = 0;

    friend bool operator==(const RecordPlace&, const RecordPlace&) = default;
};

/// The places in `before` of the list records `set` removed, in the order of its changes; a
/// record of a single value, or one `before` does not hold, has none. One walk over each list
/// touched at most.
[[nodiscard]] std::vector<RecordPlace> removedPlaces(const Workspace& before, const ChangeSet& set);

} // namespace kelvo
