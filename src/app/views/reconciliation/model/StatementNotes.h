#pragma once

#include <optional>
#include <vector>

#include "core/banking/ReconciliationStatus.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// The statement lines an agent left on a reconciliation without an entry, against the ticks.
namespace StatementNotes {

/// The agent's notes that no ticked item accounts for, in stored order: an item accounts for a
/// note with exactly its amount when their dates are under 5 days apart or the note's near
/// match names the item's entry number. Every note while nothing is ticked.
[[nodiscard]] std::vector<StatementLineNote> linesLeft(const Reconciliation& reconciliation,
                                                       const ReconciliationStatus& status);

/// The first unticked item whose entry number is the note's near match; none without one.
[[nodiscard]] const ReconciliationStatus::Item* nearMatch(const StatementLineNote& note,
                                                          const ReconciliationStatus& status);

} // namespace StatementNotes
} // namespace kelvo
