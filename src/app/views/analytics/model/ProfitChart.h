#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QString>

#include "app/views/analytics/model/AnalyticsModel.h"
#include "app/views/analytics/model/CardSwatch.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The profit card: revenue split into recurring and one-off beside costs for each month or
/// quarter of the range, with the figures of the selected period.
namespace ProfitChart {

/// The height of a full bar.
inline constexpr double barBand = 180;

/// The axis top for `peak`: the first of 1, 2, 2.5, 5 and 10 times a power of ten that holds it;
/// 1 for a peak of 0 or less.
[[nodiscard]] Decimal niceTop(const Decimal& peak);
/// The drawn height of `value` against `top`: 0 for a negative value or a top of 0 or less.
[[nodiscard]] double barHeight(const Decimal& value, const Decimal& top);

/// One column of the chart.
struct Column {
    ProfitPeriod period;
    QString label;
    bool selected = false;
    double recurring = 0; ///< bar heights
    double oneOff = 0;
    double costs = 0;
    /// The profit under the column ("·" before the books).
    QString profit;
    ColorRole profitRole = ColorRole::textTertiary;
    ColumnTooltip tooltip;
};

/// The box over the columns before the books start.
struct PreBooksBox {
    std::size_t periods = 0; ///< the columns it covers, from the first
    QString text;
};

/// One figure of the figure row.
struct Figure {
    QString title;
    QString value;
    ColorRole role = ColorRole::textPrimary;
    bool mono = true;
};

struct Card {
    QString title;
    QString note;
    QString recurringLegend;
    /// The range the "Profit & loss" link opens.
    LocalDate reportFrom;
    LocalDate reportTo;
    std::array<Figure, 5> figures;
    QString axisTop;
    QString axisMiddle;
    QString axisZero;
    std::vector<Column> columns;
    std::optional<PreBooksBox> box;
    QString footnote;
};

/// The text under column `index` of the chart.
[[nodiscard]] QString label(const AnalyticsModel& m, std::size_t index);
/// "—" without revenue, else the margin with one decimal and "%".
[[nodiscard]] QString marginText(const ProfitPeriod& period);
[[nodiscard]] Card card(const AnalyticsModel& m);

} // namespace ProfitChart

} // namespace kelvo
