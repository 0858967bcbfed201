#pragma once

#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/PendingChange.h"

namespace kelvo {

/// The most decisions on agents' requests the books keep (`Workspace::proposalOutcomes`).
inline constexpr std::size_t keptProposalOutcomes = 20;

/// Carries out the waiting change `id`: runs its stored call with full permission on a copy of
/// the books, drops the change, notes it applied, and only then puts the copy in place. Returns
/// the change. Throws `ToolError` "That change is no longer waiting." for an id not waiting, a
/// refusal when its stored call can no longer be read, or the tool's own error; in each case the
/// books are unchanged and the change still waits.
PendingChange approve(Workspace& books, const Uuid& id, LocalDate today);

/// Drops the waiting change `id` without running it and notes it discarded; nothing for an id
/// that is not waiting.
void decline(Workspace& books, const Uuid& id);

} // namespace kelvo
