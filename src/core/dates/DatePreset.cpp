/*
 * Turns named periods and named report dates into calendar days, and reads the names back from
 * stored or typed text. Text lookups go from strict to lenient: `fromName` trims, asks
 * `fromStored`, which knows the older names and the exact raw values, and then compares again
 * ignoring case. Date computations mainly find the start of the week, month, fiscal quarter or
 * fiscal year around the given day and step from there. No state is kept: the current day, the
 * fiscal start month and the first weekday come in as arguments.
 */
#include "core/dates/DatePreset.h"

#include <string>
#include <utility>

#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/dates/FiscalYear.h"

namespace kelvo {
namespace {

// The text lookups search this array, so a preset added to the enum but not here would have a raw
// value that no lookup finds. It has static storage, which keeps the span from `allCases` valid
// after the call.
constexpr std::array<DatePreset, 12> allDatePresets = {
    DatePreset::today,     DatePreset::thisWeek,    DatePreset::lastWeek,     DatePreset::thisMonth,
    DatePreset::lastMonth, DatePreset::thisQuarter, DatePreset::lastQuarter,  DatePreset::thisYear,
    DatePreset::lastYear,  DatePreset::yearToDate,  DatePreset::last12Months, DatePreset::allTime,
};

constexpr std::array<DatePreset, 11> listPresets = {
    DatePreset::today,     DatePreset::thisWeek,     DatePreset::lastWeek,    DatePreset::thisMonth,
    DatePreset::lastMonth, DatePreset::thisQuarter,  DatePreset::lastQuarter, DatePreset::thisYear,
    DatePreset::lastYear,  DatePreset::last12Months, DatePreset::allTime,
};

// The order differs from the display order of the full list: `yearToDate` stands before `lastYear`
// here.
constexpr std::array<DatePreset, 8> periodReportPresets = {
    DatePreset::thisMonth, DatePreset::lastMonth,  DatePreset::thisQuarter, DatePreset::lastQuarter,
    DatePreset::thisYear,  DatePreset::yearToDate, DatePreset::lastYear,    DatePreset::last12Months,
};

// The order also decides what `matching` returns when several presets fall on the same date.
constexpr std::array<AsOfPreset, 5> allAsOfPresets = {
    AsOfPreset::today,         AsOfPreset::endOfLastMonth, AsOfPreset::endOfLastQuarter,
    AsOfPreset::endOfLastYear, AsOfPreset::endOfThisYear,
};

// Names that earlier versions stored; matched exactly.
constexpr std::pair<std::string_view, DatePreset::Value> olderDatePresetNames[] = {
    {"Last fiscal year", DatePreset::lastYear},      {"This fiscal year", DatePreset::thisYear},
    {"Fiscal year to date", DatePreset::yearToDate}, {"Month to date", DatePreset::thisMonth},
    {"Quarter to date", DatePreset::thisQuarter},
};

constexpr std::string_view olderEndOfLastYear = "End of last fiscal year";

// Whether two texts are equal ignoring case.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return UnicodeText::lowercased(a) == UnicodeText::lowercased(b);
}

// Compares with the current raw values alone; callers look up the older names themselves.
template <typename Preset, std::size_t N>
std::optional<Preset> byRawValue(const std::array<Preset, N>& cases, std::string_view text) noexcept {
    for (const Preset preset : cases) {
        if (preset.rawValue() == text) return preset;
    }
    return std::nullopt;
}

template <typename Preset, std::size_t N>
std::optional<Preset> byRawValueIgnoringCase(const std::array<Preset, N>& cases, std::string_view text) {
    for (const Preset preset : cases) {
        if (equalIgnoringCase(preset.rawValue(), text)) return preset;
    }
    return std::nullopt;
}

// `weekStart` relies on this range: its remainder is a true distance in days only for a first
// weekday from 1 to 7.
void checkFirstWeekday(int firstWeekday) {
    if (firstWeekday < 1 || firstWeekday > 7) {
        throw DateError(DateError::Case::invalidComponents,
                        "The first day of the week must be a weekday from 1 to 7, not " + std::to_string(firstWeekday) +
                            ".");
    }
}

} // namespace

