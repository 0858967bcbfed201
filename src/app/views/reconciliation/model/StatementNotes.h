#pragma once

#include <optional>
#include <vector>

#include "core/banking/ReconciliationStatus.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// The statement lines an agent left on a reconciliation without an entry, against the ticks
/// (the notes still left are the core's `notesLeft`).
namespace StatementNotes {

/// The first unticked item whose entry number is the note's near match; none without one.
[[nodiscard]] const ReconciliationStatus::Item* nearMatch(const StatementLineNote& note,
                                                          const ReconciliationStatus& status);

} // namespace StatementNotes
} // namespace kelvo
