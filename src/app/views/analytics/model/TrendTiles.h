#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QString>

#include "app/views/analytics/model/AnalyticsModel.h"
#include "app/views/kit/model/CardChip.h"

namespace kelvo {

/// One figure tile of the analytics screen's first row.
struct TrendTile {
    /// Where a click on the tile leads.
    enum class Target : std::uint8_t { profitAndLoss, banking, cashFlow };
    QString label;
    QString symbol;
    QString value;
    CardChip chip;
    QString context;
    std::vector<double> series;
    Target target = Target::profitAndLoss;
    friend bool operator==(const TrendTile&, const TrendTile&) = default;
};

namespace TrendTiles {

/// The sparkline of `values`: none beside a value text of 15 characters or more.
[[nodiscard]] std::vector<double> spark(const std::vector<Decimal>& values, const QString& valueText);
/// Revenue, profit, cash and net cash flow of the model's range.
[[nodiscard]] std::array<TrendTile, 4> tiles(const AnalyticsModel& m);

} // namespace TrendTiles

} // namespace kelvo
