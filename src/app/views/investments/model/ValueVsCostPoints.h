#pragma once

#include <utility>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/Holding.h"

namespace kelvo {

/// One point of the value-versus-cost chart, in the reporting currency.
struct ValueCostPoint {
    LocalDate date;
    double value = 0;
    double cost = 0;
    friend bool operator==(const ValueCostPoint&, const ValueCostPoint&) = default;
};

/// The points, vertical range and axis labels of a holding's value against its cost over about
/// the last year, worked out from the books on each drawing.
namespace ValueVsCost {

/// From the first trade (today without one): the month ends of at most the last twelve months
/// (today for the current month), and every price and trade date in that window, each with the
/// holding's position on the day.
[[nodiscard]] std::vector<ValueCostPoint> points(const Workspace& books, const Holding& holding, LocalDate today);
/// The vertical range: 0 to 1 with nothing above zero, else the values and costs padded by
/// 15 % of their spread or 2 % of the top, whichever is more, never below 0.
[[nodiscard]] std::pair<double, double> yDomain(const std::vector<ValueCostPoint>& points);
/// The days the horizontal axis labels: month starts from the first point's on (every third
/// one when there are seven or more), or the first point's day when no month starts inside.
[[nodiscard]] std::vector<LocalDate> monthStarts(const std::vector<ValueCostPoint>& points);

} // namespace ValueVsCost

} // namespace kelvo
