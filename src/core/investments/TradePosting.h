#pragma once

#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/books/Workspace.h"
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

/// Books the journal entry of `trade` (any kind but a split) of `holding` and records it: buys,
/// sales (cost, gain and the reversal of the revaluation of what is sold), income (with tax
/// withheld, balanced for rounding on the income line), fees and openings (at their value at
/// the start, against the opening-balance equity account). The entry takes the place of the
/// entry `replacing` when the books hold it, keeping its id, number and source; else it gets a
/// new id, the next number and `source` (manual without one). The first trade with the trade's
/// id is given the entry's id before the entry is recorded. Makes the accounts it needs.
///
/// A sale is replayed to find its cost unless `sale` gives it (the caller replayed already).
/// Throws `InvestmentError::noCashAccount`, `sellingMoreThanHeld`, or what recording the entry
/// throws; the caller works on a copy of the books and drops it on failure.
JournalEntry postTrade(Workspace& books, const InvestmentTrade& trade, const Holding& holding,
                       const std::optional<Uuid>& replacing, const std::optional<EntrySource>& source,
                       const std::optional<SaleCost>& sale = std::nullopt);

/// `postTrade` for an entry the caller has already taken out of the books: it is booked under
/// `kept` when given (else as a new entry with `source`) and appended last. Lets a run of
/// re-posts remove the old entries in one pass over the journal.
JournalEntry postTradeAs(Workspace& books, const InvestmentTrade& trade, const Holding& holding,
                         const std::optional<EntryIdentity>& kept, const std::optional<EntrySource>& source,
                         const std::optional<SaleCost>& sale);

} // namespace kelvo
