/*
 * Works out the facts of every recurring item once, in the constructor, for one state of the books
 * and one day. The lookups then read those stored facts or ask the analytics built over the same
 * books, while `records` gathers its list anew on each call.
 */
#include "app/views/recurring/model/RecurringBasis.h"

#include "app/views/kit/model/SearchText.h"
#include "core/records/Contact.h"

namespace kelvo {

// The later initialisers read `books_` because the parameter has been moved from, so `books_` must
// be declared before them. Each `facts.item` points into these books.
RecurringBasis::RecurringBasis(SharedBooks books, LocalDate today)
    : books_(std::move(books)), today_(today), analytics_(std::make_unique<AnalyticsBooks>(*books_)), made_(*books_) {
    items_.reserve(books_->recurring.size());
    for (std::size_t i = 0; i < books_->recurring.size(); ++i) {
        const RecurringItem& item = books_->recurring[i];
        RecurringFacts facts;
        facts.item = &item;
        facts.order = i;
        facts.due = dueRuns(*books_, item, today);
        facts.state = recurringState(*books_, item, today);
        const std::vector<LocalDate> next = nextRuns(item, today, 1, false);
        if (!next.empty()) facts.next = next.front();
        facts.transfer = isRecurringTransfer(*books_, item);
        facts.makes = RecurringWording::makes(item, facts.transfer);
        facts.incoming = analytics_->isIncoming(item);
        facts.expected = analytics_->expectedAmount(item);
        facts.monthly = analytics_->monthlyAmount(item);
        const std::vector<Decimal> last = analytics_->recentAmounts(item, 1);
        if (!last.empty()) facts.lastAmount = last.front();
        facts.drafts = recurringDraftCount(*books_, made_, item);
        facts.records =
            static_cast<std::int64_t>(made_.entries(item.id).size() + made_.documents(item.id).size());
        // The separator stops a search from matching across two names: without it, “Rent” and
        // “Bank” would match “tb”.
        QString search = QString::fromStdString(item.name);
        for (const Uuid& id : {item.debitAccountID, item.creditAccountID})
            if (const Account* account = analytics_->account(id))
                search += QChar(0x1F) + QString::fromStdString(account->displayName());
        if (item.invoice)
            if (const Contact* who = contact(item.invoice->contactID))
                search += QChar(0x1F) + QString::fromStdString(who->name);
        facts.searchText = SearchText::folded(search).text;
        // Runs before the push, so the current size is the index the new facts will get. With a
        // repeated id the first item keeps the lookup.
        byID_.try_emplace(item.id, items_.size());
        items_.push_back(std::move(facts));
    }
}

// Gives null for an unknown id; otherwise the pointer must not outlive the basis.
const RecurringFacts* RecurringBasis::facts(const Uuid& id) const {
    const auto found = byID_.find(id);
    return found == byID_.end() ? nullptr : &items_[found->second];
}

const Contact* RecurringBasis::contact(const std::optional<Uuid>& id) const {
    return id ? analytics_->contact(*id) : nullptr;
}

QString RecurringBasis::accountName(const Uuid& id) const {
    const Account* found = analytics_->account(id);
    return found ? QString::fromStdString(found->displayName()) : QStringLiteral("—");
}

std::vector<RecurringRecord> RecurringBasis::records(const RecurringItem& item) const {
    return recurringRecords(*books_, made_, item);
}

} // namespace kelvo
