#pragma once

#include <map>
#include <optional>
#include <utility>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"

namespace kelvo {

/// The change of book value each holding needs on `asOf`, left out when zero: market-valued
/// holdings (not deposits) with a price move to their value; cost-valued holdings and deposits
/// to their native cost at the day's rate (their cost in the reporting currency, or without a
/// rate above zero), so earlier revaluations of those in the reporting currency are taken back.
/// Archived holdings count; one holding nothing and carrying no revaluation has no change.
[[nodiscard]] std::map<Uuid, Decimal> revaluationChanges(const Workspace& books, LocalDate asOf);

/// Books the changes of `asOf` in one entry (a value-only line per holding in the books' order,
/// the total against "Unrealized gains and losses") and one revaluation record naming it.
/// Sales dated after `asOf` are booked again, taking out their share of the changes.
/// Returns the entry; none when nothing changes, the books then untouched. Throws
/// `InvestmentError::closedPeriod` for a date in the closed period, or what recording the entry
/// throws; the books are then unchanged.
std::optional<JournalEntry> revalueHoldings(Workspace& books, LocalDate asOf, const EntrySource& source);

/// The trade (first in the books' order) or else the revaluation whose entry is `entryID`; both
/// none for an entry investments did not make.
[[nodiscard]] std::pair<std::optional<InvestmentTrade>, std::optional<InvestmentRevaluation>>
investmentRecord(const Workspace& books, const Uuid& entryID);

} // namespace kelvo
