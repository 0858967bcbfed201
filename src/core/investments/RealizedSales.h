#pragma once

#include <unordered_set>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/LedgerStatements.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {

/// One sale of a period with what it brought and what it cost, in the reporting currency.
struct RealizedSale {
    /// The sale as stored.
    InvestmentTrade trade;
    /// Its holding.
    Holding holding;
    /// Quantity × unit price − fees, converted at the trade's rate and rounded.
    Decimal proceeds;
    /// The cost the holding's replay takes out for it.
    Decimal cost;

    bool operator==(const RealizedSale&) const = default;
    [[nodiscard]] Decimal gain() const { return proceeds - cost; }
};

/// The sales dated `from` through `to` whose holding is in the books, by holding name (plain
/// text after canonical composition), then date, then the books' order. Each holding with a
/// sale in the period is replayed once.
[[nodiscard]] std::vector<RealizedSale> realizedSales(const Workspace& books, LocalDate from, LocalDate to);

/// The profit and loss of the period without the investment result accounts, counted from the
/// books' first day (`countedFrom`) as every report of a period is.
[[nodiscard]] ProfitAndLoss businessResults(const Workspace& books, LocalDate from, LocalDate to);
/// The same, from `ledger`, the ledger of `books` a caller already holds.
[[nodiscard]] ProfitAndLoss businessResults(const Workspace& books, const Ledger& ledger, LocalDate from, LocalDate to);

/// The ids of the entries trades and revaluations name.
[[nodiscard]] std::unordered_set<Uuid> investmentEntryIDs(const Workspace& books);

} // namespace kelvo
