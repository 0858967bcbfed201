/*
 * Places a date in its fiscal year and quarter by month arithmetic, checking the start month
 * before it is used; `start` leaves that check to `yearOf`.
 */
#include "core/dates/FiscalYear.h"

#include <string>

namespace kelvo::FiscalYear {

void checkStartMonth(int fiscalStartMonth) {
    if (fiscalStartMonth < 1 || fiscalStartMonth > 12) {
        throw DateError(DateError::Case::invalidComponents, "A fiscal year must start in a month from 1 to 12, not " +
                                                                std::to_string(fiscalStartMonth) + ".");
    }
}

int yearOf(LocalDate date, int fiscalStartMonth) {
    checkStartMonth(fiscalStartMonth);
    // With a start month of 4, February 2024 belongs to fiscal year 2023 and April 2024 to 2024.
    return date.year() - (date.month() < fiscalStartMonth ? 1 : 0);
}

LocalDate start(LocalDate date, int fiscalStartMonth) {
    const int year = yearOf(date, fiscalStartMonth);
    // The year before year 0 holds no dates; the earliest fiscal start there is is the first day.
    if (year < LocalDate::minYear) return LocalDate(LocalDate::minYear, 1, 1);
    return LocalDate(year, fiscalStartMonth, 1);
}

LocalDate startOfQuarter(LocalDate date, int fiscalStartMonth) {
    checkStartMonth(fiscalStartMonth);
    // In C++ the remainder keeps the sign, hence the added 12: February with start month 4 gives
    // -2, then 10, and 10 % 3 moves back one month to January.
    const int monthsIntoYear = ((date.month() - fiscalStartMonth) % 12 + 12) % 12;
    return date.startOfMonth().addingMonths(-(monthsIntoYear % 3));
}

} // namespace kelvo::FiscalYear
