#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/dates/DateRange.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// A named period offered by every screen that shows money over time ("This month", "Last
/// quarter", ...). Its raw value is the English display name, which is also the text kept in
/// settings and matched against names typed by people and agents. Quarters and years follow
/// the books' fiscal start month (1 to 12) and weeks the user's first weekday (1 = Sunday ...
/// 7 = Saturday); both come from the caller with today's date, so everything here is a pure
/// function. A fiscal start month or first weekday out of range throws `DateError`.
class DatePreset {
public:
    /// The twelve presets, in display order.
    enum Value : std::uint8_t {
        today,
        thisWeek,
        lastWeek,
        thisMonth,
        lastMonth,
        thisQuarter,
        lastQuarter,
        thisYear,
        lastYear,
        yearToDate,
        last12Months,
        allTime,
    };

    /// Where a preset is offered; it changes only what `last12Months` means.
    enum class Use : std::uint8_t {
        list,         ///< list screens: the twelve months up to today
        periodReport, ///< period reports: the twelve whole months before the current one
    };

    /// The preset of a case. Implicit, so `DatePreset p = DatePreset::thisMonth` reads well.
    constexpr DatePreset(Value value) noexcept : value_(value) {}

    /// The case, for `switch`.
    [[nodiscard]] constexpr Value value() const noexcept { return value_; }
    /// The English display name ("This month"), which is also the stored text.
    [[nodiscard]] std::string_view rawValue() const noexcept;
    /// The identity of the preset in lists: its raw value.
    [[nodiscard]] std::string_view id() const noexcept { return rawValue(); }

    /// The twelve presets in display order.
    [[nodiscard]] static std::span<const DatePreset> allCases() noexcept;
    /// The presets offered on list screens: all but `yearToDate`, in display order.
    [[nodiscard]] static std::span<const DatePreset> lists() noexcept;
    /// The presets offered for period reports: this and last month, this and last quarter,
    /// this year, year to date, last year, last 12 months.
    [[nodiscard]] static std::span<const DatePreset> periodReports() noexcept;
    /// The preset a period menu starts with: `thisMonth`.
    [[nodiscard]] static constexpr DatePreset standard() noexcept { return thisMonth; }

    /// The preset whose raw value is exactly the text (case matters).
    [[nodiscard]] static std::optional<DatePreset> fromRawValue(std::string_view text) noexcept;
    /// The preset of a text kept in settings, older names ("This fiscal year", "Month to
    /// date", ...) included. Case matters.
    [[nodiscard]] static std::optional<DatePreset> fromStored(std::string_view text) noexcept;
    /// The preset a person or an agent named: blanks at the ends and case do not matter,
    /// and the older names are read too.
    [[nodiscard]] static std::optional<DatePreset> fromName(std::string_view text);

    /// The first and last day of the preset on `today`; nothing for `allTime`.
    [[nodiscard]] std::optional<DateRange> range(LocalDate today, int fiscalStartMonth, int weekStart, Use use) const;

    /// The first day of the week that contains `date`, weeks starting on `firstWeekday`
    /// (1 = Sunday ... 7 = Saturday).
    [[nodiscard]] static LocalDate weekStart(LocalDate date, int firstWeekday);
    /// The first day of the fiscal year that contains `date`.
    [[nodiscard]] static LocalDate fiscalYearStart(LocalDate date, int fiscalStartMonth);

    friend constexpr bool operator==(DatePreset, DatePreset) noexcept = default;

private:
    Value value_;
};

/// A named date for reports as of a day ("End of last month", ...). Raw value = English
/// display name. Years and quarters follow the fiscal start month, as for `DatePreset`.
class AsOfPreset {
public:
    /// The five presets, in display order.
    enum Value : std::uint8_t {
        today,
        endOfLastMonth,
        endOfLastQuarter,
        endOfLastYear,
        endOfThisYear,
    };

    /// The preset of a case.
    constexpr AsOfPreset(Value value) noexcept : value_(value) {}

    /// The case, for `switch`.
    [[nodiscard]] constexpr Value value() const noexcept { return value_; }
    /// The English display name, which is also the stored text.
    [[nodiscard]] std::string_view rawValue() const noexcept;
    /// The identity of the preset in lists: its raw value.
    [[nodiscard]] std::string_view id() const noexcept { return rawValue(); }
    /// The five presets in display order.
    [[nodiscard]] static std::span<const AsOfPreset> allCases() noexcept;

    /// The preset whose raw value is exactly the text.
    [[nodiscard]] static std::optional<AsOfPreset> fromRawValue(std::string_view text) noexcept;
    /// The preset of a stored text; "End of last fiscal year" reads as `endOfLastYear`.
    [[nodiscard]] static std::optional<AsOfPreset> fromStored(std::string_view text) noexcept;
    /// The preset a person or an agent named: blanks at the ends and case do not matter.
    [[nodiscard]] static std::optional<AsOfPreset> fromName(std::string_view text);

    /// The date the preset names on `today`.
    [[nodiscard]] LocalDate date(LocalDate today, int fiscalStartMonth) const;
    /// The first preset, in display order, whose date on `today` is `date`; nothing when none.
    [[nodiscard]] static std::optional<AsOfPreset> matching(LocalDate date, LocalDate today, int fiscalStartMonth);

    friend constexpr bool operator==(AsOfPreset, AsOfPreset) noexcept = default;

private:
    Value value_;
};

} // namespace kelvo

/// Hashes the case.
template <>
struct std::hash<kelvo::DatePreset> {
    std::size_t operator()(kelvo::DatePreset preset) const noexcept {
        return std::hash<int>{}(static_cast<int>(preset.value()));
    }
};

/// Hashes the case.
template <>
struct std::hash<kelvo::AsOfPreset> {
    std::size_t operator()(kelvo::AsOfPreset preset) const noexcept {
        return std::hash<int>{}(static_cast<int>(preset.value()));
    }
};
