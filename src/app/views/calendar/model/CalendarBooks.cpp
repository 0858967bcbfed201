/*
 * Answers the calendar's questions about one state of the books on one day. The constructor builds
 * the look-ups for contacts, bank names and cash accounts and fetches the shared entry tables,
 * while the costlier answers are worked out by the const methods on first request and kept in
 * mutable members. Nothing resets those members, so an answer holds for the object's whole life.
 * The pointers handed out lead into the held books or into these members, and must not outlive the
 * object.
 */
#include "app/views/calendar/model/CalendarBooks.h"

#include <algorithm>
#include <utility>

#include "core/analytics/AnalyticsBooks.h"
#include "core/books/BooksStart.h"
#include "core/investments/HoldingPositions.h"
#include "core/ledger/Ledger.h"
#include "core/tax/TaxAccountOwed.h"

namespace kelvo {

// `books_` is declared before `accounts_`, so it is set first; the initializer of `accounts_` has
// to read the member, because the parameter has been moved from by then.
CalendarBooks::CalendarBooks(SharedBooks books, LocalDate today)
    : books_(std::move(books)), today_(today), entriesStart_(LocalDate(1900, 1, 1)), accounts_(books_->accounts) {
    if (const std::optional<LocalDate> start = booksStart()) entriesStart_ = *start;
    for (const Account& account : books_->accounts) {
        if (account.isBank && account.type == AccountType::asset) banks_.emplace(account.id, account.name);
    }
    // Points into the records of `books_` without copying them. If two contacts share an id, the
    // first one stays.
    for (const Contact& contact : books_->contacts) contacts_.emplace(contact.id, &contact);

    byDate_ = EntriesByDate::of(books_->entries);
    // The cash is the posted lines on the money accounts of asset type, valued as the ledger
    // values them.
    posted_ = PostedAmounts::of(books_->entries, books_->reporting.minorUnits());
    // Keeps positions instead of ids, because `cashOn` uses them to index the sums of the same
    // table. A bank account that the table doesn't list gets no position and adds nothing to the
    // cash.
    for (std::uint32_t i = 0; i < posted_->accounts().size(); ++i) {
        if (banks_.contains(posted_->accounts()[i])) cashAccounts_.push_back(i);
    }
}

std::shared_ptr<const CalendarBooks> CalendarBooks::of(SharedBooks books, LocalDate today) {
    return std::make_shared<const CalendarBooks>(std::move(books), today);
}

Decimal CalendarBooks::cashOn(LocalDate day) const {
    // One look-up both finds a known day and reserves a zero for a new one, which the loop then
    // adds to. With two cash accounts at 100 and -30 the day keeps 70, and the next call returns
    // it without summing.
    const auto [found, added] = cash_.try_emplace(day);
    if (added) {
        const std::vector<PostedAmounts::Sum> sums = posted_->sums(std::nullopt, day);
        for (const std::uint32_t account : cashAccounts_) found->second += sums[account].amount;
    }
    return found->second;
}

std::optional<LocalDate> CalendarBooks::booksStart() const {
    return kelvo::booksStart(*books_);
}

std::vector<const JournalEntry*> CalendarBooks::entries(LocalDate from, LocalDate through) const {
    return byDate_->between(from, through);
}

const Contact* CalendarBooks::contact(const std::optional<Uuid>& id) const {
    if (!id) return nullptr;
    const auto found = contacts_.find(*id);
    return found == contacts_.end() ? nullptr : found->second;
}

const std::string* CalendarBooks::bankName(const Uuid& id) const {
    const auto found = banks_.find(id);
    return found == banks_.end() ? nullptr : &found->second;
}

bool CalendarBooks::isIncoming(const RecurringItem& item) const {
    return bringsMoneyIn(accounts_.account(item.creditAccountID), accounts_.account(item.debitAccountID));
}

const std::vector<CalendarBooks::OpenDue>& CalendarBooks::openDues() const {
    if (!openDues_) {
        openDues_.emplace();
        const std::vector<TaxCode> codes(books_->taxCodes.begin(), books_->taxCodes.end());
        for (const BusinessDocument& document : books_->documents) {
            if (document.status != DocumentStatus::issued) continue;
            // `installment` is a non-const reference so that the push below can move it out of the
            // returned list.
            for (Installment& installment : openInstallments(document, codes, false, std::nullopt))
                openDues_->push_back({&document, std::move(installment)});
        }
    }
    return *openDues_;
}

const CalendarBooks::Settled* CalendarBooks::settled(const Uuid& entryID) const {
    if (!settled_) {
        settled_.emplace();
        // Indexes every payment by its entry, whatever the document's status. A negative amount
        // marks a refund, and if two payments name the same entry the first one stays.
        for (const BusinessDocument& document : books_->documents)
            for (const Payment& payment : document.payments)
                settled_->emplace(payment.entryID, Settled{&document, payment.amount.signum() < 0});
    }
    const auto found = settled_->find(entryID);
    return found == settled_->end() ? nullptr : &found->second;
}

const std::unordered_map<Uuid, Decimal>& CalendarBooks::owedByCode() const {
    if (!owedByCode_) {
        owedByCode_.emplace();
        for (const TaxAccountOwed& owed : taxAccountsOwed(*books_, ledgerOf(*books_), today_))
            owedByCode_->emplace(owed.code->id, owed.balance);
    }
    return *owedByCode_;
}

Decimal CalendarBooks::owedToday(const TaxCode& code) const {
    const auto found = owedByCode().find(code.id);
    return found == owedByCode().end() ? Decimal() : found->second;
}

// Tests for presence, not for an amount: a code listed with a balance of zero still stands for its
// account, though `owedToday` gives 0 either way.
bool CalendarBooks::standsForAccount(const TaxCode& code) const { return owedByCode().contains(code.id); }

const TaxReturn* CalendarBooks::taxReturnDue(const TaxCode& code, LocalDate due) const {
    if (!code.payableAccountID) return nullptr;
    // `returns_` guards all four tables filled here. The list isn't changed afterwards, so
    // pointers to its elements stay good.
    if (!returns_) {
        returns_ = taxReturns(*books_, today_);
        for (std::size_t i = 0; i < returns_->size(); ++i) {
            const TaxReturn& taxReturn = (*returns_)[i];
            if (taxReturn.period.due) returnsDue_.emplace(std::pair(taxReturn.account.id, *taxReturn.period.due), i);
            listedPeriods_[taxReturn.account.id].push_back(taxReturn.period);
        }
        taxAccounts_ = taxAccounts(*books_);
    }
    const std::pair key(*code.payableAccountID, due);
    if (const auto found = returnsDue_.find(key); found != returnsDue_.end()) return &(*returns_)[found->second];
    // A deadline to come tells of its return only once it is filed or paid, and the list holds
    // every filed period: one it lacks is not worked out.
    if (!(due < today_)) return nullptr;

    // An empty result is stored too, so a day that is no deadline, or whose period is covered, is
    // looked into only once.
    const auto [earlier, added] = earlierReturns_.try_emplace(key);
    if (added) {
        const auto account = std::find_if(taxAccounts_.begin(), taxAccounts_.end(),
                                          [&](const TaxAccount& a) { return a.account.id == key.first; });
        const std::optional<TaxPeriod> period =
            account == taxAccounts_.end() ? std::nullopt : periodDue(*books_, *account, due);
        // A period no listed return covers (the list starts at the books' first day, and filed
        // periods stand in it without the unfiled ones between them) is worked out alone.
        const auto listed = listedPeriods_.find(key.first);
        const bool covered =
            period && listed != listedPeriods_.end() &&
            std::any_of(listed->second.begin(), listed->second.end(), [&](const TaxPeriod& other) {
                // Two periods overlap unless one ends before the other starts. January 1 to March
                // 31 and April 1 to June 30 don't overlap, while sharing a single day counts as
                // covered.
                return !(other.end < period->start) && !(period->end < other.start);
            });
        // A period exists only if the account was found, so `account` can be dereferenced here.
        if (period && !covered)
            earlier->second = taxReturn(*books_, account->account, account->codes, *period);
    }
    return earlier->second ? &*earlier->second : nullptr;
}

const Holding* CalendarBooks::holding(const Uuid& id) const {
    for (const Holding& holding : books_->holdings)
        if (holding.id == id) return &holding;
    return nullptr;
}

bool CalendarBooks::holdsToday(const Holding& holding) const {
    const auto found = holds_.find(holding.id);
    if (found != holds_.end()) return found->second;
    // A quantity of zero or below counts as not held.
    const bool holds = position(*books_, holding, today_).quantity > Decimal();
    holds_.emplace(holding.id, holds);
    return holds;
}

const std::vector<const InvestmentTrade*>& CalendarBooks::incomeTrades(const Uuid& holdingID) const {
    if (!incomeTrades_) {
        incomeTrades_.emplace();
        for (const InvestmentTrade& trade : books_->trades)
            if (trade.kind == TradeKind::income) (*incomeTrades_)[trade.holdingID].push_back(&trade);
    }
    // Gives holdings without income trades an empty list to refer to, since the method returns a
    // reference.
    static const std::vector<const InvestmentTrade*> none;
    const auto found = incomeTrades_->find(holdingID);
    return found == incomeTrades_->end() ? none : found->second;
}

} // namespace kelvo
