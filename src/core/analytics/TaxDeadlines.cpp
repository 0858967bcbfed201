/*
 * Turns filing schedules into concrete due dates. One function walks the months of a range and
 * collects the dates that match; the others call it, either to take the first date from today on
 * or to merge the dates of the tax codes into one sorted list.
 */
#include "core/analytics/TaxDeadlines.h"

#include <algorithm>

namespace kelvo {

std::vector<LocalDate> deadlines(const FilingSchedule& schedule, LocalDate from, LocalDate through) {
    std::vector<LocalDate> dates;
    const int day = std::max(schedule.day, 1);
    std::int64_t year = from.year();
    int month = from.month();
    // Compares year and month only, so the last month is still visited. A range that ends before
    // its first month gives no dates.
    while (year < through.year() || (year == through.year() && month <= through.month())) {
        bool due = false;
        switch (schedule.every) {
        case FilingSchedule::Every::monthly: due = true; break;
        // Holds for January, April, July and October.
        case FilingSchedule::Every::quarterly: due = month % 3 == 1; break;
        case FilingSchedule::Every::yearly: due = month == schedule.month; break;
        }
        if (due) {
            // A day of 31 becomes 30 April, or the last day of February.
            const LocalDate candidate(year, month, std::min(day, LocalDate::daysInMonth(year, month)));
            // Whole months are walked, so the outer ones can yield dates beyond the range: from 20
            // April on, a filing due on the 15th drops its April date.
            if (from <= candidate && candidate <= through) dates.push_back(candidate);
        }
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return dates;
}

std::optional<LocalDate> nextDeadline(const TaxCode& code, LocalDate today) {
    const FilingSchedule* schedule = code.deadlineSchedule();
    if (!schedule) return std::nullopt;
    // A yearly schedule falls due once in any run of twelve months and a day.
    const std::vector<LocalDate> dates = deadlines(*schedule, today, today.addingMonths(12));
    if (dates.empty()) return std::nullopt;
    return dates.front();
}

std::vector<TaxDeadline> taxDeadlines(const Workspace& books, LocalDate from, LocalDate through) {
    std::vector<TaxDeadline> result;
    for (const TaxCode& code : books.taxCodes) {
        const FilingSchedule* schedule = code.deadlineSchedule();
        if (!schedule) continue;
        for (const LocalDate& date : deadlines(*schedule, from, through)) result.push_back({date, code});
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const TaxDeadline& a, const TaxDeadline& b) { return a.date < b.date; });
    return result;
}

} // namespace kelvo
