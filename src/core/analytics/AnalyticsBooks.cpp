/*
 * Prepares a workspace for analytics: the constructor gives accounts their roles, indexes records
 * by id and sums up receivables, and the queries answer from those tables. The indexes hold
 * pointers into the workspace passed in, so its records must neither move nor go away while the
 * object is used, and later changes do not reach the stored sums. For recurring items, recent
 * amounts feed the expected amount, which is converted and then scaled to a month.
 */
#include "core/analytics/AnalyticsBooks.h"

#include <algorithm>
#include <utility>

#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentLists.h"
#include "core/records/Contact.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/RecurringItem.h"
#include "core/recurring/RecurringRuns.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {

// Goes to the first of the month before moving, so month lengths do not matter: 31 January with 1
// gives 1 February, and with -2 gives 1 November.
LocalDate monthStart(LocalDate date, std::int64_t months) {
    return months == 0 ? date.startOfMonth() : date.startOfMonth().addingMonths(months);
}

AnalyticsBooks::AnalyticsBooks(const Workspace& books)
    : books_(books),
      ledger_(reportLedger(books)),
      taxCodes_(taxCodesOf(books)),
      booksStart_(kelvo::booksStart(books)),
      resultIDs_(investmentResultAccountIDs(books)),
      documentTotals_(DocumentTotals::of(books.documents, books.taxCodes)) {
    EntryFactsTable::Inputs inputs;
    inputs.scale = ledger_.scale();
    for (const Account& a : books.accounts) {
        const bool result = resultIDs_.contains(a.id);
        // Roles are bits and can combine. An ordinary income account gets the income and worth
        // roles, an investment result account of type income only worth, and a bank account of
        // type asset only cash.
        std::uint8_t role = 0;
        if (a.type == AccountType::income && !result) role |= EntryFactsTable::incomeRole;
        if (a.type == AccountType::expense && !result) role |= EntryFactsTable::expenseRole;
        if (a.isBank && a.type == AccountType::asset) {
            cashIDs_.insert(a.id);
            role |= EntryFactsTable::cashRole;
        }
        if (a.type == AccountType::equity || a.type == AccountType::income || a.type == AccountType::expense) {
            role |= EntryFactsTable::worthRole;
        }
        if (role != 0) inputs.roles.try_emplace(a.id, role);
    }
    for (const InvestmentTrade& t : books.trades) {
        if (t.entryID) inputs.investmentEntries.insert(*t.entryID);
    }
    for (const InvestmentRevaluation& r : books.revaluations) {
        if (r.entryID) inputs.investmentEntries.insert(*r.entryID);
    }
    for (const Contact& c : books.contacts) contacts_.try_emplace(c.id, &c);
    for (const RecurringItem& item : books.recurring) items_.try_emplace(item.id, &item);
    for (const BusinessDocument& d : books.documents) {
        if (d.repeatID && d.entryID) inputs.recurringEntries.insert(*d.entryID);
        if (d.repeatID && d.status == DocumentStatus::issued) madeDocuments_[*d.repeatID].push_back(&d);
    }
    // The open receivables, and from when each invoice is late: its due date, or with a plan
    // the earliest due date of a term still open.
    std::vector<std::pair<LocalDate, Decimal>> late;
    for (const BusinessDocument& d : books.documents) {
        if (d.kind != DocumentKind::invoice || d.status != DocumentStatus::issued || d.isCreditNote()) continue;
        if (documentBalance(d) <= Decimal()) continue;
        // Billed in full unless billed term by term.
        const Decimal billed = d.billsEachTerm() ? d.billedTotal(taxCodes_) : documentTotal(d);
        // With a total of 1200 billed term by term, 300 billed so far and 100 paid, 200 counts as
        // receivable although the balance is 1100.
        const std::optional<Decimal> receivable =
            convertedValue(books, d, billed - d.amountPaid() - d.amountCredited());
        // Without a converted value the invoice counts neither as open nor as late.
        if (!receivable) continue;
        openReceivable_ += *receivable;
        if (d.isQuote()) continue;
        std::optional<LocalDate> from;
        if (!d.hasPlan()) from = d.dueDate;
        else
            for (const Installment& i : installments(d, taxCodes_))
                if (i.open > Decimal() && (!from || i.dueDate < *from)) from = i.dueDate;
        // The whole receivable goes to one date. With terms due 1 March (paid), 1 April and 1 May,
        // all of it counts as late from 1 April.
        if (from) late.emplace_back(*from, *receivable);
    }
    // `overdueReceivable` searches these dates by bisection, so they must ascend, with the running
    // sums in step. Receivables of 100 from 5 March and 250 from 9 March are stored as 100 and
    // 350.
    std::ranges::stable_sort(late, {}, &std::pair<LocalDate, Decimal>::first);
    Decimal through;
    for (const auto& [from, receivable] : late) {
        lateFrom_.push_back(from);
        lateThrough_.push_back(through += receivable);
    }
    // Comes last, since the inputs are moved away here and must be complete.
    facts_ = EntryFactsTable::of(books.entries, std::move(inputs));
}

std::optional<LocalDate> AnalyticsBooks::analyticsStart() const {
    if (booksStart_) return booksStart_;
    return facts_->earliest();
}

const Contact* AnalyticsBooks::contact(const Uuid& id) const {
    const auto found = contacts_.find(id);
    return found == contacts_.end() ? nullptr : found->second;
}

