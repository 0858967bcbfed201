/*
 * Derives two lists from the books: recurring income that started or stopped within a range, and
 * budget suggestions for expense accounts without a budget. The first reads the recurring items
 * and their schedules, not the journal. The second averages posted spending over up to three
 * earlier months and has each average rounded up to a limit.
 */
#include "core/analytics/RecurringMoves.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/records/Budget.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo {

std::vector<RecurringMove> recurringMoves(const AnalyticsBooks& books, LocalDate from, LocalDate to, LocalDate today) {
    std::vector<RecurringMove> moves;
    for (const RecurringItem& item : books.books().recurring) {
        const Account* credit = books.account(item.creditAccountID);
        if (credit == nullptr || credit->type != AccountType::income) continue;
        const Decimal monthly = books.monthlyAmount(item);
        // An item can add two moves, a start here and a stop below, when both dates lie in the
        // range.
        if (from <= item.start && item.start <= to) moves.push_back({item, monthly, item.start, true});
        std::optional<LocalDate> stop = item.end;
        if (!stop) {
            // Without an explicit end, the schedule's last date counts as a stop only once its
            // shifted date has passed. The move still carries the unshifted date.
            if (const std::optional<LocalDate> last = lastDate(item); last && shifted(item, *last) < today) stop = last;
        }
        if (stop && from <= *stop && *stop <= std::min(to, today)) moves.push_back({item, monthly, *stop, false});
    }
    std::stable_sort(moves.begin(), moves.end(),
                     [](const RecurringMove& a, const RecurringMove& b) { return a.date > b.date; });
    return moves;
}

std::vector<SuggestedBudget> suggestedBudgets(const AnalyticsBooks& books, LocalDate today) {
    std::unordered_set<Uuid> budgeted;
    for (const Budget& b : books.books().budgets) budgeted.insert(b.accountID);
    std::vector<LocalDate> months;
    const std::optional<LocalDate>& start = books.booksStart();
    for (int back = 1; back <= 3; ++back) {
        const LocalDate month = monthStart(today, -back);
        // Leaves out months before the one the books start in. Books started on 20 April and seen
        // on 10 June keep May and April, so the sum is divided by 2, not 3.
        if (!start || month >= start->startOfMonth()) months.push_back(month);
    }
    // Books that start in the current month leave no month to average; the divisor is then 1 and
    // the averages come out as 0.
    const Decimal divisor(static_cast<std::int64_t>(std::max<std::size_t>(months.size(), 1)));
    // One walk over the months' entries gives every account's spending.
    std::unordered_map<Uuid, Decimal> spent;
    for (const LocalDate& month : months) {
        for (const EntryFacts& f : books.posted(month, month.endOfMonth())) {
            for (const JournalLine& l : f.entry->lines) spent[l.accountID] += l.reportingAmount(books.scale());
        }
    }
    std::vector<SuggestedBudget> suggestions;
    for (const Account& account : books.books().accounts) {
        if (account.type != AccountType::expense || account.isArchived || budgeted.contains(account.id) ||
            books.isInvestmentResult(account.id)) {
            continue;
        }
        const auto found = spent.find(account.id);
        const Decimal average = found == spent.end() ? Decimal() : roundedTo(found->second / divisor, books.scale());
        suggestions.push_back({account, std::max(average, Decimal()), roundedLimit(average)});
    }
    std::stable_sort(suggestions.begin(), suggestions.end(), [](const SuggestedBudget& a, const SuggestedBudget& b) {
        if (a.average != b.average) return a.average > b.average;
        return a.account.code < b.account.code;
    });
    return suggestions;
}

Decimal roundedLimit(const Decimal& amount) {
    if (amount <= Decimal()) return Decimal();
    Decimal step(amount < Decimal(1000) ? 50 : 100);
    Decimal bound(100000);
    // The amount 120 gives 150, 1,230 gives 1,300 and 123,456 gives 124,000 with a step of 1,000.
    // Raising step and bound together keeps the quotient below 1,000, where a double holds whole
    // numbers exactly.
    while (amount >= bound) {
        step *= Decimal(10);
        bound *= Decimal(10);
    }
    return Decimal::fromDouble(std::ceil((amount / step).toDouble())) * step;
}

} // namespace kelvo
