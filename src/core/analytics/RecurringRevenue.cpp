/*
 * Works out the monthly income that recurs at a given date, from the recurring items rather than
 * from posted entries. One predicate decides whether an item counts. The itemized list and the
 * total both apply it and take the same monthly amounts, so they agree.
 */
#include "core/analytics/RecurringRevenue.h"

#include <algorithm>

#include "core/recurring/RecurringSchedule.h"

namespace kelvo {

bool countsAsRecurringRevenue(const AnalyticsBooks& books, const RecurringItem& item, LocalDate asOf, LocalDate today) {
    const Account* credit = books.account(item.creditAccountID);
    if (credit == nullptr || credit->type != AccountType::income) return false;
    // An item in another currency with no rate at all has no figure to add.
    if (!books.isValued(item)) return false;
    if (asOf < item.start || (item.end && *item.end < asOf)) return false;
    // An item without an end date can still run out by its schedule. It counts up to and including
    // the shifted last date.
    if (const std::optional<LocalDate> last = lastDate(item); last && shifted(item, *last) < asOf) return false;
    // With today on 15 June, a paused item still counts for 31 May but no longer for 1 June.
    return !item.isPaused || asOf < today.startOfMonth();
}

std::vector<RecurringRevenueRow> recurringRevenueByItem(const AnalyticsBooks& books, LocalDate asOf, LocalDate today) {
    std::vector<RecurringRevenueRow> rows;
    for (const RecurringItem& item : books.books().recurring) {
        if (countsAsRecurringRevenue(books, item, asOf, today)) rows.push_back({&item, books.monthlyAmount(item)});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RecurringRevenueRow& a, const RecurringRevenueRow& b) { return a.monthly > b.monthly; });
    return rows;
}

Decimal monthlyRecurringRevenue(const AnalyticsBooks& books, LocalDate asOf, LocalDate today) {
    Decimal total;
    for (const RecurringItem& item : books.books().recurring) {
        if (countsAsRecurringRevenue(books, item, asOf, today)) total += books.monthlyAmount(item);
    }
    return total;
}

} // namespace kelvo
