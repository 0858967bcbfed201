#pragma once

#include <cstdint>
#include <optional>

#include "core/dates/LocalDate.h"

namespace kelvo {

/// How a period is named in a heading.
struct ReportPeriodWording {
    enum class Case : std::uint8_t {
        yearEnded,    ///< a whole fiscal year ending `to`
        quarterEnded, ///< a whole fiscal quarter ending `to`
        monthEnded,   ///< one whole calendar month ending `to`
        monthsEnded,  ///< `months` whole months ending `to`
        period,       ///< any other range `from`…`to`
        asOf,         ///< a position on `to`
    };
    Case kind = Case::asOf;
    /// Set for `period` only.
    std::optional<LocalDate> from;
    LocalDate to;
    /// Set for `monthsEnded` only.
    int months = 0;

    /// The wording of a range (no `from`: a position), with fiscal years starting in
    /// `fiscalStartMonth`.
    [[nodiscard]] static ReportPeriodWording of(std::optional<LocalDate> from, LocalDate to, int fiscalStartMonth);

    bool operator==(const ReportPeriodWording&) const = default;
};

} // namespace kelvo
