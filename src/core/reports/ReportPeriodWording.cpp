/*
 * Picks the narrowest heading that fits a date range, falling back to the plain period.
 */
#include "core/reports/ReportPeriodWording.h"

namespace kelvo {

ReportPeriodWording ReportPeriodWording::of(std::optional<LocalDate> from, LocalDate to, int fiscalStartMonth) {
    if (!from) return {Case::asOf, std::nullopt, to};
    const ReportPeriodWording period{Case::period, from, to};
    if (from->day() != 1 || to != to.endOfMonth()) return period;
    // Counts both end months: November 2025 to January 2026 is 12 + 1 - 11 + 1 = 3.
    const std::int64_t n = (std::int64_t{to.year()} - from->year()) * 12 + to.month() - from->month() + 1;
    if (n <= 0) return period;
    if (n == 1) return {Case::monthEnded, std::nullopt, to};
    if (n == 12 && from->month() == fiscalStartMonth) return {Case::yearEnded, std::nullopt, to};
    // With a fiscal start in April, January gives -3, wrapped to 9, which divides by 3: a quarter.
    if (n == 3 && ((from->month() - fiscalStartMonth) % 12 + 12) % 12 % 3 == 0) {
        return {Case::quarterEnded, std::nullopt, to};
    }
    return {Case::monthsEnded, std::nullopt, to, static_cast<int>(n)};
}

} // namespace kelvo
