/*
 * Groups change sets into activity rows in one pass, comparing each set only with the row built
 * last.
 */
#include "core/history/ActivityItems.h"

#include <cmath>

namespace kelvo {

Uuid ActivityItem::id() const {
    if (sets.size() == 1) return first().id;
    Uuid::Bytes bytes = first().id.bytes();
    // `~` works on an int, so the cast brings it back to one byte: 0x0f becomes 0xf0.
    bytes[0] = static_cast<std::uint8_t>(~bytes[0]);
    return Uuid(bytes);
}

std::vector<ActivityItem> activityItems(std::span<const ChangeSet* const> sets) {
    // Agent sets of one request arrive within half an hour of each other.
    constexpr double joinWithin = 1800;
    std::vector<ActivityItem> rows;
    for (const ChangeSet* set : sets) {
        if (!rows.empty() && set->prompt && set->author.isAgent()) {
            ActivityItem& last = rows.back();
            const ChangeSet& lead = last.first();
            // Time is measured from the set that joined last, so sets at 0, 25 and 50 minutes
            // share a row; a gap of exactly 1800 starts another.
            if (lead.prompt == set->prompt && lead.author.name == set->author.name &&
                std::abs(set->date - last.sets.back()->date) < joinWithin) {
                last.sets.push_back(set);
                continue;
            }
        }
        rows.push_back(ActivityItem{{set}});
    }
    return rows;
}

} // namespace kelvo
