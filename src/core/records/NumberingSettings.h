#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/Error.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonFields.h"
#include "core/records/NumberingError.h"

namespace kelvo {

/// The three number series of the books (invoices, bills, journal entries) and whether they
/// restart every calendar year with the year written into the number. A new number is never
/// lower than one above the highest number already used with the same prefix, so numbers only
/// move forward even when the user lowers a series' next value.
struct NumberingSettings {
    /// One series: prefix, zero-padded width and the lowest value the next number may take.
    struct Series {
        /// Text in front of the number ("INV-").
        std::string prefix;
        /// Minimum width of the number, left-padded with zeros; values below 1 count as 1.
        std::int64_t digits = 0;
        /// The lowest value the next number may take outside yearly numbering.
        std::int64_t next = 0;

        bool operator==(const Series&) const = default;

        static constexpr bool jsonFieldsInSource = true;
        static constexpr auto jsonFields();
    };

    /// The invoice series: "INV-", 4 digits, next 1.
    Series invoices{"INV-", 4, 1};
    /// The bill series: "BILL-", 4 digits, next 1.
    Series bills{"BILL-", 4, 1};
    /// The journal entry series: "JE-", 4 digits, next 1.
    Series entries{"JE-", 4, 1};
    /// When on, numbers of a year carry the year and restart at 1 each year.
    bool yearly = false;
    /// The first calendar year yearly numbering applies to; none means every year.
    std::optional<std::int64_t> yearlyFrom;

    /// Whether yearly numbering applies to `year`: on, and `yearlyFrom` absent or not after it.
    [[nodiscard]] bool isYearly(std::int64_t year) const noexcept {
        return yearly && (!yearlyFrom || year >= *yearlyFrom);
    }

    /// Switches yearly numbering. Switching on starts it with the year after `today`'s, so the
    /// current year keeps its running numbers; switching off clears `yearlyFrom`. Nothing
    /// happens when `on` equals `yearly`.
    void setYearly(bool on, LocalDate today);

    /// `yearlyFrom` when yearly numbering is on but starts only after `date`'s year; else none.
    [[nodiscard]] std::optional<std::int64_t> yearlyStarts(LocalDate date) const noexcept;

    /// The series' prefix, followed by the year and "-" when yearly numbering applies to `year`
    /// ("INV-2026-").
    [[nodiscard]] std::string prefix(const Series& series, std::int64_t year) const;

    /// The largest whole number that follows `prefix`, letter for letter in its own case, in any
    /// of `used` (a rest that is empty or no decimal integer is skipped); 0 when none qualifies.
    /// A negative rest never counts: no number of a series lies below 1. "inv-0099" is no number
    /// of the series "INV-": the callers pass over a number that another record carries in
    /// other letters, so the series never makes one that collides with it.
    [[nodiscard]] static std::int64_t highest(std::string_view prefix, std::span<const std::string> used);

    /// The value of the next number: one above the highest used with the year's prefix, at
    /// least the floor (1 under yearly numbering for `year`, else `series.next`, and never
    /// below 1). Throws `NumberingError` when no larger value exists.
    [[nodiscard]] std::int64_t nextValue(const Series& series, std::int64_t year,
                                         std::span<const std::string> used) const;

    /// The next number of the series for `year`: the year's prefix and `nextValue`, zero-padded
    /// to the series' width ("INV-0008"); a longer value is written in full. Throws
    /// `NumberingError` when no larger value exists.
    [[nodiscard]] std::string next(const Series& series, std::int64_t year, std::span<const std::string> used) const;

    /// The highest number used with the year's prefix, written as `next` writes numbers; none
    /// when no used number has that prefix and a number after it.
    [[nodiscard]] std::optional<std::string> last(const Series& series, std::int64_t year,
                                                  std::span<const std::string> used) const;

    /// `next` on default settings with the given `yearly` flag and no `yearlyFrom`.
    [[nodiscard]] static std::string next(const Series& series, bool yearly, std::int64_t year,
                                          std::span<const std::string> used);

    /// `last` on default settings with the given `yearly` flag and no `yearlyFrom`.
    [[nodiscard]] static std::optional<std::string> last(const Series& series, bool yearly, std::int64_t year,
                                                         std::span<const std::string> used);

    bool operator==(const NumberingSettings&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<NumberingSettings>;

} // namespace kelvo
