#include "core/analytics/AnalyticsBooks.h"

#include <algorithm>
#include <utility>

#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentLists.h"
#include "core/records/Contact.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/RecurringItem.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {

LocalDate monthStart(LocalDate date, std::int64_t months) {
    return months == 0 ? date.startOfMonth() : date.startOfMonth().addingMonths(months);
}

AnalyticsBooks::AnalyticsBooks(const Workspace& books)
    : books_(books),
      ledger_(reportLedger(books)),
      taxCodes_(taxCodesOf(books)),
      booksStart_(kelvo::booksStart(books)),
      resultIDs_(investmentResultAccountIDs(books)) {
    for (const Account& a : books.accounts) {
        if (a.isBank && a.type == AccountType::asset) cashIDs_.insert(a.id);
        if (a.type == AccountType::income && !resultIDs_.contains(a.id)) incomeIDs_.insert(a.id);
    }
    for (const InvestmentTrade& t : books.trades) {
        if (t.entryID) investmentEntryIDs_.insert(*t.entryID);
    }
    for (const InvestmentRevaluation& r : books.revaluations) {
        if (r.entryID) investmentEntryIDs_.insert(*r.entryID);
    }
    for (const Contact& c : books.contacts) contacts_.try_emplace(c.id, &c);
    for (const RecurringItem& item : books.recurring) items_.try_emplace(item.id, &item);
    documentTotals_.reserve(books.documents.size());
    for (const BusinessDocument& d : books.documents) {
        documentTotals_.emplace(&d, d.subtotal() + d.tax(taxCodes_));
        if (d.repeatID && d.entryID) recurringRevenueIDs_.insert(*d.entryID);
        if (d.repeatID && d.status == DocumentStatus::issued) madeDocuments_[*d.repeatID].push_back(&d);
    }
    // The open receivables, and from when each invoice is late: its due date, or with a plan
    // the earliest due date of a term still open.
    std::vector<std::pair<LocalDate, Decimal>> late;
    for (const BusinessDocument& d : books.documents) {
        if (d.kind != DocumentKind::invoice || d.status != DocumentStatus::issued || d.isCreditNote()) continue;
        if (documentBalance(d) <= Decimal()) continue;
        const std::optional<Decimal> receivable =
            convertedValue(books, d, d.billedTotal(taxCodes_) - d.amountPaid() - d.amountCredited());
        if (!receivable) continue;
        openReceivable_ += *receivable;
        if (d.isQuote()) continue;
        std::optional<LocalDate> from;
        if (!d.hasPlan()) from = d.dueDate;
        else
            for (const Installment& i : installments(d, taxCodes_))
                if (i.open > Decimal() && (!from || i.dueDate < *from)) from = i.dueDate;
        if (from) late.emplace_back(*from, *receivable);
    }
    std::ranges::stable_sort(late, {}, &std::pair<LocalDate, Decimal>::first);
    Decimal through;
    for (const auto& [from, receivable] : late) {
        lateFrom_.push_back(from);
        lateThrough_.push_back(through += receivable);
    }
    // What each account adds to an entry's facts, found with one look-up per line.
    enum Role : std::uint8_t { incomeRole = 1, expenseRole = 2, cashRole = 4, worthRole = 8 };
    std::unordered_map<Uuid, std::uint8_t> roles;
    for (const Account& a : books.accounts) {
        std::uint8_t role = 0;
        if (incomeIDs_.contains(a.id)) role |= incomeRole;
        if (a.type == AccountType::expense && !resultIDs_.contains(a.id)) role |= expenseRole;
        if (cashIDs_.contains(a.id)) role |= cashRole;
        if (a.type == AccountType::equity || a.type == AccountType::income || a.type == AccountType::expense) {
            role |= worthRole;
        }
        if (role != 0) roles.try_emplace(a.id, role);
    }
    const int scale = ledger_.scale();
    facts_.reserve(books.entries.size());
    std::size_t order = 0;
    for (const JournalEntry& e : books.entries) {
        const std::size_t place = order++;
        const bool fromItem = e.source.kind() == EntrySource::Kind::recurring;
        if (fromItem) recurringRevenueIDs_.insert(e.id);
        if (e.status != EntryStatus::posted) continue;
        if (fromItem) madeEntries_[e.source.itemID()].push_back(&e);
        EntryFacts f;
        f.entry = &e;
        f.order = place;
        f.date = e.date;
        for (const JournalLine& l : e.lines) {
            const auto found = roles.find(l.accountID);
            if (found == roles.end()) continue;
            const Decimal value = l.reportingAmount(scale);
            if (found->second & incomeRole) f.revenue -= value;
            if (found->second & expenseRole) f.costs += value;
            if (found->second & cashRole) f.cash += value;
            if (found->second & worthRole) f.worth -= value;
        }
        facts_.push_back(std::move(f));
    }
    // Entry and document ids are only known once every record is read.
    for (EntryFacts& f : facts_) {
        f.investment = investmentEntryIDs_.contains(f.entry->id);
        f.recurringRevenue = recurringRevenueIDs_.contains(f.entry->id);
    }
    const auto byDate = [](const EntryFacts& a, const EntryFacts& b) { return a.date < b.date; };
    if (!std::is_sorted(facts_.begin(), facts_.end(), byDate)) {
        // The records are large: their dates and places are sorted (the place keeps the books'
        // order within a day), then the records move into place along the cycles of that
        // order, each once, without a second list of records.
        std::vector<std::pair<LocalDate, std::size_t>> keys;
        keys.reserve(facts_.size());
        for (std::size_t i = 0; i < facts_.size(); ++i) keys.emplace_back(facts_[i].date, i);
        std::sort(keys.begin(), keys.end());
        for (std::size_t start = 0; start < keys.size(); ++start) {
            if (keys[start].second == start) continue;
            EntryFacts moving = std::move(facts_[start]);
            std::size_t at = start;
            for (;;) {
                const std::size_t from = keys[at].second;
                keys[at].second = at; // done
                if (from == start) break;
                facts_[at] = std::move(facts_[from]);
                at = from;
            }
            facts_[at] = std::move(moving);
        }
    }
    cashThrough_.reserve(facts_.size());
    worthThrough_.reserve(facts_.size());
    Decimal cash;
    Decimal worth;
    for (const EntryFacts& f : facts_) {
        cash += f.cash;
        worth += f.worth;
        cashThrough_.push_back(cash);
        worthThrough_.push_back(worth);
    }
}

