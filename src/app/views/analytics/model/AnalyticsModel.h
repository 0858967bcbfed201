#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <QString>

#include "app/store/Screen.h"
#include "app/store/state/ReportOptions.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/analytics/ProfitPeriods.h"
#include "core/records/ReportKind.h"

namespace kelvo {

class Preferences;

/// What every analytics card reads: the books, the selected month and range, and the profit
/// periods of that range, worked out once per drawing of the screen.
///
/// Holds a pointer to the indexed books it was built from: the model must not outlive them.
struct AnalyticsModel {
    const AnalyticsBooks* books = nullptr;
    LocalDate today;
    /// The selected month, always its first day.
    LocalDate month;
    /// The day the figures run to: today in today's month, else the month's last day.
    LocalDate asOf;
    int range = 12;
    CurrencyCode c;
    /// The `range` months ending with `month`, oldest first; never empty.
    std::vector<ProfitPeriod> months;
    /// The `range` months before `months`, oldest first.
    std::vector<ProfitPeriod> prior;
    /// The profit chart's bars: months, or quarters when `quarterly`.
    std::vector<ProfitPeriod> chart;
    bool quarterly = false;
    /// "This period": the selected month, or the quarter holding it when `quarterly`.
    ProfitPeriod selected;
    /// The single month before `month`.
    ProfitPeriod previous;
    /// The 12 months ending with the chart's last month (the cash card's bars).
    std::vector<ProfitPeriod> cashMonths;
    std::optional<LocalDate> start;

    [[nodiscard]] const Workspace& workspace() const { return books->books(); }
    /// The elements of `months` in the books, in order.
    [[nodiscard]] std::vector<ProfitPeriod> booked() const;
    /// The first day the range really covers: the first month's start, not before the start month.
    [[nodiscard]] LocalDate rangeFrom() const;
    /// "since Mar 2025" while the books began inside the range, else "12 months".
    [[nodiscard]] QString rangeLabel() const;
    /// "since Mar" or "12 mo".
    [[nodiscard]] QString rangeShort() const;
    /// No start, or the selected month is the first month of the books or earlier.
    [[nodiscard]] bool isFirstMonth() const;
};

/// Builds the model for `month` (any day of it) and `range` months over `books` on `today`.
[[nodiscard]] AnalyticsModel buildAnalyticsModel(const AnalyticsBooks& books, LocalDate today, LocalDate month,
                                                 int range);

/// The month range of the screen: the stored range, the paging offset and its bounds.
namespace AnalyticsRange {

/// The preference holding the months every card covers.
inline constexpr std::string_view key = "analyticsRange";
/// The choices of the range control.
inline constexpr int choices[] = {6, 12, 24};

/// The stored range as stored, 12 when never set.
[[nodiscard]] int stored(const Preferences& preferences);
void store(Preferences& preferences, int range);
/// The range the screen shows: 6, 12 or 24, any other value taken as 12.
[[nodiscard]] int effective(int stored) noexcept;
/// Months from A's month to B's month; days ignored.
[[nodiscard]] std::int64_t monthsBetween(LocalDate from, LocalDate to) noexcept;
/// The first day of today's month moved by `offset` months.
[[nodiscard]] LocalDate selectedMonth(LocalDate today, int offset);
/// The lowest offset: back to the month of the analytics start, 0 without one.
[[nodiscard]] int earliestOffset(const std::optional<LocalDate>& start, LocalDate today) noexcept;
/// The offset of `date`'s month, kept within `earliest` and 0.
[[nodiscard]] int pickOffset(LocalDate date, LocalDate today, int earliest) noexcept;

} // namespace AnalyticsRange

/// The label of a month range: "Mar 2025", "Jan–Jun 2025" or "Nov 2024–Apr 2025". A range is
/// never a label of its own: it sits in a note, a caption or a sentence, so both its months are
/// written as the language writes a month there ("janv.–déc. 2026", "nov 2025–oct 2026"), never
/// one capitalised beside one not.
[[nodiscard]] QString analyticsRangeText(LocalDate from, LocalDate to);
/// The calendar quarter of `date` in the interface language: "Q2 2025", or "Q2 ’25" when
/// `shortForm`.
[[nodiscard]] QString quarterLabel(LocalDate date, bool shortForm);

/// How a card opens a report for a date range.
namespace AnalyticsReports {

/// `options` showing `from` through `to`: the whole month when both fall in one month, else the
/// custom range by month, by quarter from 13 calendar months on; every other option kept.
[[nodiscard]] ReportOptions periodOptions(ReportOptions options, LocalDate from, LocalDate to);

} // namespace AnalyticsReports

/// The question handed to the agent chat about what moved net income into the model's month.
[[nodiscard]] QString explainQuestion(const AnalyticsModel& model);

} // namespace kelvo
