/*
 * Turns the months of one goal into the geometry, colours and texts of a column chart with a
 * target line. The constructor fixes the vertical scale once, from the points, their required
 * values and the target; the position and column calls then map values onto whatever plot height
 * the caller passes. Colours, labels and tooltip rows are worked out on demand from the stored
 * detail, and they branch on whether the goal is a target or a guardrail.
 */
#include "app/views/goals/model/GoalChartModel.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/goals/model/GoalWords.h"
#include "app/views/kit/model/GoalTexts.h"
#include "core/money/Format.h"

namespace kelvo {

GoalChartModel::GoalChartModel(const GoalDetail& detail, CurrencyCode reporting)
    : detail_(detail), reporting_(std::move(reporting)) {
    const Goal& goal = detail_.status.goal;
    Decimal largest = goal.target;
    Decimal smallest = goal.target;
    for (const GoalDetail::Point& point : detail_.points) {
        hasProjected_ = hasProjected_ || point.isProjected;
        largest = std::max(largest, point.value);
        smallest = std::min(smallest, point.value);
        if (point.required) {
            hasRequired_ = true;
            largest = std::max(largest, *point.required);
            smallest = std::min(smallest, *point.required);
        }
    }
    // The extra 6 percent leaves room above the tallest mark: a largest value of 100 gives a top
    // of 106.
    top_ = largest * Decimal::parse("1.06").value();
    // Zero is the base unless something lies below it. Values from -20 to 100 give a floor of -20,
    // a top of 106 and a span of 126.
    floor_ = smallest > Decimal(0) ? Decimal(0) : smallest;
    span_ = top_ - floor_;
    // With all values at zero the span would be zero, and position would divide by it.
    if (span_.isZero()) span_ = Decimal(1);
}

double GoalChartModel::position(const Decimal& value, double height) const {
    // The top of the scale lands on 0 and the floor on the full height. With a scale from 0 to 106
    // and a height of 212, a value of 53 lands on 106.
    return height * ((top_ - value) / span_).toDouble();
}

std::pair<double, double> GoalChartModel::column(const GoalDetail::Point& point, double height) const {
    // A column runs between its value and the zero line. For a negative value the zero line is the
    // upper end, so the result stays ordered from top to bottom.
    double top = position(std::max(point.value, Decimal(0)), height);
    double bottom = position(std::min(point.value, Decimal(0)), height);
    const double least = point.value.isZero() ? 1 : 2;
    if (bottom - top < least) {
        // Too short to see: it grows away from the zero line (up for a value of zero or more, down
        // for one below), and stays inside the plot where the zero line is at its edge.
        if (point.value.isNegative()) bottom = top + least;
        else top = bottom - least;
        if (top < 0) {
            top = 0;
            bottom = std::max(bottom, least);
        } else if (bottom > height) {
            bottom = height;
            top = std::min(top, height - least);
        }
    }
    return {top, bottom};
}

std::pair<ColorRole, double> GoalChartModel::color(const GoalDetail::Point& point) const {
    // Tested before the guardrail rule, so a projected month beyond the limit stays faint instead
    // of turning negative.
    if (point.isProjected) return {ColorRole::chartLine, 0.3};
    const Goal& goal = detail_.status.goal;
    if (goal.kind == Goal::Kind::guardrail) {
        // Both comparisons are strict: a month exactly on the limit still keeps it.
        const bool wrong = goal.direction == Goal::Direction::atLeast ? point.value < goal.target : point.value > goal.target;
        if (wrong) return {ColorRole::negative, 1};
    }
    return {ColorRole::chartLine, 1};
}

QString GoalChartModel::heading() const {
    return isTarget() ? kelvo::tr("Actual vs required") : kelvo::tr("Last 12 months");
}

QString GoalChartModel::targetLabel() const {
    const Goal& goal = detail_.status.goal;
    if (!isTarget()) return kelvo::tr("Limit %@", GoalWords::piece(GoalWords::sentenceMetric(goal.target, goal.metric, reporting_)));
    // A target in its own unit (a share, months, days) keeps it; money reads as a short amount.
    if (goal.metric.isPercent() || goal.metric.isDays() || goal.metric.isMonths())
        return formatMetric(goal.target, goal.metric, reporting_);
    return QString::fromStdString(Format::compact(goal.target, reporting_, false));
}

std::optional<std::pair<QString, QString>> GoalChartModel::monthLabels() const {
    if (detail_.points.empty()) return std::nullopt;
    // Takes the ends of the list as they stand, so the points must be in month order.
    return std::pair{GoalWords::date(detail_.points.front().month, "yMMM", true),
                     GoalWords::date(detail_.points.back().month, "yMMM", true)};
}

QString GoalChartModel::tipTitle(const GoalDetail::Point& point) const {
    return GoalWords::date(point.month, "yMMMM", true);
}

std::vector<GoalChartTipRow> GoalChartModel::tipRows(const GoalDetail::Point& point) const {
    const Goal& goal = detail_.status.goal;
    std::vector<GoalChartTipRow> rows;
    rows.push_back({point.isProjected ? kelvo::tr("Projected") : kelvo::tr("Actual"),
                    formatMetric(point.value, goal.metric, reporting_), ColorRole::chartLine, point.isProjected ? 0.3 : 1});
    const bool guardrail = goal.kind == Goal::Kind::guardrail;
    // A target month without a required value has nothing to compare with. The dereference below
    // relies on this return.
    if (!guardrail && !point.required) return rows;
    const bool atLeast = goal.direction == Goal::Direction::atLeast;
    const Decimal reference = guardrail ? goal.target : *point.required;
    // Oriented so that a positive difference is good in either direction: a limit of 500 and a
    // value of 620 give -120, an exact hit gives zero and counts as ahead or headroom.
    const Decimal difference = atLeast ? point.value - reference : reference - point.value;
    const bool below = difference < Decimal(0);
    rows.push_back({guardrail ? (atLeast ? kelvo::tr("Minimum") : kelvo::tr("Limit")) : kelvo::tr("Required"),
                    formatMetric(reference, goal.metric, reporting_), ColorRole::textTertiary});
    rows.push_back({guardrail ? (below ? kelvo::tr("Over by") : kelvo::tr("Headroom"))
                              : (below ? kelvo::tr("Behind") : kelvo::tr("Ahead")),
                    GoalWords::signedMetric(difference, goal.metric, reporting_, false), std::nullopt, 1, true});
    return rows;
}

} // namespace kelvo
