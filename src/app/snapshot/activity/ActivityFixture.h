#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The books of the activity shots: the demo books with a recent history by the user and two
/// agent programs, one change of each kind whose undo behaves differently, and the id of each
/// recorded change set under its key ("import", "close", "settings", "locked", "reconciled",
/// "changedSince", "payment", "void", "recorded", "edit", "group-1" to "group-3", "contact",
/// "undone-ai"), two agents' changes waiting for approval and the ready-made setup proposal
/// (its id under "kopi") followed by an accountant's proposal of a few changes (its id in
/// `proposalID`). Every change goes through the books' own operations and history.
struct ActivityFixture {
    Workspace w;
    std::map<std::string, Uuid> ids;
    /// The accountant's proposal; none in books made without it.
    std::optional<Uuid> proposalID;
};

/// The moment `daysBack` calendar days before today (this computer's calendar, the real clock)
/// at `hours` past midnight, in seconds since 2001.
[[nodiscard]] double activityClock(int daysBack, double hours);
/// Noon today: the moment the activity shots are taken at, after the fixture's last change,
/// so what was made this morning reads as hours ago whatever the time the shots run.
[[nodiscard]] double activityNow();
/// Builds the fixture; nothing is written to disk.
[[nodiscard]] ActivityFixture activityBooks();
/// A copy of `books` with six more changes of two agents waiting for approval.
[[nodiscard]] Workspace manyPending(Workspace books);
/// The id of the activity row that shows the set under `key`, as the log selects it; none for
/// a key without a set.
[[nodiscard]] std::optional<Uuid> activityItemID(const ActivityFixture& fixture, const std::string& key);

} // namespace kelvo::Snapshot