const RecurringItem* AnalyticsBooks::recurringItem(const Uuid& id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second;
}

Decimal AnalyticsBooks::cashEffect(const JournalEntry& entry) const {
    Decimal total;
    for (const JournalLine& l : entry.lines) {
        if (cashIDs_.contains(l.accountID)) total += l.reportingAmount(scale());
    }
    return total;
}

Decimal AnalyticsBooks::documentTotal(const BusinessDocument& document) const {
    // A document from elsewhere than these books is worked out on each call.
    const Decimal* total = documentTotals_->find(document);
    return total ? *total : document.total(taxCodes_);
}

// Credit notes have no balance here. For others the result falls below zero when payments and
// credits exceed the total.
Decimal AnalyticsBooks::documentBalance(const BusinessDocument& document) const {
    if (document.isCreditNote()) return Decimal();
    return documentTotal(document) - document.amountPaid() - document.amountCredited();
}

// `lower_bound` finds the first date not before today, so an invoice due today is not late. With
// dates 5 and 9 March and sums 100 and 350, 9 March gives 100, 10 March gives 350 and 5 March
// gives zero.
Decimal AnalyticsBooks::overdueReceivable(LocalDate today) const {
    const auto late = static_cast<std::size_t>(std::ranges::lower_bound(lateFrom_, today) - lateFrom_.begin());
    return late == 0 ? Decimal() : lateThrough_[late - 1];
}

// Newest first, at most `count` values: totals of issued documents for items that make invoices,
// otherwise debits on the item's debit account. The cut to `count` comes before that account is
// looked up, so an entry without such a line shortens the result and is not replaced by an older
// one.
std::vector<Decimal> AnalyticsBooks::recentAmounts(const RecurringItem& item, std::size_t count) const {
    std::vector<Decimal> amounts;
    if (count == 0) return amounts;
    if (!item.invoice) {
        std::vector<std::shared_ptr<const JournalEntry>> made = facts_->made(item.id);
        std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a->date > b->date; });
        if (made.size() > count) made.resize(count);
        for (const auto& entry : made) {
            const auto line = std::find_if(entry->lines.begin(), entry->lines.end(),
                                           [&](const JournalLine& l) { return l.accountID == item.debitAccountID; });
            if (line != entry->lines.end()) amounts.push_back(line->debit);
        }
        return amounts;
    }
    const auto found = madeDocuments_.find(item.id);
    if (found == madeDocuments_.end()) return amounts;
    std::vector<const BusinessDocument*> made = found->second;
    std::stable_sort(made.begin(), made.end(),
                     [](const auto* a, const auto* b) { return a->issueDate > b->issueDate; });
    if (made.size() > count) made.resize(count);
    for (const BusinessDocument* document : made) amounts.push_back(documentTotal(*document));
    return amounts;
}

std::optional<Decimal> AnalyticsBooks::latestRate(const RecurringItem& item) const {
    return recurringRate(books_, item, LocalDate(9999, 12, 31));
}

// Averages up to three recent amounts for a varying item; without any, the item's own amount
// stands. The rate is a divisor: 90, 100 and 110 average 100, and a rate of 1.25 makes that 80.
// With no rate the result is zero.
Decimal AnalyticsBooks::expectedAmount(const RecurringItem& item) const {
    Decimal amount = item.amount.amount;
    if (item.varies()) {
        const std::vector<Decimal> recent = recentAmounts(item, 3);
        if (!recent.empty()) {
            Decimal sum;
            for (const Decimal& a : recent) sum += a;
            amount = sum / Decimal(static_cast<std::int64_t>(recent.size()));
        }
    }
    const std::optional<Decimal> rate = latestRate(item);
    if (!rate) return Decimal();
    return *rate == Decimal(1) ? amount : amount / *rate;
}

// A weekly 12 becomes 12 * 52 / 12 = 52, and running every second week halves it to 26. Rounding
// to two places comes last, so it does not build up over the steps.
Decimal AnalyticsBooks::monthlyAmount(const RecurringItem& item) const {
    Decimal amount = expectedAmount(item);
    struct Scale {
        Decimal operator()(const frequency::Weekly&) const { return a * Decimal(52) / Decimal(12); }
        Decimal operator()(const frequency::Monthly&) const { return a; }
        Decimal operator()(const frequency::Quarterly&) const { return a / Decimal(3); }
        Decimal operator()(const frequency::Yearly&) const { return a / Decimal(12); }
        Decimal operator()(const frequency::Daily&) const { return a * Decimal(365) / Decimal(12); }
        Decimal a;
    };
    amount = std::visit(Scale{amount}, item.frequency);
    if (item.every() > 1) amount = amount / Decimal(item.every());
    return roundedTo(amount, 2);
}

bool AnalyticsBooks::isIncoming(const RecurringItem& item) const {
    return bringsMoneyIn(account(item.creditAccountID), account(item.debitAccountID));
}

// Either account may be null. A transfer between two bank accounts of type asset also counts as
// incoming, because the debit side alone is enough.
bool bringsMoneyIn(const Account* credit, const Account* debit) {
    if (credit != nullptr && credit->type == AccountType::income) return true;
    return debit != nullptr && debit->isBank && debit->type == AccountType::asset;
}

} // namespace kelvo
