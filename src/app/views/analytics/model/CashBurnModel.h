#pragma once

#include <array>
#include <vector>

#include <QString>

#include "app/views/analytics/model/AnalyticsModel.h"
#include "app/views/analytics/model/CardSwatch.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The cash and burn card: net cash flow of twelve months and four figures of the selected one.
namespace CashBurnModel {

/// The height of each half of the bar row.
inline constexpr double halfHeight = 30;

/// One month of the bar row.
struct Bar {
    ProfitPeriod period;
    /// The bar's height above (positive) or below (negative) the axis; 0 draws none.
    double height = 0;
    bool selected = false;
    QString initial;
    ColumnTooltip tooltip;
    bool clickable = false;
};

/// One figure row.
struct Metric {
    QString title;
    QString note;
    QString value;
    ColorRole role = ColorRole::textPrimary;
};

struct Card {
    QString note;
    LocalDate linkFrom;
    LocalDate linkTo;
    std::vector<Bar> bars;
    std::array<Metric, 4> metrics;
};

/// The signed height of a month's net cash flow against the largest booked one, never below 2.
[[nodiscard]] double barHeight(const Decimal& net, double scale);
[[nodiscard]] Card card(const AnalyticsModel& m);

} // namespace CashBurnModel

} // namespace kelvo
