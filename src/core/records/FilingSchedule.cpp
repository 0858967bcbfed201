/*
 * Turns a date into the filing period around it: the start and length follow from the frequency,
 * the end from those two, and the due date from the end. The JSON coding and the hash of a
 * schedule are defined here too.
 */
#include "core/records/FilingSchedule.h"

#include <algorithm>
#include <string_view>

#include "core/base/HashCombine.h"

namespace kelvo {

constexpr auto FilingSchedule::jsonFields() {
    return jsonFieldList(jsonRequired<&FilingSchedule::every>("every"), jsonRequired<&FilingSchedule::day>("day"),
                         jsonRequired<&FilingSchedule::month>("month"));
}

TaxPeriod FilingSchedule::period(LocalDate date, int fiscalStartMonth) const {
    const int startMonth = std::clamp(fiscalStartMonth, 1, 12);
    const int deadlineMonth = std::clamp(month, 1, 12);
    const int deadlineDay = std::max(day, 1);
    LocalDate start = date.startOfMonth();
    int length = 1;
    switch (every) {
    case Every::monthly: break;
    case Every::quarterly:
        // Integer division finds the quarter: August gives 3 * (7 / 3) + 1 = 7, so the quarter
        // starts in July.
        start = LocalDate(date.year(), 3 * ((date.month() - 1) / 3) + 1, 1);
        length = 3;
        break;
    case Every::yearly:
        // With fiscal years starting in April, February 2024 belongs to the year that began on 1
        // April 2023.
        start = LocalDate(date.month() >= startMonth ? date.year() : date.year() - 1, startMonth, 1);
        length = 12;
        break;
    }
    const LocalDate end = start.addingMonths(length - 1).endOfMonth();
    LocalDate dueMonth = end.addingMonths(1).startOfMonth();
    if (every == Every::yearly) {
        // An end in March 2024 with deadline month 7 is due in July 2024; with deadline month 3 it
        // is due in March 2025, since an equal month counts as passed.
        dueMonth = LocalDate(end.month() < deadlineMonth ? end.year() : end.year() + 1, deadlineMonth, 1);
    }
    // Day 31 becomes 30 in April.
    const LocalDate due(dueMonth.year(), dueMonth.month(),
                        std::min(deadlineDay, LocalDate::daysInMonth(dueMonth.year(), dueMonth.month())));
    return TaxPeriod{start, end, due};
}

template struct RecordCoding<FilingSchedule>;

} // namespace kelvo

std::size_t std::hash<kelvo::FilingSchedule>::operator()(const kelvo::FilingSchedule& schedule) const noexcept {
    std::size_t seed = std::hash<std::string_view>{}(kelvo::enumName(schedule.every));
    kelvo::hashCombine(seed, std::hash<int>{}(schedule.day));
    kelvo::hashCombine(seed, std::hash<int>{}(schedule.month));
    return seed;
}
