#pragma once

#include "core/dates/LocalDate.h"

namespace kelvo {

/// Fiscal years and quarters of the books. A fiscal year starts on day 1 of the fiscal start
/// month (1 = January ... 12 = December) and its quarters are the three-month runs from there.
/// Every function throws `DateError` (invalidComponents) with a sentence naming the month when
/// the fiscal start month is outside 1 to 12; the books' tax settings never hold such a month.
namespace FiscalYear {

/// Throws `DateError` (invalidComponents) unless `fiscalStartMonth` is 1 to 12.
void checkStartMonth(int fiscalStartMonth);

/// The first day of the fiscal year that contains `date`: day 1 of the start month in the
/// date's year, or in the year before when the date's month is before the start month.
[[nodiscard]] LocalDate start(LocalDate date, int fiscalStartMonth);

/// The first day of the fiscal quarter that contains `date`: the first of the date's month
/// moved back ((month - start month) mod 12) mod 3 months. With a start month of 4 the
/// quarters begin on the first of April, July, October and January.
[[nodiscard]] LocalDate startOfQuarter(LocalDate date, int fiscalStartMonth);

/// The calendar year of the fiscal year's first day: the identity of a fiscal year.
[[nodiscard]] int yearOf(LocalDate date, int fiscalStartMonth);

} // namespace FiscalYear

/// The first day of the fiscal quarter that contains `date` (see `FiscalYear::startOfQuarter`).
[[nodiscard]] inline LocalDate startOfFiscalQuarter(LocalDate date, int fiscalStartMonth) {
    return FiscalYear::startOfQuarter(date, fiscalStartMonth);
}

} // namespace kelvo
