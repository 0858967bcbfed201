#pragma once

#include <cstdint>
#include <string>

#include "core/base/Error.h"
#include "core/records/Journal.h"
#include "core/base/Uuid.h"
#include "core/books/InvestmentError.h"

namespace kelvo {

struct Workspace;

/// Keeps ordinary entries off the accounts holdings book to. Does nothing when the books have
/// no holdings, when `entry` is not posted or when investments own it; otherwise throws
/// `InvestmentError::managedAccount` for the first line on such an account, unless that
/// account is missing from the chart. Costs O(lines × holdings) for an ordinary entry; the
/// trades and revaluations are read only for an entry on such an account.
void checkNotInvestmentAccounts(const Workspace& books, const JournalEntry& entry);

} // namespace kelvo
