#pragma once

#include <functional>
#include <iosfwd>

#include "core/dates/LocalDate.h"

namespace kelvo {

/// A period of days from `from` to `to`, both included. Nothing forces `to` on or after
/// `from`: a range chosen by hand is kept exactly as chosen.
struct DateRange {
    LocalDate from; ///< The first day.
    LocalDate to;   ///< The last day.

    friend constexpr bool operator==(const DateRange&, const DateRange&) noexcept = default;
};

/// Writes "from...to"; used by test diagnostics.
std::ostream& operator<<(std::ostream& out, const DateRange& range);

} // namespace kelvo

/// Hashes the year, month and day of `from`, then of `to`.
template <>
struct std::hash<kelvo::DateRange> {
    std::size_t operator()(const kelvo::DateRange& range) const noexcept {
        const std::size_t a = std::hash<kelvo::LocalDate>{}(range.from);
        return a ^ (std::hash<kelvo::LocalDate>{}(range.to) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
