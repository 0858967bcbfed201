/*
 * Works out the date ranges that report columns cover and marks the ones the books cannot fill.
 * Period columns follow from the layout, and a single column can get a comparison range beside it;
 * position columns are single days. The fiscal start month shapes the quarters and years.
 */
#include "core/reports/PeriodColumns.h"

#include <algorithm>

#include "core/reports/ReportBooks.h"

namespace kelvo {

namespace {

// The day before the books start still counts: with a start of 1 January, 31 December passes and
// 30 December does not.
bool positionAvailable(const std::optional<LocalDate>& start, LocalDate date) {
    return !start || date >= start->addingDays(-1);
}

ReportColumn periodColumn(LocalDate from, LocalDate to, const Workspace& books,
                          ReportColumnKind kind = ReportColumnKind::period, bool isYear = false) {
    return ReportColumn{
        .kind = kind, .from = from, .to = to, .available = !endsBeforeBooks(books, to), .isYear = isYear};
}

// Counts changes of month and ignores the days, so 31 January to 1 February gives 1.
std::int64_t calendarMonthsBetween(LocalDate from, LocalDate to) {
    return (std::int64_t{to.year()} - from.year()) * 12 + to.month() - from.month();
}

// The comparison period of a single column from `f` through `t`.
std::pair<LocalDate, LocalDate> comparisonRange(LocalDate f, LocalDate t, ReportComparison comparison,
                                                std::optional<LocalDate> today) {
    LocalDate from = f;
    LocalDate to = t;
    if (comparison == ReportComparison::previousYear) {
        from = f.addingMonths(-12);
        to = t.addingMonths(-12);
    } else if (f.day() == 1) {
        // A range from the first of a month moves back by the months it touches: 1 April through
        // 15 May touches 2 and compares with 1 February through 15 March. A range ending on a
        // month's last day ends the day before `f` instead, because 30 June moved back three
        // months would miss 31 March.
        const std::int64_t back = calendarMonthsBetween(f, t) + 1;
        from = f.addingMonths(-back);
        to = t == t.endOfMonth() ? f.addingDays(-1) : std::min(f.addingDays(-1), t.addingMonths(-back));
    } else {
        // Otherwise the same number of days just before: 10 through 16 March compares with 3
        // through 9 March.
        from = f.addingDays(-(t.daysSince(f) + 1));
        to = f.addingDays(-1);
    }
    // While the period is running, the comparison covers only as many days as have passed. On 10
    // April, a quarter from 1 April compares with 1 through 10 January.
    if (today && f <= *today && *today < t) to = std::min(to, from.addingDays(today->daysSince(f)));
    return {from, to};
}

} // namespace

LocalDate startOfCalendarQuarter(LocalDate date) { return LocalDate(date.year(), (date.month() - 1) / 3 * 3 + 1, 1); }

std::vector<ReportColumn> periodColumns(const Workspace& books, LocalDate from, LocalDate to, ReportLayout layout,
                                        ReportComparison comparison, std::optional<LocalDate> today) {
    const std::optional<LocalDate> start = booksStart(books);
    const int m = reportFiscalStartMonth(books);
    std::vector<ReportColumn> columns;
    switch (layout) {
    case ReportLayout::single: {
        columns.push_back(periodColumn(from, to, books));
        if (comparison != ReportComparison::none) {
            const auto [cf, ct] = comparisonRange(from, to, comparison, today);
            columns.push_back(periodColumn(cf, ct, books));
        }
        return columns;
    }
    case ReportLayout::byMonth:
    case ReportLayout::byQuarter: {
        const int step = layout == ReportLayout::byMonth ? 1 : 3;
        LocalDate cursor = from.startOfMonth();
        // Steps back to the fiscal quarter that holds `from`. With `m` = 2, January gives -1, then
        // 11, then 2, so the cursor moves to November. Adding 12 is needed because a remainder can
        // be negative.
        if (step == 3) cursor = cursor.addingMonths(-(((cursor.month() - m) % 12 + 12) % 12 % 3));
        while (cursor <= to) {
            const LocalDate next = cursor.addingMonths(step);
            // The outer columns are cut to the range asked for.
            const ReportColumn column = periodColumn(std::max(from, cursor), std::min(to, next.addingDays(-1)), books);
            if (column.available) columns.push_back(column);
            cursor = next;
        }
        if (columns.size() >= 2) {
            // The total starts no earlier than the books, like the columns it stands beside.
            columns.push_back(periodColumn(start ? std::max(from, *start) : from, to, books, ReportColumnKind::total));
        } else if (columns.empty()) {
            columns.push_back(periodColumn(from, to, books));
        }
        return columns;
    }
    case ReportLayout::byYear: {
        const LocalDate last = fiscalYearStart(books, to);
        // Oldest first: two whole fiscal years, then the current one up to `to`. `from` plays no
        // part here, and unavailable years stay in.
        for (int back = 2; back >= 0; --back) {
            const LocalDate yearStart = last.addingMonths(-12 * back);
            const LocalDate yearEnd = back == 0 ? to : yearStart.addingMonths(12).addingDays(-1);
            columns.push_back(periodColumn(yearStart, yearEnd, books, ReportColumnKind::period, true));
        }
        return columns;
    }
    }
    return columns;
}

std::vector<ReportColumn> positionColumns(const Workspace& books, LocalDate asOf, ReportComparison comparison) {
    const std::optional<LocalDate> start = booksStart(books);
    const auto column = [&](LocalDate date) {
        return ReportColumn{.kind = ReportColumnKind::asOf, .to = date, .available = positionAvailable(start, date)};
    };
    std::vector<ReportColumn> columns{column(asOf)};
    if (comparison == ReportComparison::previousPeriod) {
        // Compares with the end of the month before, so any day in March goes with the last of
        // February.
        columns.push_back(column(asOf.startOfMonth().addingDays(-1)));
    } else if (comparison == ReportComparison::previousYear) {
        columns.push_back(column(fiscalYearStart(books, asOf).addingDays(-1)));
    }
    return columns;
}

} // namespace kelvo
