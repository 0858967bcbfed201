#pragma once

#include <vector>

#include "core/analytics/AnalyticsBooks.h"
#include "core/records/FilingSchedule.h"

namespace kelvo {

/// A day on which a tax code's filing is due.
struct TaxDeadline {
    LocalDate date;
    TaxCode code;
    bool operator==(const TaxDeadline&) const = default;
};

/// The schedule's due dates from `from` through `through`, ascending. A stored day below 1 is
/// taken as day 1; a yearly month outside 1 to 12 matches no month.
[[nodiscard]] std::vector<LocalDate> deadlines(const FilingSchedule& schedule, LocalDate from, LocalDate through);
/// The code's first deadline on or after `today`, the one what it owes today falls due on;
/// none for a code without a schedule (an exempt code included).
[[nodiscard]] std::optional<LocalDate> nextDeadline(const TaxCode& code, LocalDate today);
/// The deadlines of every tax code with a schedule, by date, codes in stored order on a day.
[[nodiscard]] std::vector<TaxDeadline> taxDeadlines(const Workspace& books, LocalDate from, LocalDate through);

} // namespace kelvo
