#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates/LocalDate.h"

namespace kelvo {

/// The grid of a month calendar: weeks from the first weekday (Monday unless the region
/// preferences say otherwise), only the weeks the month touches (4 to 6), no days of the
/// neighbouring months. Weekdays are numbered 1 Sunday to 7 Saturday.
struct MonthGrid {
    /// The blank cells before day 1: with weeks from Monday, 0 when the month begins on a
    /// Monday, 6 on a Sunday.
    int lead = 0;
    /// The days of the month.
    int days = 0;
    /// The week rows drawn.
    int rows = 0;

    /// The grid of the month `month` falls in, its weeks from `weekStart`.
    [[nodiscard]] static MonthGrid of(LocalDate month, int weekStart = 2);
    /// The day in week row `row` and column `column` (both from 0), none for a blank cell.
    [[nodiscard]] std::optional<int> dayAt(int row, int column) const;

    /// The seven weekday headers, `weekStart` first, in `language`: the first two characters of
    /// each abbreviated day name, or the language's short day names where that cut leaves two
    /// columns alike (Arabic names all begin with the article).
    [[nodiscard]] static std::vector<std::string> weekdayHeaders(std::string_view language, int weekStart = 2);

    friend bool operator==(const MonthGrid&, const MonthGrid&) = default;
};

} // namespace kelvo
