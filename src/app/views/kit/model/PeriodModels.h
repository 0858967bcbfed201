#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/dates/DateRange.h"
#include "core/dates/LocalDate.h"
#include "core/dates/PeriodChoice.h"

/// What the period, as-of and month-grid controls decide, as pure functions of dates.
namespace kelvo::PeriodModel {

/// Whether `range` is one whole month: from the 1st to the last day of the same month.
[[nodiscard]] bool isWholeMonth(const std::optional<DateRange>& range) noexcept;

/// What a period picker shows and may step.
struct PeriodInputs {
    std::optional<std::string> selectedPreset; ///< the English name of the preset in force
    LocalDate anchor;                          ///< the reference date of the shown period
    LocalDate today;
    bool offersRange = true;             ///< the caller takes custom ranges
    std::optional<DateRange> shownRange; ///< none: the period is unbounded
};

/// The month arrows step from: the first day of the earlier of the anchor's and today's month.
[[nodiscard]] LocalDate stepMonth(const PeriodInputs& inputs) noexcept;
/// Whether the arrows step by months (all time, no range action or no shown range) rather
/// than by the shown range's own length.
[[nodiscard]] bool stepsByMonth(const PeriodInputs& inputs) noexcept;
/// What an arrow reports for a step of `by` (−1 or +1): a month or a custom range.
[[nodiscard]] PeriodChoice step(const PeriodInputs& inputs, int by);
/// Whether the next arrow is enabled: the next period starts on or before today.
[[nodiscard]] bool canMoveOn(const PeriodInputs& inputs);
/// Whether the month grid marks the month starting on `first`.
[[nodiscard]] bool monthMarked(const PeriodInputs& inputs, LocalDate first) noexcept;

/// The dates of the custom range page: the user's, else the shown range's, else the anchor's
/// month up to today.
struct RangeDraft {
    LocalDate from;
    LocalDate to;
    /// False when `to` is before `from`: nothing can be shown until it is mended.
    bool valid = true;
    friend bool operator==(const RangeDraft&, const RangeDraft&) = default;
};
[[nodiscard]] RangeDraft rangeDraft(const PeriodInputs& inputs, std::optional<LocalDate> from,
                                    std::optional<LocalDate> to) noexcept;

/// A named date of the as-of picker.
struct NamedDate {
    std::string name; ///< English key
    LocalDate date;
};

/// The first preset whose date is `date`.
[[nodiscard]] std::optional<std::string> chosen(const std::vector<NamedDate>& presets, LocalDate date);
/// Whether an as-of date counts as a month end: the last day of its month, or today.
[[nodiscard]] bool countsAsMonthEnd(LocalDate date, LocalDate today) noexcept;
/// The last day of the month before the earlier of `date` and today's month.
[[nodiscard]] LocalDate previousMonthEnd(LocalDate date, LocalDate today);
/// The next month end after `date` (its own month's end unless it is one), at most today.
[[nodiscard]] LocalDate nextMonthEnd(LocalDate date, LocalDate today);
/// The as-of date a click on the month starting on `first` picks: its last day, at most today.
[[nodiscard]] LocalDate monthEndPick(LocalDate first, LocalDate today) noexcept;

/// One cell of the twelve-month grid of a year.
struct MonthCell {
    LocalDate first;     ///< the month's first day
    bool on = false;     ///< marked
    bool enabled = true; ///< false for months after today's
    ColorRole text = ColorRole::textPrimary;
    std::optional<ColorRole> fill;
    friend bool operator==(const MonthCell&, const MonthCell&) = default;
};
/// The twelve cells of `year`, given which months are marked (`marked` of their first days).
[[nodiscard]] std::vector<MonthCell> monthCells(int year, LocalDate today,
                                                const std::function<bool(LocalDate)>& marked);
/// Whether the grid may step to the year after `year`.
[[nodiscard]] constexpr bool canShowNextYear(int year, LocalDate today) noexcept { return year < today.year(); }
/// The look of a cell: marked wins over later.
[[nodiscard]] MonthCell monthCell(LocalDate first, bool marked, LocalDate today) noexcept;

} // namespace kelvo::PeriodModel
