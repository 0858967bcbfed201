/*
 * Computes margin, spending and payment-speed figures from the books on each call and keeps no
 * state between calls. The monthly functions accept a date anywhere in a month, widen it to the
 * full calendar month and walk the posted entries of that range. The gross margin combines the
 * revenue and cost sums, while the days-to-pay average reads business documents instead of journal
 * entries.
 */
#include "core/analytics/Margins.h"
#include "core/records/BusinessDocument.h"

#include <algorithm>

namespace kelvo {

bool isCostOfRevenue(const Account& account) {
    // Both tests must hold: an income account coded 5100 does not count, and neither does an
    // expense account coded 6100.
    return account.type == AccountType::expense && account.code.starts_with("5");
}

Decimal monthRevenue(const AnalyticsBooks& books, LocalDate month) {
    Decimal revenue;
    for (const EntryFacts& f : books.posted(month.startOfMonth(), month.endOfMonth())) revenue += f.revenue;
    return revenue;
}

Decimal costOfRevenue(const AnalyticsBooks& books, LocalDate month) {
    Decimal total;
    for (const EntryFacts& f : books.posted(month.startOfMonth(), month.endOfMonth())) {
        for (const JournalLine& l : f.entry->lines) {
            const Account* account = books.account(l.accountID);
            // A line whose account is not found adds nothing, so the lookup result must be tested
            // before it is dereferenced.
            if (account != nullptr && isCostOfRevenue(*account)) total += l.reportingAmount(books.scale());
        }
    }
    return total;
}

std::optional<Decimal> grossMargin(const AnalyticsBooks& books, LocalDate month) {
    const Decimal revenue = monthRevenue(books, month);
    // Keeps the division below away from zero and gives no margin on negative revenue. Revenue of
    // 1000 with costs of 250 gives 0.75.
    if (revenue <= Decimal()) return std::nullopt;
    return roundedTo((revenue - costOfRevenue(books, month)) / revenue, 4);
}

std::vector<Decimal> spending(const AnalyticsBooks& books, const Uuid& accountID, std::span<const LocalDate> months) {
    std::vector<Decimal> amounts;
    amounts.reserve(months.size());
    for (const LocalDate& month : months) {
        Decimal total;
        for (const EntryFacts& f : books.posted(month.startOfMonth(), month.endOfMonth())) {
            for (const JournalLine& l : f.entry->lines) {
                if (l.accountID == accountID) total += l.reportingAmount(books.scale());
            }
        }
        // A month without matching lines still gets its zero, so the result at an index belongs to
        // the month at the same index.
        amounts.push_back(total);
    }
    return amounts;
}

std::optional<Decimal> averageDaysToPay(const AnalyticsBooks& books, LocalDate today) {
    const LocalDate cutoff = today.addingMonths(-6);
    std::int64_t days = 0;
    std::int64_t count = 0;
    for (const BusinessDocument& d : books.books().documents) {
        // Paid as `isPaid` decides: issued, and nothing left to pay (a credit note never has).
        if (d.kind != DocumentKind::invoice || d.payments.empty() || d.status != DocumentStatus::issued ||
            books.documentBalance(d) > Decimal()) {
            continue;
        }
        LocalDate last = d.payments.front().date;
        // The payments are not taken to be in date order, so the latest date is searched for.
        for (const Payment& p : d.payments) last = std::max(last, p.date);
        if (last < cutoff) continue;
        days += d.issueDate.daysUntil(last);
        ++count;
    }
    if (count == 0) return std::nullopt;
    return roundedTo(Decimal(days) / Decimal(count), 0);
}

} // namespace kelvo
