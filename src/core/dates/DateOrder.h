#pragma once

#include <array>
#include <cstdint>

#include "core/base/EnumCases.h"

namespace kelvo {

/// The order of day, month and year in numeric dates of imported files ("05/01/2024"). Stored
/// as its case name wherever a statement or trade-file mapping is kept.
enum class DateOrder : std::uint8_t {
    ymd, ///< Year, month, day.
    mdy, ///< Month, day, year.
    dmy, ///< Day, month, year.
};

/// The three orders in their fixed order, with their stored texts.
constexpr auto enumCases(DateOrder) {
    return std::to_array<EnumCase<DateOrder>>(
        {{DateOrder::ymd, "ymd"}, {DateOrder::mdy, "mdy"}, {DateOrder::dmy, "dmy"}});
}

} // namespace kelvo
