/*
 * Turns the open target goals into finished card rows, and progress into bar measures. `rows` asks
 * `goalStatus` for each goal's standing on the day of the given books, then writes every amount in
 * the goal's own metric and the reporting currency. `fillWidth` and `markerOffset` take the
 * fractions a row carries and need only a width.
 */
#include "app/views/overview/model/TargetsModel.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/overview/model/OverviewBooks.h"
#include "app/views/overview/model/OverviewText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/planning/GoalStatus.h"

namespace kelvo::TargetsModel {

// 0.075 becomes 7.5 with one decimal, 0.42 becomes 42 with none; the limit is tested on the
// unrounded progress.
QString percentText(const Decimal& progress) {
    const bool small = progress.signum() > 0 && progress < Decimal::parse("0.1").value();
    return QString::fromStdString(
        Format::withPercentSign(OverviewText::number(progress * Decimal(100), small ? 1 : 0).toStdString()));
}

// In a bar 200 wide, 0.01 would fill 2 and is raised to 4, while 1.5 is cut to 200.
double fillWidth(double progress, double width) {
    return std::max(progress > 0 ? 4.0 : 0.0, width * std::min(progress, 1.0));
}

// At 1.0 in a bar 200 wide the marker starts at 198, not 200.
double markerOffset(double expected, double width) { return std::min(width * expected, width - 2); }

std::vector<Row> rows(const OverviewBooks& books) {
    using S = GoalStatus::State;
    using Tone = CardChip::Tone;
    const CurrencyCode& currency = books.reporting();
    std::vector<Row> result;
    for (const Goal& goal : books.books().goals) {
        // Tested before the status is worked out, so goals that can't appear cost no figures;
        // whether one is met is known only afterwards.
        if (goal.kind != Goal::Kind::target || goal.isArchived) continue;
        const GoalStatus status = goalStatus(books.analytics(), goal, books.today());
        if (status.state == S::met) continue;
        Row row;
        row.goalID = goal.id;
        row.name = goalDisplayName(goal, currency);
        row.progress = status.progress.toDouble();
        row.percent = percentText(status.progress);
        row.needsAttention = status.needsYou();
        if (status.expected) row.expected = status.expected->toDouble();
        // The tip is written for every row, with 0 standing in for a missing value; `expected`
        // alone tells whether there is a position.
        row.expectedTip = kelvo::tr("Where a straight line to the deadline would be today: %@",
                                    formatMetric(status.expectedValue.value_or(Decimal(0)), goal.metric, currency));
        row.facts = kelvo::tr("%@ of %@", OverviewText::piece(formatMetric(status.current, goal.metric, currency)),
                              OverviewText::piece(formatMetric(goal.target, goal.metric, currency)));
        if (goal.deadline)
            row.facts += BidiText::separator() + kelvo::tr("by %@", OverviewText::date(*goal.deadline, "MMMd", false));
        switch (status.state) {
        case S::met: row.chip = {kelvo::tr("Met"), Tone::positive, {}}; break;
        case S::onPace: row.chip = {kelvo::tr("On pace"), Tone::positive, {}}; break;
        case S::behind: row.chip = {kelvo::tr("Behind"), Tone::warning, {}}; break;
        case S::healthy: row.chip = {kelvo::tr("Healthy"), Tone::positive, {}}; break;
        case S::breached: row.chip = {kelvo::tr("Breached"), Tone::negative, {}}; break;
        }
        result.push_back(std::move(row));
    }
    return result;
}

} // namespace kelvo::TargetsModel
