#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {

/// Look-ups into the books' trade list that stay cheap over a run of edits: where a trade id
/// is first stored, the positions of one holding's trades, and whether a trade names an entry.
///
/// Each thread keeps one memo for the last trade list it was asked about, holding a reference
/// to that list's shared storage: a change made to the list outside `append` and `replace`
/// below copies the storage first (copy on write), so the memo no longer matches it and is
/// built again at the next question. A stale answer is therefore impossible. `append` and
/// `replace` release the memo's reference while they change the list (so an unshared list
/// changes in place) and bring the memo up to date.
///
/// Costs, n trades: the first question about a list indexes it, O(n); later questions and
/// appends cost O(1) (the positions of a holding: O(its trades)).
///
/// Lifetime: the memo keeps the last trade list it saw alive until the thread asks about other
/// books or ends.
class TradeIndex {
public:
    TradeIndex() = delete;

    /// The position of the first trade of `trades` with id `tradeID`; none when no trade has it.
    [[nodiscard]] static std::optional<std::size_t> position(const RecordList<InvestmentTrade>& trades,
                                                             const Uuid& tradeID);

    /// The positions of the trades of the holding `holdingID`, in stored order.
    [[nodiscard]] static std::vector<std::size_t> positionsOf(const RecordList<InvestmentTrade>& trades,
                                                              const Uuid& holdingID);

    /// Whether a trade of `trades` names the entry `entryID`.
    [[nodiscard]] static bool namesEntry(const RecordList<InvestmentTrade>& trades, const Uuid& entryID);

    /// Appends `trade` to `trades`, keeping the memo of that list valid.
    static void append(RecordList<InvestmentTrade>& trades, InvestmentTrade trade);

    /// Replaces the trade at `at` by `trade`, keeping the memo of that list valid.
    static void replace(RecordList<InvestmentTrade>& trades, std::size_t at, InvestmentTrade trade);
};

} // namespace kelvo
