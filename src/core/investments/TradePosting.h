#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/HoldingLedger.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"

namespace kelvo {

/// What replaying a holding up to a sale found: the quantity held just before it and what the
/// sale takes out.
struct SaleCost {
    Decimal heldBefore;
    RemovedCost taken;
};

/// The identity an entry keeps when it is booked again: its id, number and source.
struct EntryIdentity {
    Uuid id;
    std::string number;
    EntrySource source;
};

/// A new entry's identity: a new id, the next number of `date` and `source` (manual without one).
[[nodiscard]] EntryIdentity newEntryIdentity(const Workspace& books, LocalDate date,
                                             const std::optional<EntrySource>& source);

/// The journal entry of `trade` (any kind but a split) of `holding` under `identity`, built
/// against the books but not recorded: buys, sales (cost, gain and the reversal of the
/// revaluation of what is sold), income (with tax withheld, balanced for rounding on the income
/// line), fees and openings (at their value at the start, against the opening-balance equity
/// account). Makes the accounts it needs. A sale is replayed to find its cost unless `sale`
/// gives it (the caller replayed already). Throws `InvestmentError::noCashAccount` or
/// `sellingMoreThanHeld`.
[[nodiscard]] JournalEntry tradeEntry(Workspace& books, const InvestmentTrade& trade, const Holding& holding,
                                      const EntryIdentity& identity, const std::optional<SaleCost>& sale);

/// Records `entry`, the entry of `trade`, which must already be stored naming it (the guard on
/// the holdings' accounts lets only such entries through). An opening dated on or before the
/// end of the closed period is let through for its own day. Throws what recording throws.
void recordTradeEntry(Workspace& books, const InvestmentTrade& trade, JournalEntry entry);

/// Puts `entry`, the entry of `trade`, in the place of the stored entry at `at`, which has its
/// id and number: the checks of recording (an open period, as `recordTradeEntry` has it, and
/// a valid, balanced entry on the chart's accounts), then a replacement that keeps the
/// journal's look-ups. Throws what recording throws, changing nothing.
void replaceTradeEntry(Workspace& books, const InvestmentTrade& trade, std::size_t at, JournalEntry entry);

/// Books the entry of `trade` of `holding` and records it: it takes the place of the entry
/// `replacing` when the books hold it, keeping its id, number and source; else it gets a new
/// id, the next number and `source` (manual without one). The first trade with the trade's id
/// is given the entry's id before the entry is recorded. Throws what `tradeEntry` and
/// recording throw; the caller works on a copy of the books and drops it on failure.
JournalEntry postTrade(Workspace& books, const InvestmentTrade& trade, const Holding& holding,
                       const std::optional<Uuid>& replacing, const std::optional<EntrySource>& source,
                       const std::optional<SaleCost>& sale = std::nullopt);

} // namespace kelvo
