/*
 * Sums one month's posted lines per account in a single pass, then looks up each budget's account
 * in those sums, so the entries are walked once however many budgets there are.
 */
#include "core/planning/Budgets.h"
#include "core/records/Budget.h"

#include <unordered_map>

namespace kelvo {

std::vector<BudgetStatus> budgetStatus(const AnalyticsBooks& books, LocalDate month) {
    std::unordered_map<Uuid, Decimal> spent;
    for (const EntryFacts& f : books.posted(month.startOfMonth(), month.endOfMonth())) {
        for (const JournalLine& l : f.entry->lines) spent[l.accountID] += l.reportingAmount(books.scale());
    }
    std::vector<BudgetStatus> statuses;
    for (const Budget& budget : books.books().budgets) {
        const Account* account = books.account(budget.accountID);
        if (account == nullptr) continue;
        const auto found = spent.find(account->id);
        // An account without lines in the month has spent 0, so its budget still gets a status.
        statuses.push_back({budget, *account, found == spent.end() ? Decimal() : found->second});
    }
    return statuses;
}

} // namespace kelvo
