#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Journal.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

// When a recurring item runs. Every function here is a pure computation on an item value and
// the dates passed in; none reads the clock.
//
// Stored values the schedule cannot use (a weekday outside 1 to 7, a month outside 1 to 12, a
// day outside 1 to 31) give an item without runs. Nothing is generated past `farDate`, and a
// step (`every`) larger than that range is taken as a step past it, so no input makes a loop
// run long or a computation overflow.

/// Days that are not business days, besides Saturdays and Sundays.
using Holidays = std::unordered_set<LocalDate>;

/// The far date used as "no date": no run is ever scheduled after it.
inline constexpr LocalDate farDate = *LocalDate::make(9999, 12, 31);

/// The day after `day`; every day past the far date gives 10000-01-01, a day after every run,
/// so stored dates up to the largest year never overflow.
[[nodiscard]] LocalDate dayAfter(LocalDate day);

/// The day before `day`; the first day a date can hold gives itself.
[[nodiscard]] LocalDate dayBefore(LocalDate day);

/// Whether the frequency's values are within the ranges the schedule needs.
[[nodiscard]] bool hasUsableSchedule(const RecurringItem& item) noexcept;

/// Calls `take` with each unshifted schedule date from `start` on, in order, as far as
/// `through` reaches (for monthly and quarterly schedules the whole month containing it), at
/// most `times` of them; stops early when `take` returns false. With `from`, dates that no shift
/// over `holidayCount` holidays could bring to `from` or later may be left out.
void forEachNominalDate(const RecurringItem& item, LocalDate through, const std::function<bool(LocalDate)>& take,
                        std::optional<LocalDate> from = std::nullopt, std::size_t holidayCount = 0);

/// The unshifted schedule dates from `start` through `through`, ascending, limited by `times`.
[[nodiscard]] std::vector<LocalDate> nominalDates(const RecurringItem& item, LocalDate through);

/// `date` moved off Saturday, Sunday and `holidays` by the item's shift rule.
[[nodiscard]] LocalDate shifted(const RecurringItem& item, LocalDate date, const Holidays& holidays = {});

/// The item's (shifted) run dates within `from`...`through` and its own start and end, in
/// schedule order; two runs moved onto one day both appear, and so does a run of a later date
/// moved back into the range. None for a paused item.
[[nodiscard]] std::vector<LocalDate> occurrences(const RecurringItem& item, LocalDate from, LocalDate through,
                                                 const Holidays& holidays = {});

/// The first run after `after` within `months` months; with `ignoringPause` a paused item
/// counts as running.
[[nodiscard]] std::optional<LocalDate> nextOccurrence(const RecurringItem& item, LocalDate after, std::int64_t months,
                                                      bool ignoringPause, const Holidays& holidays = {});

/// The nominal date of the last run of an item limited by `times`; none without a positive
/// `times` or without runs.
[[nodiscard]] std::optional<LocalDate> lastDate(const RecurringItem& item);

/// Whether the item has no runs left as of `day` (a run on `day` keeps it alive).
[[nodiscard]] bool hasEnded(const RecurringItem& item, LocalDate day);

/// Runs left after `day` for an item limited by `times` (never below 0); none without `times`.
[[nodiscard]] std::optional<std::int64_t> remaining(const RecurringItem& item, LocalDate day);

/// The number of runs whose day has come by `day`: nominal dates on or before it, and those a
/// shift (over weekends) moves back onto or before it.
[[nodiscard]] std::int64_t madeCount(const RecurringItem& item, LocalDate day);

/// Re-anchors the schedule on `day`: `times` less the runs already dealt with (at least 1), the
/// frequency moved onto `day`, `start` = `day`, `generatedThrough` the day before.
void restart(RecurringItem& item, LocalDate day);

/// The journal entry one run of an item without a template makes on `day`: debit and credit of
/// the item's amount, rate 1 in the reporting currency, posted for `record` items, else draft.
[[nodiscard]] JournalEntry recurringEntry(const RecurringItem& item, LocalDate day, std::string number,
                                          const CurrencyCode& reporting);

/// Whether the dates (with `today`) span more than one year, so a list must show years.
[[nodiscard]] bool needsYear(std::span<const LocalDate> dates, LocalDate today);

} // namespace kelvo