std::optional<LocalDate> AnalyticsBooks::analyticsStart() const {
    if (booksStart_) return booksStart_;
    if (facts_.empty()) return std::nullopt;
    return facts_.front().date;
}

const Contact* AnalyticsBooks::contact(const Uuid& id) const {
    const auto found = contacts_.find(id);
    return found == contacts_.end() ? nullptr : found->second;
}

const RecurringItem* AnalyticsBooks::recurringItem(const Uuid& id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second;
}

std::span<const EntryFacts> AnalyticsBooks::posted(LocalDate from, LocalDate to) const {
    if (to < from) return {};
    const auto first = std::lower_bound(facts_.begin(), facts_.end(), from,
                                        [](const EntryFacts& f, LocalDate d) { return f.date < d; });
    const auto last =
        std::upper_bound(first, facts_.end(), to, [](LocalDate d, const EntryFacts& f) { return d < f.date; });
    return {first, last};
}

std::size_t AnalyticsBooks::countThrough(LocalDate asOf) const {
    const auto last = std::upper_bound(facts_.begin(), facts_.end(), asOf,
                                       [](LocalDate d, const EntryFacts& f) { return d < f.date; });
    return static_cast<std::size_t>(last - facts_.begin());
}

Decimal AnalyticsBooks::cashOn(LocalDate asOf) const {
    const std::size_t count = countThrough(asOf);
    return count == 0 ? Decimal() : cashThrough_[count - 1];
}

Decimal AnalyticsBooks::netWorthOn(LocalDate asOf) const {
    const std::size_t count = countThrough(asOf);
    return count == 0 ? Decimal() : worthThrough_[count - 1];
}

Decimal AnalyticsBooks::cashEffect(const JournalEntry& entry) const {
    Decimal total;
    for (const JournalLine& l : entry.lines) {
        if (cashIDs_.contains(l.accountID)) total += l.reportingAmount(scale());
    }
    return total;
}

Decimal AnalyticsBooks::documentTotal(const BusinessDocument& document) const {
    const auto found = documentTotals_.find(&document);
    // A document from elsewhere than these books is worked out on each call.
    return found != documentTotals_.end() ? found->second : document.subtotal() + document.tax(taxCodes_);
}

Decimal AnalyticsBooks::documentBalance(const BusinessDocument& document) const {
    if (document.isCreditNote()) return Decimal();
    return documentTotal(document) - document.amountPaid() - document.amountCredited();
}

Decimal AnalyticsBooks::overdueReceivable(LocalDate today) const {
    const auto late = static_cast<std::size_t>(std::ranges::lower_bound(lateFrom_, today) - lateFrom_.begin());
    return late == 0 ? Decimal() : lateThrough_[late - 1];
}

std::vector<Decimal> AnalyticsBooks::recentAmounts(const RecurringItem& item, std::size_t count) const {
    std::vector<Decimal> amounts;
    if (count == 0) return amounts;
    if (!item.invoice) {
        const auto found = madeEntries_.find(item.id);
        if (found == madeEntries_.end()) return amounts;
        std::vector<const JournalEntry*> made = found->second;
        std::stable_sort(made.begin(), made.end(), [](const auto* a, const auto* b) { return a->date > b->date; });
        if (made.size() > count) made.resize(count);
        for (const JournalEntry* entry : made) {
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
    if (item.amount.currency != books_.reporting && item.rate > Decimal()) amount = amount / item.rate;
    return amount;
}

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

bool bringsMoneyIn(const Account* credit, const Account* debit) {
    if (credit != nullptr && credit->type == AccountType::income) return true;
    return debit != nullptr && debit->isBank && debit->type == AccountType::asset;
}

} // namespace kelvo
