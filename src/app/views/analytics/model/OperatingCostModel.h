#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/analytics/model/AnalyticsModel.h"
#include "app/views/kit/model/CardChip.h"
#include "core/planning/Budgets.h"

namespace kelvo {

/// The operating cost card: each expense account outside cost of revenue and the investment
/// results, this month against the month before and the range's average.
namespace OperatingCostModel {

/// The content width from which the average column is shown.
inline constexpr double wideWidth = 900;

struct Row {
    Account account;
    Decimal now;
    Decimal before;
    Decimal average;
    std::optional<BudgetStatus> budget;
};

/// The change cell: a chip, or the em dash when `chip` is none.
struct Change {
    std::optional<CardChip> chip;
};

struct Table {
    std::vector<Row> rows; ///< largest `now` first, chart order among equals
    Decimal totalNow;
    Decimal totalBefore;
    Decimal totalAverage;
    std::int64_t bookedMonths = 0;
    bool showsCostOfRevenueNote = false;
};

[[nodiscard]] Table table(const AnalyticsModel& m);
[[nodiscard]] Change changeChip(const Decimal& now, const Decimal& before);
/// The share of `now` in `total`: "—" when the total is not above 0.
[[nodiscard]] QString shareText(const Decimal& now, const Decimal& total);
/// The filled part of a row's share bar, 0 to 1.
[[nodiscard]] double barShare(const Decimal& now, const Decimal& total);
/// A table number: no currency, the reporting currency's decimals.
[[nodiscard]] QString tableNumber(const Decimal& value, int scale);
/// The tooltip of the "Over budget" chip.
[[nodiscard]] QString overBudgetTip(const BudgetStatus& status, const CurrencyCode& currency);

} // namespace OperatingCostModel

} // namespace kelvo
