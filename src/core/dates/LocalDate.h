#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Error.h"
#include "core/dates/DateError.h"

namespace kelvo {

/// The calendar in which an instant is turned into a date. Both are the proleptic Gregorian
/// calendar; they differ only in the time zone in which the instant's day is read.
enum class DateCalendar : std::uint8_t {
    utc,     ///< Time zone "UTC": the one calendar of all date arithmetic.
    current, ///< The user's current calendar: the local time zone of this computer.
};

/// A calendar date: a year, a month and a day, with no time of day and no time zone, so a date
/// never shifts when the computer's time zone changes. All arithmetic is done in the proleptic
/// Gregorian calendar in UTC.
///
/// Invariant: every value is a real calendar date with a year from `minYear` to `maxYear`.
/// Years below 0 are refused because their text ("-001-01-01") would not read back as the
/// same date. The value is 8 bytes and trivially copyable; pass it by value.
class LocalDate {
public:
    /// The smallest year a date can hold.
    static constexpr std::int64_t minYear = 0;
    /// The largest year a date can hold.
    static constexpr std::int64_t maxYear = INT32_MAX;
    /// The calendar of all date arithmetic: Gregorian in UTC.
    static constexpr DateCalendar utc = DateCalendar::utc;

    /// 1970-01-01. Exists so that records holding a date can be default-constructed before
    /// their fields are read; every real date comes from the constructors below.
    constexpr LocalDate() noexcept = default;

    /// The date of year, month and day. Throws `DateError` (invalidComponents) naming the bad
    /// number when the three do not form a real date.
    explicit LocalDate(std::int64_t year, std::int64_t month, std::int64_t day);

    /// The date of year, month and day, or nothing when they do not form a real date.
    [[nodiscard]] static constexpr std::optional<LocalDate> make(std::int64_t year, std::int64_t month,
                                                                 std::int64_t day) noexcept {
        if (!isValid(year, month, day)) return std::nullopt;
        return LocalDate(Unchecked{}, year, month, day);
    }

    /// Whether year, month and day form a date this type can hold.
    [[nodiscard]] static constexpr bool isValid(std::int64_t year, std::int64_t month, std::int64_t day) noexcept {
        return year >= minYear && year <= maxYear && month >= 1 && month <= 12 && day >= 1 &&
               day <= daysInMonthUnchecked(year, static_cast<int>(month));
    }

    /// Reads the year-month-day text of a date ("2024-03-05", also "2024-3-5"): the text is
    /// split at every "-", empty pieces are dropped, pieces that are not a decimal integer
    /// (optional leading "+", ASCII digits only) are dropped, and exactly three integers must
    /// remain that form a real date. A piece of digits too large for 64 bits refuses the whole
    /// text. Allocation-free; nothing when the text is no date.
    [[nodiscard]] static std::optional<LocalDate> parse(std::string_view text) noexcept;

    /// Reads only the exact form "YYYY-MM-DD": four digits, "-", two digits, "-", two digits,
    /// nothing before or after, making a real date. What outside programs pass (an agent's
    /// argument) is read this way, so "2025-6-1" or "99999-01-01" is no date. Nothing when the
    /// text is not one.
    [[nodiscard]] static std::optional<LocalDate> parseExact(std::string_view text) noexcept;

    /// As `parse`, but throws `DateError` (invalidText) with the sentence "Invalid date "
    /// followed by the whole text when the text is no date.
    [[nodiscard]] static LocalDate fromISO(std::string_view text);

    /// The calendar date of an instant (seconds since 2001-01-01 00:00:00 UTC) in a calendar.
    /// Throws `DateError` (invalidInstant) for an instant that is not finite or has no date.
    [[nodiscard]] static LocalDate fromInstant(double secondsSinceReferenceDate, DateCalendar calendar);

    /// Today's date in the user's current calendar (the computer's local time zone), by the one
    /// clock; the day books pin while a `TodayPin` holds it.
    [[nodiscard]] static LocalDate today();

    /// The date a number of days after 1970-01-01 (negative: before). Throws `DateError`
    /// (outOfRange) when that date's year is outside `minYear`...`maxYear`.
    [[nodiscard]] static LocalDate fromDaysSinceUnixEpoch(std::int64_t days);

    /// Whether a year is a Gregorian leap year (divisible by 4 and not by 100, or by 400).
    [[nodiscard]] static constexpr bool isLeapYear(std::int64_t year) noexcept {
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    }

    /// The number of days (28 to 31) of a month (1 to 12) of a year. Throws `DateError`
    /// (invalidComponents) for a month outside 1 to 12.
    [[nodiscard]] static int daysInMonth(std::int64_t year, std::int64_t month);

    /// The year, as written (2024).
    [[nodiscard]] constexpr std::int32_t year() const noexcept { return year_; }
    /// The month, 1 to 12.
    [[nodiscard]] constexpr int month() const noexcept { return month_; }
    /// The day, 1 to the length of the month.
    [[nodiscard]] constexpr int day() const noexcept { return day_; }

