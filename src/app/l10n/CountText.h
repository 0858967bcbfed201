#pragma once

#include <cstdint>
#include <string>

#include "core/base/Decimal.h"

namespace kelvo::CountText {

/// The ordinal label of a day of the month (or a run number) as the interface writes it beside
/// its words: the interface language's own form ("3rd", "3.", "3日", "3") in the number style's
/// digits, as every number of the interface ("٣" with an Arabic number style).
[[nodiscard]] std::string dayOfMonth(std::int64_t day);

/// A count or duration with exactly `decimals` decimals (a half away from zero), no grouping,
/// in the number style's digits and decimal mark ("8.6", with an Arabic number style "٨٫٦"): for
/// numbers beside words ("8.6 months").
[[nodiscard]] std::string decimal(const Decimal& value, int decimals);

/// The fraction as a percentage set into an interface sentence ("87%", "87 %" in French and
/// German, "٨٧٪" with an Arabic number style): the number style's digits, marks and percent
/// sign, set as `Format::withPercentSign` sets it, no grouping, the decimals it has up to `maxDecimals` (a half away from zero beyond them), zeros
/// added only up to `minDecimals`. Latin digits in a right-to-left interface come in one
/// left-to-right isolate, so the sign stays after the digits wherever the sentence puts them.
[[nodiscard]] std::string percent(const Decimal& fraction, int maxDecimals = 0, int minDecimals = 0);

} // namespace kelvo::CountText
