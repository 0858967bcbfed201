/*
 * Words a period by testing for the short forms first (a month, a day, a shared year) and leaving
 * the remaining ranges to `Format`.
 */
#include "app/views/kit/model/PeriodText.h"

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "core/money/Format.h"

namespace kelvo::PeriodText {

namespace {

std::string date(LocalDate day, const char* pattern) { return Format::date(day, pattern); }

} // namespace

std::string range(LocalDate from, LocalDate to) {
    if (from.day() == 1 && to == from.endOfMonth()) return Format::date(from, "yMMMM", true);
    if (from == to) return date(from, "yMMMd");
    return Format::range(from, to, Format::RangeStyle::medium);
}

std::string presetDates(LocalDate from, LocalDate to, LocalDate today) {
    const int year = today.year();
    if (from == to) return date(from, from.year() == year ? "MMMd" : "yMMMd");
    // A range running into next year names only that year: with today in 2025, 1 December 2025 to
    // 31 January 2026 shows 2026 alone.
    if (from.year() == year && to.year() == year + 1) return date(from, "MMMd") + " – " + date(to, "yMMMd");
    if (from.year() == year && to.year() == year) return Format::range(from, to, Format::RangeStyle::monthDay);
    return Format::range(from, to, Format::RangeStyle::medium);
}

QString returnPeriod(LocalDate start, LocalDate end) {
    // Counts calendar months inclusively, whatever the days: April to June 2025 is 12 * 0 + 6 - 4
    // + 1 = 3, and (4 - 1) / 3 + 1 then makes it Q2.
    const std::int64_t months =
        12 * (static_cast<std::int64_t>(end.year()) - start.year()) + end.month() - start.month() + 1;
    if (months == 1) return QString::fromStdString(Format::date(start, "yMMMM", true));
    const auto year = [](int value) { return QString::fromStdString(L10n::number(value)); };
    if (months == 3) return tr("Q%ld %@", (start.month() - 1) / 3 + 1, year(start.year()));
    return tr("FY %@", year(end.year()));
}

} // namespace kelvo::PeriodText
