#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/dates/DatePreset.h"
#include "core/dates/DateRange.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// Moving a period back and forward by its own length.
namespace PeriodStep {

/// The range moved `by` times its own length (negative: back). A run of whole months (from
/// the first day of a month to the last day of a month) moves by its number of months and
/// stays whole months, so February stays whole; any other range moves by its number of days.
/// Throws `DateError` (outOfRange) when the result leaves the years a date can hold.
[[nodiscard]] DateRange step(DateRange range, int by);

/// Whether the range stepped forward once starts on or before `today`.
[[nodiscard]] bool canStepForward(DateRange range, LocalDate today);

} // namespace PeriodStep

/// What a period menu holds: a named preset, one whole calendar month, or two chosen dates.
/// Resolved against today, the fiscal start month and the first weekday given by the caller.
/// Not stored in the books.
class PeriodChoice {
public:
    /// Which of the three a choice is; the numbers are also the hash's case numbers.
    enum class Kind : std::uint8_t {
        preset = 0, ///< a named period, resolved as on list screens
        month = 1,  ///< the whole calendar month that contains a date (the day is ignored)
        custom = 2, ///< from and to exactly as chosen
    };

    /// A named period.
    [[nodiscard]] static PeriodChoice ofPreset(DatePreset preset) noexcept {
        return PeriodChoice(Kind::preset, preset, DateRange{});
    }
    /// The whole month that contains `date`. The date is kept as given.
    [[nodiscard]] static PeriodChoice ofMonth(LocalDate date) noexcept {
        return PeriodChoice(Kind::month, DatePreset::standard(), DateRange{date, date});
    }
    /// The days from `from` to `to`, kept exactly as chosen, even when `to` is before `from`.
    [[nodiscard]] static PeriodChoice custom(LocalDate from, LocalDate to) noexcept {
        return PeriodChoice(Kind::custom, DatePreset::standard(), DateRange{from, to});
    }
    /// The choice a period menu starts with: the preset "This month".
    [[nodiscard]] static PeriodChoice standard() noexcept { return ofPreset(DatePreset::standard()); }

    /// Which of the three the choice is.
    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    /// The preset of a preset choice; nothing for a month or a custom range.
    [[nodiscard]] std::optional<DatePreset> preset() const noexcept {
        return kind_ == Kind::preset ? std::optional<DatePreset>(preset_) : std::nullopt;
    }
    /// The date of a month choice, as given; nothing otherwise.
    [[nodiscard]] std::optional<LocalDate> monthDate() const noexcept {
        return kind_ == Kind::month ? std::optional<LocalDate>(dates_.from) : std::nullopt;
    }
    /// The two dates of a custom choice; nothing otherwise.
    [[nodiscard]] std::optional<DateRange> customRange() const noexcept {
        return kind_ == Kind::custom ? std::optional<DateRange>(dates_) : std::nullopt;
    }

    /// The first and last day of the choice; nothing when unbounded ("All time"). A preset
    /// resolves as on list screens; a month gives its first to last day; a custom range comes
    /// back as stored.
    [[nodiscard]] std::optional<DateRange> range(LocalDate today, int fiscalStartMonth, int weekStart) const;

    /// The first day of the month a month picker opens on: the chosen month, else today
    /// clamped into the range (today itself when unbounded).
    [[nodiscard]] LocalDate anchor(LocalDate today, int fiscalStartMonth, int weekStart) const;

    /// The choice after stepping `range` by `by` of its own lengths: one whole calendar month
    /// becomes a month choice, anything else a custom range (never a preset).
    [[nodiscard]] static PeriodChoice stepped(DateRange range, int by);

    /// Equal when the kind and its payload (the preset, the month's date, both dates) are equal.
    friend bool operator==(const PeriodChoice& a, const PeriodChoice& b) noexcept {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
        case Kind::preset: return a.preset_ == b.preset_;
        case Kind::month: return a.dates_.from == b.dates_.from;
        case Kind::custom: return a.dates_ == b.dates_;
        }
        return false;
    }

private:
    PeriodChoice(Kind kind, DatePreset preset, DateRange dates) noexcept
        : kind_(kind), preset_(preset), dates_(dates) {}

    Kind kind_;
    DatePreset preset_; // meaningful for `preset` only
    DateRange dates_;   // `month`: from holds the date; `custom`: both dates
};

} // namespace kelvo

/// Hashes the case number, then the preset or the date(s).
template <>
struct std::hash<kelvo::PeriodChoice> {
    std::size_t operator()(const kelvo::PeriodChoice& choice) const noexcept;
};
