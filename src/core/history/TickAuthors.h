#pragma once

#include <unordered_map>

#include "core/base/Uuid.h"
#include "core/records/ChangeSet.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

struct Workspace;

/// Who ticked each line that `reconciliation` has ticked, read from the books' history: the
/// author of the change that ticked it. A tick put back by an undo (or a redo) keeps the author
/// who ticked it before, so the user's undo and redo of an agent's ticks leave them the
/// agent's. Lines ticked before the history begins (pruned, or books made without one) are
/// left out, also once an undo has put their tick back. One walk of the history, reading the images of this reconciliation only.
[[nodiscard]] std::unordered_map<Uuid, ChangeAuthor> tickAuthors(const Workspace& books,
                                                                 const Reconciliation& reconciliation);

} // namespace kelvo
