#pragma once

#include <span>
#include <vector>

#include "core/base/Uuid.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

/// One row of the activity log: one change set, or the change sets one agent made one after
/// the other for one request (its prompt), newest first.
///
/// Holds pointers into the list it was grouped from: valid while that list lives unchanged.
struct ActivityItem {
    /// The sets shown together, in the order of the grouped list; never empty.
    std::vector<const ChangeSet*> sets;

    /// The row's identity: the set's id for a row of one set; for a group the id of its first
    /// set with the first of the sixteen bytes inverted, so a group and the row of its newest
    /// set never share a selection, and the group keeps its id from one redraw to the next.
    [[nodiscard]] Uuid id() const;
    /// The first (newest) set.
    [[nodiscard]] const ChangeSet& first() const { return *sets.front(); }
};

/// The rows of `sets` (given newest first), in their order. A set joins the row built last when
/// it carries a prompt and is an agent's, that row's first set has the same prompt and the same
/// author name, and the set lies less than 30 minutes from the set that joined the row last;
/// every other set starts a row. One pass over the input.
[[nodiscard]] std::vector<ActivityItem> activityItems(std::span<const ChangeSet* const> sets);

} // namespace kelvo
