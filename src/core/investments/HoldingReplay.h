#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/investments/HoldingLedger.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {

/// One holding's trades and revaluation changes in the order they replay: trades by date, the
/// books' order kept on equal dates; revaluations likewise. The trades are shared with the
/// books' list, so the history stays valid while the books are edited.
struct HoldingHistory {
    std::vector<std::shared_ptr<const InvestmentTrade>> trades;
    /// The revaluations with a change for the holding: their date and that change.
    std::vector<std::pair<LocalDate, Decimal>> revaluations;
};

/// The history of the holding `holdingID` alone: its trades found through `TradeIndex`, the
/// revaluations in one pass.
[[nodiscard]] HoldingHistory holdingHistory(const Workspace& books, const Uuid& holdingID);

/// The histories of every holding, built in one pass over the trades and revaluations of one
/// state of the books: what positions, the summary, revaluation, realized sales and the
/// investments check use so that each holding replays once over its own trades. Shares the
/// trades with the books; stale after they change.
class InvestmentIndex {
public:
    /// Indexes `books`: O(trades log trades + revaluation changes).
    explicit InvestmentIndex(const Workspace& books);

    /// The history of `holdingID`; an empty one for a holding without trades or revaluations.
    [[nodiscard]] const HoldingHistory& history(const Uuid& holdingID) const;

private:
    std::unordered_map<Uuid, HoldingHistory> histories_;
};

/// The facts a replay needs of the books and the holding.
struct ReplayTerms {
    /// The reporting currency's minor units.
    int scale = 2;
    /// The books' cost method, for sales that name none.
    CostMethod method = CostMethod::average;
    /// The holding's currency's minor units: a trade's entry rounds its native amounts to them
    /// before converting, and the replay's converted figures do the same so that they are the
    /// amounts booked.
    int nativeScale = 2;
    /// Bond prices are per 100 of face value.
    bool pricedInPercent = false;
    /// Keeps the open lots to the end of the replay, for a caller that takes units out after
    /// it; otherwise they are dropped after the last first-in-first-out sale replayed.
    bool keepLots = false;

    [[nodiscard]] static ReplayTerms of(const Workspace& books, const Holding& holding);
};

/// A sale met while replaying: the quantity held just before it and what it took out.
using SaleVisitor =
    std::function<void(const InvestmentTrade& sale, const Decimal& heldBefore, const RemovedCost& taken)>;

/// Replays `holding` through `history` up to and including `through`: trades in order, each
/// revaluation applied before the first trade dated after it (one of a trade's own day after
/// that trade). With `stopBefore`, stops before that trade, leaving later revaluations out.
/// Sales, income and fees count toward `realized` and `income` from `from` on (all without
/// it). `onSale`, when given, is told of every sale as it is applied.
[[nodiscard]] HoldingLedger replay(const ReplayTerms& terms, const HoldingHistory& history, LocalDate through,
                                   const std::optional<Uuid>& stopBefore, std::optional<LocalDate> from,
                                   const SaleVisitor& onSale = nullptr);

/// The ledgers `replay(terms, history, day, std::nullopt, std::nullopt)` gives for each of
/// `days` (in ascending order), the history replayed once over them all: for a caller that
/// wants the holding on many days (a chart's points). O(trades + revaluations + days).
[[nodiscard]] std::vector<HoldingLedger> replayThrough(const ReplayTerms& terms, const HoldingHistory& history,
                                                       const std::vector<LocalDate>& days);

/// The units one holding holds through one date after another, its history replayed once over
/// all the dates asked: for a caller that walks dates in order (planning a file of trades).
/// Holds `terms` and `history` by reference: both must outlive it.
class HeldQuantities {
public:
    HeldQuantities(const ReplayTerms& terms, const HoldingHistory& history);

    /// The units held at the end of `through` (its own trades included). `through` must not
    /// come before the date of an earlier call.
    [[nodiscard]] Decimal through(LocalDate through);

private:
    const ReplayTerms& terms_;
    const HoldingHistory& history_;
    HoldingLedger ledger_;
    std::size_t next_ = 0;
};

/// `replay` of one holding of `books`, finding its history first.
[[nodiscard]] HoldingLedger replay(const Workspace& books, const Holding& holding, LocalDate through,
                                   const std::optional<Uuid>& stopBefore = std::nullopt,
                                   std::optional<LocalDate> from = std::nullopt);

/// The trade's price per unit: bonds' prices divided by 100.
[[nodiscard]] Decimal unitPrice(const InvestmentTrade& trade, bool pricedInPercent);

/// `native` in the reporting currency at the trade's rate (taken as 1 when not above zero),
/// rounded to `scale` places, halves away from zero.
[[nodiscard]] Decimal tradeConversion(const Decimal& native, const Decimal& rate, int scale);

/// What a trade's entry books in the reporting currency for `native`: the amount rounded to
/// `nativeScale` places first (as the entry's line carries it), then converted as above.
[[nodiscard]] Decimal bookedConversion(const Decimal& native, const Decimal& rate, int nativeScale, int scale);

/// `native` of `holding`'s currency in the reporting currency at the books' rate of `day`,
/// rounded; none for a holding in the reporting currency or without a rate above zero.
[[nodiscard]] std::optional<Decimal> costAtRate(const Workspace& books, const Holding& holding, const Decimal& native,
                                                LocalDate day);

/// The valuation that applies to `holding`: its own, else the books' choice for its type.
[[nodiscard]] InvestmentValuation valuationOf(const Workspace& books, const Holding& holding);

} // namespace kelvo
