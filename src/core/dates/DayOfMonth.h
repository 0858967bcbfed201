#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvo::DayOfMonth {

/// The ordinal label of a day of the month (also of a run number) in a language:
/// "en" 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st; "fr" 1er for 1, else the bare number;
/// "de" the number and "." (5.); "ja" and "zh" the number and "日"; any other language code the
/// bare number. The code is compared as it stands ("en", not "en_US"). Never fails.
[[nodiscard]] std::string label(std::int64_t number, std::string_view language);

} // namespace kelvo::DayOfMonth