// These texts are what settings hold, so rewording one makes stored values unreadable unless the
// former text joins `olderDatePresetNames`.
std::string_view DatePreset::rawValue() const noexcept {
    switch (value_) {
    case DatePreset::today: return textKey("Today");
    case DatePreset::thisWeek: return textKey("This week");
    case DatePreset::lastWeek: return textKey("Last week");
    case DatePreset::thisMonth: return textKey("This month");
    case DatePreset::lastMonth: return textKey("Last month");
    case DatePreset::thisQuarter: return textKey("This quarter");
    case DatePreset::lastQuarter: return textKey("Last quarter");
    case DatePreset::thisYear: return textKey("This year");
    case DatePreset::lastYear: return textKey("Last year");
    case DatePreset::yearToDate: return textKey("Year to date");
    case DatePreset::last12Months: return textKey("Last 12 months");
    case DatePreset::allTime: return textKey("All time");
    }
    // Reached only by a value outside the enumerators, since the switch returns for each of them.
    return "All time";
}

std::span<const DatePreset> DatePreset::allCases() noexcept { return allDatePresets; }
std::span<const DatePreset> DatePreset::lists() noexcept { return listPresets; }
std::span<const DatePreset> DatePreset::periodReports() noexcept { return periodReportPresets; }

std::optional<DatePreset> DatePreset::fromRawValue(std::string_view text) noexcept {
    return byRawValue(allDatePresets, text);
}

// No older name equals a current raw value, so searching the older ones first cannot hide a
// preset. Several names may lead to one preset: "Month to date" reads as `thisMonth`, whose range
// runs to the end of the month.
std::optional<DatePreset> DatePreset::fromStored(std::string_view text) noexcept {
    for (const auto& [name, preset] : olderDatePresetNames) {
        if (name == text) return preset;
    }
    return fromRawValue(text);
}

std::optional<DatePreset> DatePreset::fromName(std::string_view text) {
    const std::string_view trimmed = UnicodeText::trimmingBlanks(text);
    // The exact match comes first and avoids lowercasing; " this MONTH " fails here once trimmed
    // and is found by the next step.
    if (auto stored = fromStored(trimmed)) return stored;
    if (auto named = byRawValueIgnoringCase(allDatePresets, trimmed)) return named;
    for (const auto& [name, preset] : olderDatePresetNames) {
        if (equalIgnoringCase(name, trimmed)) return preset;
    }
    return std::nullopt;
}

LocalDate DatePreset::weekStart(LocalDate date, int firstWeekday) {
    checkFirstWeekday(firstWeekday);
    // Steps back by the days since the week began; adding 7 keeps the difference from going
    // negative. A Sunday (1) in weeks starting on Monday (2) gives (1 - 2 + 7) % 7 = 6 days back,
    // and a Monday gives 0.
    return date.addingDays(-((date.weekday() - firstWeekday + 7) % 7));
}

LocalDate DatePreset::fiscalYearStart(LocalDate date, int fiscalStartMonth) {
    return FiscalYear::start(date, fiscalStartMonth);
}

std::optional<DateRange> DatePreset::range(LocalDate t, int fiscalStartMonth, int firstWeekday, Use use) const {
    // Both settings are checked before the switch, so a bad one throws for every preset, even for
    // `today` and `allTime`, which use neither.
    FiscalYear::checkStartMonth(fiscalStartMonth);
    checkFirstWeekday(firstWeekday);
    const LocalDate monthStart = t.startOfMonth();
    switch (value_) {
    case DatePreset::today: return DateRange{t, t};
    case DatePreset::thisWeek: {
        const LocalDate w = weekStart(t, firstWeekday);
        return DateRange{w, w.addingDays(6)};
    }
    case DatePreset::lastWeek: {
        const LocalDate w = weekStart(t, firstWeekday);
        return DateRange{w.addingDays(-7), w.addingDays(-1)};
    }
    case DatePreset::thisMonth: return DateRange{monthStart, t.endOfMonth()};
    case DatePreset::lastMonth: {
        const LocalDate previous = monthStart.addingMonths(-1);
        return DateRange{previous, previous.endOfMonth()};
    }
    // With a fiscal start month of 4, 2024-02-15 lies in the quarter from 2024-01-01 to
    // 2024-03-31, and `lastQuarter` gives 2023-10-01 to 2023-12-31.
    case DatePreset::thisQuarter: {
        const LocalDate q = FiscalYear::startOfQuarter(t, fiscalStartMonth);
        return DateRange{q, q.addingMonths(2).endOfMonth()};
    }
    case DatePreset::lastQuarter: {
        const LocalDate q = FiscalYear::startOfQuarter(t, fiscalStartMonth);
        return DateRange{q.addingMonths(-3), q.addingMonths(-1).endOfMonth()};
    }
    // The last month is the eleventh after the first: for 2024-02-15 and a start month of 4,
    // 2023-04-01 to 2024-03-31.
    case DatePreset::thisYear: {
        const LocalDate f = FiscalYear::start(t, fiscalStartMonth);
        return DateRange{f, f.addingMonths(11).endOfMonth()};
    }
    case DatePreset::lastYear: {
        const LocalDate f = FiscalYear::start(t, fiscalStartMonth);
        // Ends the day before the current fiscal year starts, so the two years neither overlap nor
        // leave a gap.
        return DateRange{f.addingMonths(-12), f.addingDays(-1)};
    }
    case DatePreset::yearToDate: return DateRange{FiscalYear::start(t, fiscalStartMonth), t};
    case DatePreset::last12Months:
        // The added day keeps the same date a year ago out of the period: 2024-02-15 gives
        // 2023-02-16 to 2024-02-15. On 2024-02-29 the step back lands on 2023-02-28, so the period
        // starts on 2023-03-01.
        if (use == Use::list)
            return DateRange{t.addingMonths(-12).addingDays(1), t};
        else {
            // The current month is left out as incomplete. For 2024-02-15 the end is 2024-01-31,
            // and eleven months back from 2024-01-01 gives a start of 2023-02-01, twelve months in
            // total.
            const LocalDate lastMonthEnd = monthStart.addingDays(-1);
            return DateRange{lastMonthEnd.startOfMonth().addingMonths(-11), lastMonthEnd};
        }
    case DatePreset::allTime: return std::nullopt;
    }
    return std::nullopt;
}

