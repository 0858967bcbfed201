/*
 * Holds the page's choices: which accounts are offered, which one is shown, in what currency and
 * for what statement date, along with the lookups of open and finished reconciliations and the
 * width rules of the layout. The list from banks feeds chosen. A reconciliation counts as open
 * while it has no completion day, and lookups by account also match the currency, so one account
 * can have separate histories per currency. Several functions return pointers into the books' own
 * vectors, which are valid only while those vectors stay unchanged.
 */
#include "app/views/reconciliation/model/ReconciliationPage.h"

#include <algorithm>

#include "app/l10n/Tr.h"

namespace kelvo::ReconciliationPage {

std::vector<const Account*> banks(const Workspace& books) {
    std::vector<const Account*> offered;
    for (const Account& account : books.accounts) {
        if (account.isBank && !account.isArchived) offered.push_back(&account);
    }
    std::stable_sort(offered.begin(), offered.end(), [](const Account* a, const Account* b) {
        const bool aCard = a->type == AccountType::liability;
        const bool bCard = b->type == AccountType::liability;
        // Liability accounts go after all others. Within each group codes compare as text, so
        // "1000" comes before "200".
        if (aCard != bCard) return !aCard;
        return a->code < b->code;
    });
    return offered;
}

const Account* chosen(const std::vector<const Account*>& banks, const std::optional<Uuid>& picked,
                      const std::optional<Uuid>& ledgerAccountID) {
    if (banks.empty()) return nullptr;
    // The ledger's account counts only when nothing was picked. An id that is not among the
    // offered accounts falls through to the first one.
    const std::optional<Uuid>& wanted = picked ? picked : ledgerAccountID;
    if (wanted) {
        for (const Account* account : banks) {
            if (account->id == *wanted) return account;
        }
    }
    return banks.front();
}

LocalDate proposedStatementDate(const Workspace& books, LocalDate today) {
    const LocalDate monthEnd = today.startOfMonth().addingDays(-1);
    // The opening date takes precedence over the closing date, and 1900 stands in when neither is
    // set. With today at April 10, 2025, an opening date of March 1 proposes March 31, but one of
    // April 1 proposes today.
    const LocalDate floor = books.profile.openingDate.value_or(books.closedThrough.value_or(LocalDate(1900, 1, 1)));
    return floor < monthEnd ? monthEnd : today;
}

CurrencyCode syncedCurrency(const Account& account, const CurrencyCode& current, const CurrencyCode& reporting) {
    if (std::find(account.currencies.begin(), account.currencies.end(), current) != account.currencies.end())
        return current;
    return account.currencies.empty() ? reporting : account.currencies.front();
}

LocalDate movedStatementDate(LocalDate date, const std::optional<Reconciliation>& last) {
    if (!last || last->statementDate < date) return date;
    // Adding a day first moves a month-end statement into the next month: after March 31 comes
    // April 30. After March 15 it is March 31.
    return last->statementDate.addingDays(1).endOfMonth();
}

const Reconciliation* openOf(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency) {
    for (const Reconciliation& r : books.reconciliations) {
        if (!r.completedOn && r.accountID == accountID && r.currency == currency) return &r;
    }
    return nullptr;
}

const Reconciliation* lastFinishedOf(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency) {
    const Reconciliation* latest = nullptr;
    for (const Reconciliation& r : books.reconciliations) {
        if (!r.completedOn || r.accountID != accountID || r.currency != currency) continue;
        // The strict comparison keeps the first one stored when two statements share a date.
        if (!latest || latest->statementDate < r.statementDate) latest = &r;
    }
    return latest;
}

const Reconciliation* storedOf(const Workspace& books, const Uuid& id) {
    for (const Reconciliation& r : books.reconciliations) {
        if (r.id == id) return &r;
    }
    return nullptr;
}

PageRoom room(bool session) { return PageRoom{minListWidth, session ? 960.0 : 560.0}; }

bool isCompact(double width) { return width - summaryWidth < minListWidth; }

Header header(double width) {
    Header made;
    made.showsTitle = width >= 700;
    made.saveButton = width >= 760;
    // The finish title is set only in compact width, where the list would fall below its minimum
    // beside the summary.
    if (isCompact(width)) made.finishTitle = width >= 820 ? kelvo::tr("Finish reconciliation") : kelvo::tr("Finish");
    return made;
}

std::vector<Reconciliation> finished(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency) {
    std::vector<Reconciliation> list;
    for (const Reconciliation& r : books.reconciliations) {
        // Records are copied, so the list outlives later changes to the books. It is then sorted
        // newest first, with equal dates kept in stored order.
        if (r.accountID == accountID && r.currency == currency && r.completedOn) list.push_back(r);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Reconciliation& a, const Reconciliation& b) { return b.statementDate < a.statementDate; });
    return list;
}

std::set<Uuid> toggled(std::set<Uuid> cleared, const std::vector<Uuid>& ids, std::optional<bool> on) {
    for (const Uuid& id : ids) {
        // Without `on` each id flips by its own state, so a mixed selection swaps its ticks, and
        // an id given twice ends where it began. With `on` set, all ids end up alike and repeats
        // do no harm.
        if (on.value_or(!cleared.contains(id))) {
            cleared.insert(id);
        } else {
            cleared.erase(id);
        }
    }
    return cleared;
}

} // namespace kelvo::ReconciliationPage
