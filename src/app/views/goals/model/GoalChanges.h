#pragma once

#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Goal.h"

/// The edits the goal screens make to the books' goals, each run inside the store's edit path.
namespace kelvo::GoalChanges {

/// Appends a new goal.
void add(Workspace& books, const Goal& goal);
/// Saves an editor's draft into the goal with its id as that goal is now in the books: the
/// fields the editor edits (name, kind, measure, direction, target, deadline, fill) are taken
/// from `draft`, the start value, start date and archived flag stay as stored (an agent may have
/// changed them meanwhile). Throws `RecordGone` when no goal has the id: it is not made again.
void save(Workspace& books, const Goal& draft);
/// Whether saving `draft` into `stored` changes any field the editor edits.
[[nodiscard]] bool changes(const Goal& stored, const Goal& draft);
/// Sets `isArchived` on the first goal with `id`; throws `RecordGone` when there is none.
void setArchived(Workspace& books, const Uuid& id, bool archived);
/// Removes every goal with `id`, the others keeping their order.
void remove(Workspace& books, const Uuid& id);

} // namespace kelvo::GoalChanges
