#pragma once

#include "core/books/InvestmentError.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// Keeps ordinary entries off the accounts holdings book to. Does nothing when the books have
/// no holdings, when `entry` is not posted or when a trade or revaluation names it (the
/// investments engine's own entries); otherwise throws `InvestmentError::managedAccount` for the
/// first line on such an account, unless that account is missing from the chart.
///
/// Costs O(lines) per ordinary entry over a run of entries: the accounts of the holdings are
/// indexed once per state of the holdings list and kept with that state (see
/// `RecordList::attachment`), so a changed list is never read stale and nothing keeps closed
/// books alive. Only an entry on such an account asks who owns it, through `TradeIndex`, which
/// trade edits keep up to date.
void checkNotInvestmentAccounts(const Workspace& books, const JournalEntry& entry);

} // namespace kelvo
