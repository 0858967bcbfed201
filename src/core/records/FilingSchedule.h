#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/base/EnumCases.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"
#include "core/records/TaxFiling.h"

namespace kelvo {

/// How often a tax code's returns are filed and on which day they fall due; cuts the calendar
/// into the periods of the returns (`period`).
struct FilingSchedule {
    /// How often the tax is filed; coded as its raw text.
    enum class Every : std::uint8_t { monthly, quarterly, yearly };

    /// How often the tax is filed.
    Every every = Every::monthly;
    /// Day of the month on which a filing is due (a day beyond a month's length means its last day).
    int day = 1;
    /// For yearly filing, the month (1 to 12) in which it is due; stored for every schedule.
    int month = 1;

    /// The period of this schedule that contains `date` (its day is ignored), with its due
    /// date, for fiscal years starting on day 1 of `fiscalStartMonth`. Monthly periods are
    /// calendar months, quarterly ones calendar quarters, yearly ones fiscal years. The due
    /// date falls in the month after the end for monthly and quarterly periods, and in `month`
    /// for yearly ones (of the end's year when the end month is before it, else of the next
    /// year); its day is `day`, lowered to the length of that month. Every date of a period
    /// gives the same period and the day after its end gives the next one. Stored values out of
    /// range are brought to the nearest valid one: a day below 1 counts as 1, a deadline month
    /// or fiscal start month outside 1 to 12 as 1 or 12.
    [[nodiscard]] TaxPeriod period(LocalDate date, int fiscalStartMonth) const;

    /// Field by field.
    friend bool operator==(const FilingSchedule&, const FilingSchedule&) = default;

    /// Stored inside a tax code as {"every", "day", "month"}; all three are written and all three
    /// are required on reading (any integer is accepted for the day and the month).
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The stored texts of `FilingSchedule::Every`: "monthly", "quarterly" or "yearly".
constexpr auto enumCases(FilingSchedule::Every) {
    return std::to_array<EnumCase<FilingSchedule::Every>>({{FilingSchedule::Every::monthly, "monthly"},
                                                           {FilingSchedule::Every::quarterly, "quarterly"},
                                                           {FilingSchedule::Every::yearly, "yearly"}});
}

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<FilingSchedule>;

} // namespace kelvo

/// Hashes `every` by its raw text, then `day` and `month`.
template <>
struct std::hash<kelvo::FilingSchedule> {
    [[nodiscard]] std::size_t operator()(const kelvo::FilingSchedule& schedule) const noexcept;
};
