#pragma once

#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Goal.h"

/// The edits the goal screens make to the books' goals, each run inside the store's edit path.
namespace kelvo::GoalChanges {

/// Replaces the goal with `goal`'s id in its place, or appends `goal` when none has that id.
void put(Workspace& books, const Goal& goal);
/// Sets `isArchived` on the first goal with `id`; nothing when there is none.
void setArchived(Workspace& books, const Uuid& id, bool archived);
/// Removes every goal with `id`, the others keeping their order.
void remove(Workspace& books, const Uuid& id);

} // namespace kelvo::GoalChanges
