#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/planning/GoalDetail.h"

namespace kelvo {

/// One tooltip row of a month of the goal chart.
struct GoalChartTipRow {
    QString label;
    QString value;
    std::optional<ColorRole> key;
    double keyOpacity = 1;
    bool isTotal = false;
    friend bool operator==(const GoalChartTipRow&, const GoalChartTipRow&) = default;
};

/// The goal's months as columns against its target: the vertical scale, each column's colour,
/// the legend and the tooltip of a month. Positions are measured down from the plot's top.
class GoalChartModel {
public:
    GoalChartModel(const GoalDetail& detail, CurrencyCode reporting);

    [[nodiscard]] bool hasProjected() const { return hasProjected_; }
    /// Required values shown: a target with at least one month on the straight path.
    [[nodiscard]] bool showsRequired() const { return hasRequired_ && isTarget(); }
    [[nodiscard]] bool isTarget() const { return detail_.status.goal.kind == Goal::Kind::target; }
    [[nodiscard]] const Decimal& top() const { return top_; }
    [[nodiscard]] const Decimal& floor() const { return floor_; }
    /// The place of `value` on a plot `height` high.
    [[nodiscard]] double position(const Decimal& value, double height) const;
    /// The column of a point: its top and bottom on a plot `height` high, at least 2 points
    /// (1 for a zero value), grown away from the zero line and kept inside the plot (values and
    /// target all zero: [0, 1], at the plot's top edge).
    [[nodiscard]] std::pair<double, double> column(const GoalDetail::Point& point, double height) const;
    /// The side padding of each column: 3 points up to 18 columns, 1.5 beyond.
    [[nodiscard]] double padding() const { return detail_.points.size() <= 18 ? 3 : 1.5; }
    /// The column's colour and opacity.
    [[nodiscard]] std::pair<ColorRole, double> color(const GoalDetail::Point& point) const;
    /// The heading of the legend.
    [[nodiscard]] QString heading() const;
    /// The label on the target line.
    [[nodiscard]] QString targetLabel() const;
    /// The first and last months as the axis writes them; none without points.
    [[nodiscard]] std::optional<std::pair<QString, QString>> monthLabels() const;
    /// The tooltip title and rows of a point.
    [[nodiscard]] QString tipTitle(const GoalDetail::Point& point) const;
    [[nodiscard]] std::vector<GoalChartTipRow> tipRows(const GoalDetail::Point& point) const;
    [[nodiscard]] const GoalDetail& detail() const { return detail_; }

private:
    GoalDetail detail_;
    CurrencyCode reporting_;
    bool hasProjected_ = false;
    bool hasRequired_ = false;
    Decimal top_;
    Decimal floor_;
    Decimal span_;
};

} // namespace kelvo