std::string_view AsOfPreset::rawValue() const noexcept {
    switch (value_) {
    case AsOfPreset::today: return textKey("Today");
    case AsOfPreset::endOfLastMonth: return textKey("End of last month");
    case AsOfPreset::endOfLastQuarter: return textKey("End of last quarter");
    case AsOfPreset::endOfLastYear: return textKey("End of last year");
    case AsOfPreset::endOfThisYear: return textKey("End of this year");
    }
    return "Today";
}

std::span<const AsOfPreset> AsOfPreset::allCases() noexcept { return allAsOfPresets; }

std::optional<AsOfPreset> AsOfPreset::fromRawValue(std::string_view text) noexcept {
    return byRawValue(allAsOfPresets, text);
}

// The one older name is tested apart from the array, because it must not show up in `allCases`.
std::optional<AsOfPreset> AsOfPreset::fromStored(std::string_view text) noexcept {
    if (text == olderEndOfLastYear) return AsOfPreset::endOfLastYear;
    return fromRawValue(text);
}

std::optional<AsOfPreset> AsOfPreset::fromName(std::string_view text) {
    const std::string_view trimmed = UnicodeText::trimmingBlanks(text);
    if (auto stored = fromStored(trimmed)) return stored;
    if (auto named = byRawValueIgnoringCase(allAsOfPresets, trimmed)) return named;
    if (equalIgnoringCase(olderEndOfLastYear, trimmed)) return AsOfPreset::endOfLastYear;
    return std::nullopt;
}

LocalDate AsOfPreset::date(LocalDate t, int fiscalStartMonth) const {
    switch (value_) {
    // This case and the next never call a `FiscalYear` function that checks the month, so they
    // check it themselves; a bad start month thus throws for each preset.
    case AsOfPreset::today: FiscalYear::checkStartMonth(fiscalStartMonth); return t;
    case AsOfPreset::endOfLastMonth:
        FiscalYear::checkStartMonth(fiscalStartMonth);
        return t.startOfMonth().addingDays(-1);
    // The day before a period starts is the end of the one before it. For 2024-02-15 and a start
    // month of 4 this gives 2023-12-31, and `endOfLastYear` gives 2023-03-31.
    case AsOfPreset::endOfLastQuarter: return FiscalYear::startOfQuarter(t, fiscalStartMonth).addingDays(-1);
    case AsOfPreset::endOfLastYear: return FiscalYear::start(t, fiscalStartMonth).addingDays(-1);
    // Goes to the start of the next fiscal year and one day back, so the length of the last month
    // does not matter.
    case AsOfPreset::endOfThisYear: return FiscalYear::start(t, fiscalStartMonth).addingMonths(12).addingDays(-1);
    }
    return t;
}

std::optional<AsOfPreset> AsOfPreset::matching(LocalDate date, LocalDate t, int fiscalStartMonth) {
    for (const AsOfPreset preset : allAsOfPresets) {
        // Dates can coincide: on 2024-01-10 with a start month of 1, the last month, quarter and
        // year all ended on 2023-12-31, and `endOfLastMonth` is returned as the first of them.
        if (preset.date(t, fiscalStartMonth) == date) return preset;
    }
    return std::nullopt;
}

} // namespace kelvo
