/*
 * Decides what the period controls show and allow by comparing dates alone; nothing is kept
 * between calls, and today comes in from the caller. `stepsByMonth` is the switch that `step` and
 * `canMoveOn` share, so an arrow's effect and its enabled state follow the same mode. `monthCells`
 * builds its grid through `monthCell`.
 */
#include "app/views/kit/model/PeriodModels.h"

#include <algorithm>

namespace kelvo::PeriodModel {

bool isWholeMonth(const std::optional<DateRange>& range) noexcept {
    return range && range->from.day() == 1 && range->to == range->from.endOfMonth();
}

LocalDate stepMonth(const PeriodInputs& inputs) noexcept {
    // With an anchor in August while today is in June, stepping starts from June, so back gives
    // May.
    return std::min(inputs.anchor.startOfMonth(), inputs.today.startOfMonth());
}

bool stepsByMonth(const PeriodInputs& inputs) noexcept {
    // The last test is what lets `step` and `canMoveOn` dereference `shownRange` once this returns
    // false.
    return inputs.selectedPreset == "All time" || !inputs.offersRange || !inputs.shownRange;
}

PeriodChoice step(const PeriodInputs& inputs, int by) {
    if (stepsByMonth(inputs)) return PeriodChoice::ofMonth(stepMonth(inputs).addingMonths(by));
    return PeriodChoice::stepped(*inputs.shownRange, by);
}

bool canMoveOn(const PeriodInputs& inputs) {
    if (stepsByMonth(inputs)) return stepMonth(inputs) < inputs.today.startOfMonth();
    return PeriodStep::canStepForward(*inputs.shownRange, inputs.today);
}

bool monthMarked(const PeriodInputs& inputs, LocalDate first) noexcept {
    if (!inputs.shownRange) return first == inputs.anchor.startOfMonth();
    return inputs.shownRange->from == first && inputs.shownRange->to == first.endOfMonth();
}

RangeDraft rangeDraft(const PeriodInputs& inputs, std::optional<LocalDate> from, std::optional<LocalDate> to) noexcept {
    RangeDraft draft;
    draft.from = from ? *from : inputs.shownRange ? inputs.shownRange->from : inputs.anchor.startOfMonth();
    // With neither a `to` nor a shown range, an anchor in a month after today's puts `to` before
    // `from`, and the draft comes out invalid.
    draft.to = to                  ? *to
               : inputs.shownRange ? inputs.shownRange->to
                                   : std::min(inputs.today, inputs.anchor.endOfMonth());
    draft.valid = !(draft.to < draft.from);
    return draft;
}

std::optional<std::string> chosen(const std::vector<NamedDate>& presets, LocalDate date) {
    for (const NamedDate& preset : presets)
        if (preset.date == date) return preset.name;
    return std::nullopt;
}

bool countsAsMonthEnd(LocalDate date, LocalDate today) noexcept { return date == date.endOfMonth() || date == today; }

LocalDate previousMonthEnd(LocalDate date, LocalDate today) {
    // The day before the 1st is the previous month's last: 10 April and 30 April both give 31
    // March.
    return std::min(date, today).startOfMonth().addingDays(-1);
}

LocalDate nextMonthEnd(LocalDate date, LocalDate today) {
    // Only a month end moves on a month: with today 20 May, 10 April gives 30 April, while 30
    // April gives 31 May, cut to 20 May.
    const LocalDate month = date == date.endOfMonth() ? date.startOfMonth().addingMonths(1) : date.startOfMonth();
    return std::min(month.endOfMonth(), today);
}

LocalDate monthEndPick(LocalDate first, LocalDate today) noexcept { return std::min(first.endOfMonth(), today); }

MonthCell monthCell(LocalDate first, bool marked, LocalDate today) noexcept {
    MonthCell cell;
    cell.first = first;
    cell.on = marked;
    // Measured from the month's first day, so today's own month stays enabled.
    const bool later = today < first;
    cell.enabled = !later;
    cell.text = marked ? ColorRole::onAccent : later ? ColorRole::textDisabled : ColorRole::textPrimary;
    if (marked) cell.fill = ColorRole::accent;
    return cell;
}

std::vector<MonthCell> monthCells(int year, LocalDate today, const std::function<bool(LocalDate)>& marked) {
    std::vector<MonthCell> cells;
    cells.reserve(12);
    for (int month = 1; month <= 12; ++month) {
        const LocalDate first = *LocalDate::make(year, month, 1);
        cells.push_back(monthCell(first, marked(first), today));
    }
    return cells;
}

} // namespace kelvo::PeriodModel
