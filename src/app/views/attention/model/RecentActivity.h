#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

/// One row of the recent changes under the bell: a change set, or an agent's sets for one
/// request grouped as the activity log groups them.
struct RecentActivityRow {
    /// The activity log's id of the row, which a click hands it to select.
    Uuid id;
    QString symbol;
    ColorRole symbolRole = ColorRole::textSecondary;
    /// The prompt in quotation marks for a group that has one, else the newest set's title.
    QString title;
    /// The newest set was undone: the title is struck through and dimmed.
    bool undone = false;
    /// The author and when, relative to now, joined by the interface's separator.
    QString byline;
    /// An agent's set in it is neither reviewed nor undone.
    bool toReview = false;
    friend bool operator==(const RecentActivityRow&, const RecentActivityRow&) = default;
};

/// At most this many rows, grouped from at most that many of the newest change sets.
inline constexpr std::size_t recentActivityRows = 7;
inline constexpr std::size_t recentActivitySets = 30;

/// The rows of the newest 30 change sets of the books' `history` that undo nothing (sets that
/// were undone stay), grouped into activity rows, the first 7, a row without a prompt named by
/// `title` (the store's title of a change set); times relative to `now` (seconds since
/// 2001-01-01 UTC), a set stamped after `now` reading as made now. Costs at most 30 sets,
/// however long the history is.
[[nodiscard]] std::vector<RecentActivityRow>
recentActivity(const RecordList<ChangeSet>& history, const std::function<QString(const ChangeSet&)>& title, double now);

/// The symbol of a change's action.
[[nodiscard]] QString activitySymbol(ChangeSummary::Action action);

} // namespace kelvo
