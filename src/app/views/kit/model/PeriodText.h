#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "core/dates/LocalDate.h"

/// The texts of a period in the interface language: its name, and the short dates shown beside
/// a preset.
namespace kelvo::PeriodText {

/// A whole month by its month name and year, one day by its date, else a medium date range.
[[nodiscard]] std::string range(LocalDate from, LocalDate to);

/// The short dates beside a preset: years left out where they are `today`'s.
[[nodiscard]] std::string presetDates(LocalDate from, LocalDate to, LocalDate today);

/// A tax return's period as the taxes page and the history of changes name it: a one-month
/// period as its month and year, a three-month one as "Q2 2025" (the calendar quarter of its
/// first month), any other as "FY" and the year it ends in.
[[nodiscard]] QString returnPeriod(LocalDate start, LocalDate end);

} // namespace kelvo::PeriodText
