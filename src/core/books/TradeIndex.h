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
/// The index is attached to the state of the list it was built from (see
/// `RecordList::attachment`): it answers for exactly that state, is shared by every copy of the
/// books holding it, and goes when the last of them changes or is dropped, so a stale answer is
/// impossible and nothing keeps closed books alive. `append` and `replace` below carry it over
/// to the changed list when the list alone holds it, or when the change leaves it as it was.
///
/// Costs, n trades: the first question about a state indexes it, O(n); later questions and
/// appends cost O(1) (the positions of a holding: O(its trades)).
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

    /// Appends `trade` to `trades`, keeping the index of that list.
    static void append(RecordList<InvestmentTrade>& trades, InvestmentTrade trade);

    /// Replaces the trade at `at` by `trade`, keeping the index of that list.
    static void replace(RecordList<InvestmentTrade>& trades, std::size_t at, InvestmentTrade trade);
};

} // namespace kelvo
