#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Error.h"
#include "core/books/CloseError.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/Journal.h"

namespace kelvo {

/// Locks every day up to and including `through`: the ledger then refuses any entry dated on or
/// before it. Throws `CloseError` `beforeOpening` when `through` is before the business's
/// opening date, then `inFuture` when it is after `today`; the books are then unchanged. An
/// earlier date than the one stored moves the lock back; drafts stay drafts.
void closeBooks(Workspace& books, LocalDate through, LocalDate today);

/// Moves the lock back to the business's opening date, or removes it when there is none.
void reopenBooks(Workspace& books);

/// The draft entries, in book order, dated on or before `date`: the ones closing through it
/// would strand, since a closed period takes no posting.
[[nodiscard]] std::vector<JournalEntry> draftsOnOrBefore(const Workspace& books, LocalDate date);

} // namespace kelvo
