#pragma once

#include <cstdint>
#include <vector>

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {

/// The analytic figures of one date range, in the reporting currency.
struct ProfitPeriod {
    LocalDate start;
    LocalDate end;
    /// The flows count the range's entries from the books start on (`AnalyticsBooks::posted`).
    Decimal revenue;      ///< credits less debits on the business income accounts
    Decimal recurring;    ///< the part of `revenue` that recurs, within 0 and max(revenue, 0)
    Decimal costs;        ///< debits less credits on the expense accounts, investment results left out
    Decimal cashIn;       ///< positive cash effects of the range's entries
    Decimal cashOut;      ///< negative cash effects, as a positive amount
    Decimal endingCash;   ///< cash at the end of `end`
    bool inBooks = false; ///< the range ends on or after the analytics start

    [[nodiscard]] Decimal oneOff() const { return revenue - recurring; }
    [[nodiscard]] Decimal profit() const { return revenue - costs; }
    [[nodiscard]] Decimal netCash() const { return cashIn - cashOut; }
    bool operator==(const ProfitPeriod&) const = default;
};

/// One posted entry that moved a business income account: the revenue it brought (credit
/// positive) and whether that revenue recurs.
struct RevenueRow {
    const JournalEntry* entry = nullptr;
    Decimal amount;
    bool recurring = false;
};

/// The revenue rows of the range, in the order of the books' entries.
[[nodiscard]] std::vector<RevenueRow> revenueByEntry(const AnalyticsBooks& books, LocalDate from, LocalDate to);
/// The revenue of the range's recurring rows.
[[nodiscard]] Decimal recurringRevenue(const AnalyticsBooks& books, LocalDate from, LocalDate to);
/// The figures of `from` through `to`.
[[nodiscard]] ProfitPeriod profitPeriod(const AnalyticsBooks& books, LocalDate from, LocalDate to);
/// `count` months ending with the month of `endingWith`, oldest first; the month of `today`
/// runs to today and later months shrink to their first day. A count of 0 or less gives none.
[[nodiscard]] std::vector<ProfitPeriod> profitMonths(const AnalyticsBooks& books, LocalDate endingWith,
                                                     std::int64_t count, LocalDate today);
/// `count` calendar quarters ending with the one containing `endingWith`, cut like months.
[[nodiscard]] std::vector<ProfitPeriod> profitQuarters(const AnalyticsBooks& books, LocalDate endingWith,
                                                       std::int64_t count, LocalDate today);
/// The range of a month that starts on `start`: to its last day, to `today` in today's month,
/// its first day alone after it.
[[nodiscard]] LocalDate cutAtToday(LocalDate start, LocalDate last, LocalDate today);

} // namespace kelvo