    /// The first day of the date's month.
    [[nodiscard]] constexpr LocalDate startOfMonth() const noexcept { return LocalDate(Unchecked{}, year_, month_, 1); }
    /// The last day of the date's month.
    [[nodiscard]] constexpr LocalDate endOfMonth() const noexcept {
        return LocalDate(Unchecked{}, year_, month_, daysInMonthUnchecked(year_, month_));
    }

    /// The date `days` days later (earlier when negative). Throws `DateError` (outOfRange)
    /// when the result's year is outside `minYear`...`maxYear`.
    [[nodiscard]] LocalDate addingDays(std::int64_t days) const;

    /// The date `months` months later (earlier when negative), the day lowered to the length
    /// of the new month when it is longer (2024-01-31 plus 1 month is 2024-02-29). Throws
    /// `DateError` (outOfRange) when the result's year is outside `minYear`...`maxYear`.
    [[nodiscard]] LocalDate addingMonths(std::int64_t months) const;

    /// The number of calendar days from this date to `other`: negative when `other` is earlier.
    [[nodiscard]] constexpr std::int64_t daysUntil(LocalDate other) const noexcept {
        return other.daysSinceUnixEpoch() - daysSinceUnixEpoch();
    }
    /// The number of calendar days from `earlier` to this date: negative when `earlier` is later.
    [[nodiscard]] constexpr std::int64_t daysSince(LocalDate earlier) const noexcept {
        return earlier.daysUntil(*this);
    }

    /// The number of days from 1970-01-01 to this date (negative before it).
    [[nodiscard]] constexpr std::int64_t daysSinceUnixEpoch() const noexcept {
        // Counts from 0000-03-01 so that a leap day is the last day of its counting year.
        const std::int64_t y = std::int64_t{year_} - (month_ <= 2 ? 1 : 0);
        const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
        const auto yearOfEra = static_cast<std::uint32_t>(y - era * 400);
        const std::uint32_t shiftedMonth = month_ > 2 ? month_ - 3u : month_ + 9u;
        const std::uint32_t dayOfYear = (153u * shiftedMonth + 2u) / 5u + day_ - 1u;
        const std::uint32_t dayOfEra = yearOfEra * 365u + yearOfEra / 4u - yearOfEra / 100u + dayOfYear;
        return era * 146097 + std::int64_t{dayOfEra} - 719468;
    }

    /// 1 for Sunday, 2 for Monday, ... 7 for Saturday, whatever the user's locale.
    [[nodiscard]] constexpr int weekday() const noexcept {
        // 1970-01-01 was a Thursday (5).
        const std::int64_t r = (daysSinceUnixEpoch() + 4) % 7;
        return static_cast<int>(r < 0 ? r + 7 : r) + 1;
    }
    /// Whether the date is a Saturday or a Sunday.
    [[nodiscard]] constexpr bool isWeekend() const noexcept {
        const int w = weekday();
        return w == 1 || w == 7;
    }

    /// The instant 00:00:00 UTC of the date, in seconds since 2001-01-01 00:00:00 UTC.
    [[nodiscard]] double utcDate() const noexcept;

    /// The text "%04d-%02d-%02d" of year, month and day ("2024-03-05", "0042-01-01").
    [[nodiscard]] std::string toString() const;
    /// Appends the text of `toString()` to `out` (for writers of many dates).
    void appendTo(std::string& out) const;
    /// The month and the year without padding, as memos name a month: "3/2025", "10/2025".
    [[nodiscard]] std::string monthSlashYear() const;

    /// Calendar order: by year, then month, then day.
    friend constexpr auto operator<=>(const LocalDate&, const LocalDate&) noexcept = default;
    /// Equal when year, month and day are equal.
    friend constexpr bool operator==(const LocalDate&, const LocalDate&) noexcept = default;

private:
    struct Unchecked {};
    constexpr LocalDate(Unchecked, std::int64_t year, std::int64_t month, std::int64_t day) noexcept
        : year_(static_cast<std::int32_t>(year)),
          month_(static_cast<std::uint8_t>(month)),
          day_(static_cast<std::uint8_t>(day)) {}

    static constexpr int daysInMonthUnchecked(std::int64_t year, int month) noexcept {
        constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
    }

    // Declaration order is the comparison order.
    std::int32_t year_ = 1970;
    std::uint8_t month_ = 1;
    std::uint8_t day_ = 1;
};

/// Writes the date's text; used by test diagnostics.
std::ostream& operator<<(std::ostream& out, LocalDate date);

} // namespace kelvo

/// Hashes year, month and day, in that order.
template <>
struct std::hash<kelvo::LocalDate> {
    std::size_t operator()(kelvo::LocalDate date) const noexcept {
        const std::uint64_t packed = (std::uint64_t{static_cast<std::uint32_t>(date.year())} << 16) |
                                     (static_cast<std::uint64_t>(date.month()) << 8) |
                                     static_cast<std::uint64_t>(date.day());
        return static_cast<std::size_t>(packed);
    }
};
