#pragma once

#include <string>
#include <string_view>

#include "core/dates/LocalDate.h"

/// The texts of a period in the interface language: its name, and the short dates shown beside
/// a preset.
namespace kelvo::PeriodText {

/// A whole month by its month name and year, one day by its date, else a medium date range.
[[nodiscard]] std::string range(LocalDate from, LocalDate to);

/// The short dates beside a preset: years left out where they are `today`'s.
[[nodiscard]] std::string presetDates(LocalDate from, LocalDate to, LocalDate today);

} // namespace kelvo::PeriodText
