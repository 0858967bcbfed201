#pragma once

#include <cstddef>
#include <memory>

#include "core/banking/ReconciliationStatus.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Reconciliation.h"

/// The working figures of a reconciliation as the page redraws them after every tick: exactly
/// the core's `reconciliationStatus`, but the lines of the statement are worked out from the
/// journal once per state of the journal and statement, and a later call for the same
/// statement with other ticks or another closing balance only reads the ticks again.
namespace kelvo::SessionFigures {

/// The status of `reconciliation` on `books`. The lines are kept with the journal's state (its
/// attachment) and keyed by the account, its type, the currency, the statement date, the opening
/// cutoff and the stored records of the account's finished reconciliations in that currency, all
/// that the lines and the beginning balance depend on besides the journal. When nothing else
/// holds the status handed out last for that statement, it is updated in place; otherwise it is
/// copied first. Main thread or one thread at a time per books state.
[[nodiscard]] std::shared_ptr<const ReconciliationStatus> status(const Workspace& books,
                                                                 const Reconciliation& reconciliation);

/// How many of the statement's lines `reconciliation` ticks, and how many lines it has: the
/// counts of `status`, read without handing out or changing a status.
struct Counts {
    std::size_t ticked = 0;
    std::size_t items = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
};
[[nodiscard]] Counts counts(const Workspace& books, const Reconciliation& reconciliation);

} // namespace kelvo::SessionFigures
