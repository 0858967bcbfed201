/*
 * Posts journal entries and answers balance questions over a chart and journal that are held as
 * shared lists. Balance reads go through sums of posted lines, made once per state of the journal
 * and returned as vectors parallel to the list of account ids; a caller finds an account's
 * position there, takes the sum and turns it to the account's natural sign. Look-ups by id use
 * indexes built on first use and held by shared pointer, so copies of a ledger can share them. A
 * change to the lists therefore installs a new index or table instead of clearing the old one,
 * except where the entry index has this ledger as its sole holder.
 */
#include "core/ledger/Ledger.h"

#include <algorithm>
#include <utility>

#include "core/ledger/AccountTotals.h"
#include "core/ledger/EntriesByDate.h"

namespace kelvo {

namespace {

// Codes compare as text, not as numbers: "1000" sorts before "200".
bool codeBefore(const Account& a, const Account& b) { return a.code < b.code; }

} // namespace

// `scale_` is read from the member `reporting_`, since the parameter has been moved from by then;
// this relies on `reporting_` being declared before `scale_`.
Ledger::Ledger(AccountList accounts, EntryList entries, CurrencyCode reporting, std::optional<LocalDate> closedThrough,
               int fiscalYearStartMonth)
    : accounts_(std::move(accounts)),
      entries_(std::move(entries)),
      reporting_(std::move(reporting)),
      scale_(reporting_.minorUnits()),
      closedThrough_(closedThrough),
      fiscalYearStartMonth_(fiscalYearStartMonth) {
    // The check comes first so that a chart already in order keeps sharing its storage; sorting
    // always makes a list of this ledger's own.
    if (!std::is_sorted(accounts_.begin(), accounts_.end(), codeBefore)) sortAccounts();
}

Ledger::Ledger(std::vector<Account> accounts, std::vector<JournalEntry> entries, CurrencyCode reporting,
               std::optional<LocalDate> closedThrough, int fiscalYearStartMonth)
    : Ledger(AccountList(std::move(accounts)), EntryList(std::move(entries)), std::move(reporting), closedThrough,
             fiscalYearStartMonth) {}

// Sorts the shared elements, so the account records themselves are neither copied nor moved. The
// index is replaced because it stores positions, which the sort may change, and because a used
// `once_flag` cannot be reset.
void Ledger::sortAccounts() {
    std::vector<AccountList::Element> sorted = accounts_.elements();
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return codeBefore(*a, *b); });
    accounts_ = AccountList::fromElements(std::move(sorted));
    accountIndex_ = std::make_shared<AccountIndex>();
}

// MARK: Look-ups

const Ledger::AccountIndex& Ledger::accountIndex() const {
    AccountIndex& index = *accountIndex_;
    std::call_once(index.once, [&] {
        const AccountList& list = accounts_;
        index.byID.reserve(list.size());
        index.byCode.reserve(list.size());
        index.ids.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            // `try_emplace` leaves an existing key alone, so with a repeated id or code the first
            // account in chart order is the one found.
            index.byID.try_emplace(list[i].id, i);
            // The key is a view of the code text inside the account record, so it is usable only
            // while that record lives.
            index.byCode.try_emplace(list[i].code, i);
            index.ids.insert(list[i].id);
        }
    });
    return index;
}

const Ledger::EntryIndex& Ledger::entryIndex() const {
    EntryIndex& index = *entryIndex_;
    std::call_once(index.once, [&] {
        const EntryList& list = entries_;
        index.first.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const JournalEntry& entry = list[i];
            // A failed insertion means an earlier entry has this id: `first` keeps that one, and
            // the id is noted so that `record` knows one removal is not enough.
            if (!index.first.try_emplace(entry.id, EntryPlace{&entry, i}).second) index.repeated.insert(entry.id);
        }
        // Set last, once the maps are complete; `record` reads it to learn whether the index
        // exists without causing it to be built.
        index.built = true;
    });
    return index;
}

const PostedAmounts& Ledger::postedAmounts() const {
    PostedTable& posted = *posted_;
    std::call_once(posted.once, [&] { posted.table = PostedAmounts::of(entries_, scale_); });
    return *posted.table;
}

const Account* Ledger::account(const Uuid& id) const {
    const auto& byID = accountIndex().byID;
    const auto found = byID.find(id);
    return found == byID.end() ? nullptr : &accounts_[found->second];
}

const Account* Ledger::accountWithCode(std::string_view code) const {
    const auto& byCode = accountIndex().byCode;
    const auto found = byCode.find(code);
    return found == byCode.end() ? nullptr : &accounts_[found->second];
}

const std::unordered_set<Uuid>& Ledger::accountIDs() const { return accountIndex().ids; }

void Ledger::add(Account account) {
    accounts_.append(std::move(account));
    sortAccounts();
}

const JournalEntry* Ledger::entry(const Uuid& id) const {
    const auto& first = entryIndex().first;
    const auto found = first.find(id);
    return found == first.end() ? nullptr : found->second.record;
}

// MARK: Posting

void Ledger::record(JournalEntry entry) {
    // The closed day itself is refused: closed through 31 March, an entry dated 31 March throws
    // and one dated 1 April passes. This check and the validation stand before the first change to
    // the list, so a refused entry leaves the ledger as it was.
    if (closedThrough_ && entry.date <= *closedThrough_) throw LedgerError::periodClosed(entry.date);
    if (entry.status == EntryStatus::posted) entry.validate(accountIDs(), scale_);

    // A fresh view (the books build one per edit) has no index yet: for the first few records a
    // scan of the ids is far cheaper than building the hash index; a run of records builds it.
    const Uuid id = entry.id;
    // Four records may scan; the fifth builds the index. The count is not reset, so if the index
    // is later replaced because it was shared, the next record builds it again at once.
    if (entryIndex_->built || ++scansWithoutIndex_ > 4) {
        const EntryIndex& index = entryIndex();
        if (const auto found = index.first.find(id); found != index.first.end()) {
            // A repeated id passes no place, because the place names only the first entry and all
            // of them have to go.
            removeStored(id, index.repeated.contains(id) ? nullptr : &found->second);
        }
    } else if (std::any_of(entries_.begin(), entries_.end(), [&](const JournalEntry& e) { return e.id == id; })) {
        removeStored(id, nullptr);
    }
    // `entry` is moved from here, which is why its id was copied beforehand for the index update
    // below.
    entries_.append(std::move(entry));
    posted_ = std::make_shared<PostedTable>();

    // Updating in place is allowed only for a sole holder: a copy of this ledger that shares the
    // index still has the old list, and its positions and pointers must stay as they are.
    if (entryIndex_.use_count() == 1 && entryIndex_->built) {
        // Every entry with the id is gone and the new one is last: only that key changes.
        entryIndex_->first.insert_or_assign(id, EntryPlace{&entries_.back(), entries_.size() - 1});
        entryIndex_->repeated.erase(id);
    } else {
        // Another ledger shares the index: build a fresh one on the next look-up.
        entryIndex_ = std::make_shared<EntryIndex>();
    }
}

void Ledger::removeStored(const Uuid& id, const EntryPlace* place) {
    // For example, an entry indexed at 7 with two entries before it since removed now stands at 5,
    // and is met on the third comparison (7, 6, 5). The `min` keeps the start inside a list that
    // has become shorter than the recorded position.
    if (place != nullptr) {
        // The record stands at its indexed place or before it (removals ahead of it shift it
        // back): walked back by iterator, which finds each chunk once rather than per step.
        const std::size_t end = std::min(place->at + 1, entries_.size());
        auto it = entries_.begin() + static_cast<std::ptrdiff_t>(end);
        for (std::size_t i = end; i-- > 0;) {
            if ((--it).element().get() == place->record) {
                entries_.erase(i);
                return;
            }
        }
    }
    // Reached without a place, or when the walk did not meet the record; it reads every entry and
    // removes each one with the id.
    entries_.eraseIf([&](const JournalEntry& e) { return e.id == id; });
}

void Ledger::post(const Uuid& draftID) {
    const JournalEntry* stored = entry(draftID);
    if (stored == nullptr) return;
    // A copy is changed, not the stored record, which other holders of the list may share and
    // which must stay a draft if `record` throws. The look-up above has built the entry index, so
    // `record` finds the old entry without a scan.
    JournalEntry copy = *stored;
    copy.status = EntryStatus::posted;
    record(std::move(copy));
}

std::vector<const JournalEntry*> Ledger::posted() const {
    std::vector<const JournalEntry*> result;
    for (const JournalEntry& e : entries_) {
        if (e.status == EntryStatus::posted) result.push_back(&e);
    }
    return result;
}

// MARK: Figures

Decimal Ledger::netDebit(const Uuid& accountID, std::optional<LocalDate> from, LocalDate through) const {
    const PostedAmounts& posted = postedAmounts();
    const std::vector<Uuid>& ids = posted.accounts();
    const auto found = std::find(ids.begin(), ids.end(), accountID);
    if (found == ids.end()) return Decimal();
    // The position in `ids` is also the position in the sums. The amount is moved out of the
    // temporary vector before that vector is destroyed.
    return std::move(posted.sums(from, through)[static_cast<std::size_t>(found - ids.begin())].amount);
}

std::unordered_map<Uuid, Decimal> Ledger::netDebits(std::optional<LocalDate> from, LocalDate through) const {
    const PostedAmounts& posted = postedAmounts();
    std::vector<PostedAmounts::Sum> sums = posted.sums(from, through);
    std::unordered_map<Uuid, Decimal> totals;
    totals.reserve(accounts_.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // Tests the rows, not the amount: an account with 100 debited and 100 credited in the
        // range is reported with 0, while one without lines in it is left out.
        if (sums[i].rows != 0) totals.try_emplace(posted.accounts()[i], std::move(sums[i].amount));
    }
    return totals;
}

bool Ledger::restartsEachYear(const Account& account) noexcept {
    return account.type == AccountType::income || account.type == AccountType::expense;
}

Decimal Ledger::naturalSign(AccountType type, Decimal netDebit) noexcept {
    // An income account with a net debit of -250 shows 250; an asset account's figure is returned
    // unchanged.
    return normalBalance(type) == Side::credit ? -netDebit : netDebit;
}

Decimal Ledger::balance(const Account& account, LocalDate asOf) const {
    return naturalSign(account.type, netDebit(account.id, std::nullopt, asOf));
}

std::unordered_map<Uuid, Decimal> Ledger::balances(LocalDate asOf) const {
    const std::unordered_map<Uuid, Decimal> totals = netDebits(std::nullopt, asOf);
    std::unordered_map<Uuid, Decimal> result;
    result.reserve(accounts_.size());
    for (const Account& a : accounts_) {
        const auto found = totals.find(a.id);
        // The chart drives the result, so accounts without lines appear with 0 and totals for ids
        // outside the chart are dropped.
        result.try_emplace(a.id, naturalSign(a.type, found == totals.end() ? Decimal() : found->second));
    }
    return result;
}

Money Ledger::nativeBalance(const Account& account, const CurrencyCode& currency, LocalDate asOf) const {
    // The account's posted lines in the currency over every date, less those of the entries dated
    // after `asOf`: through today that is none or a few, and the account's lines are not walked.
    const std::shared_ptr<const AccountTotals> table = AccountTotals::of(entries_, scale_);
    const AccountTotals::Totals& totals = table->totals(account.id);
    const auto in = totals.byCurrency.find(currency);
    Decimal total = in == totals.byCurrency.end() ? Decimal() : in->second.native;
    // The date test skips the by-date look-up when nothing posted is later than `asOf`. Otherwise
    // later lines are taken back out: a total of 500 with a debit of 120 dated the next day gives
    // 380.
    if (in != totals.byCurrency.end() && totals.latestPosted && *totals.latestPosted > asOf) {
        for (const JournalEntry* entry : EntriesByDate::of(entries_)->since(asOf.addingDays(1))) {
            if (entry->status != EntryStatus::posted) continue;
            for (const JournalLine& l : entry->lines)
                if (l.accountID == account.id && l.currency == currency) total -= l.debit - l.credit;
        }
    }
    return Money(naturalSign(account.type, total), currency);
}

LocalDate Ledger::fiscalYearStart(LocalDate containing) const {
    // With a start month of 4, 10 February 2024 belongs to the year begun on 1 April 2023, and 1
    // April 2024 starts its own year.
    const std::int64_t year = std::int64_t{containing.year()} - (containing.month() < fiscalYearStartMonth_ ? 1 : 0);
    return LocalDate(year, fiscalYearStartMonth_, 1);
}

Decimal Ledger::yearBalance(const Account& account, LocalDate asOf) const {
    if (!restartsEachYear(account)) return balance(account, asOf);
    return naturalSign(account.type, netDebit(account.id, fiscalYearStart(asOf), asOf));
}

std::unordered_map<Uuid, Decimal> Ledger::yearBalances(LocalDate asOf) const {
    const LocalDate yearStart = fiscalYearStart(asOf);
    const AccountIndex& index = accountIndex();
    std::unordered_map<Uuid, Decimal> result;
    result.reserve(accounts_.size());
    // Sums by position in the chart; an id the chart holds twice sums at its first place.
    std::vector<Decimal> sums(accounts_.size());
    const PostedAmounts& posted = postedAmounts();
    const std::vector<PostedAmounts::Sum> all = posted.sums(std::nullopt, asOf);
    const std::vector<PostedAmounts::Sum> sinceYearStart = posted.sums(yearStart, asOf);
    for (std::size_t i = 0; i < posted.accounts().size(); ++i) {
        const auto found = index.byID.find(posted.accounts()[i]);
        if (found == index.byID.end()) continue;
        const std::size_t place = found->second;
        // Both vectors follow the order of `posted.accounts()`, so one `i` serves either range:
        // income and expense accounts take the sum since the year start, the others the sum over
        // all time.
        sums[place] = (restartsEachYear(accounts_[place]) ? sinceYearStart : all)[i].amount;
    }
    for (std::size_t i = 0; i < accounts_.size(); ++i) {
        const Account& a = accounts_[i];
        if (index.byID.find(a.id)->second == i) result.try_emplace(a.id, std::move(sums[i]));
    }
    for (const Account& a : accounts_) {
        Decimal& value = result[a.id];
        value = naturalSign(a.type, value);
    }
    return result;
}

Decimal Ledger::cash(LocalDate asOf) const {
    // A set, so an id that the chart holds twice is counted once.
    std::unordered_set<Uuid> cashAccounts;
    for (const Account& a : accounts_) {
        if (a.isBank && a.type == AccountType::asset) cashAccounts.insert(a.id);
    }
    Decimal total;
    if (cashAccounts.empty()) return total;
    const PostedAmounts& posted = postedAmounts();
    const std::vector<PostedAmounts::Sum> sums = posted.sums(std::nullopt, asOf);
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // Net debits are added without a sign change, because only asset accounts were collected
        // and their natural side is debit.
        if (cashAccounts.contains(posted.accounts()[i])) total += sums[i].amount;
    }
    return total;
}

Decimal Ledger::owed(const TaxCode& code, LocalDate asOf) const {
    if (!code.payableAccountID) return Decimal();
    const Account* payable = account(*code.payableAccountID);
    if (payable == nullptr) return Decimal();
    // From the sums kept per state of the journal, so each deadline a list shows costs the
    // accounts and the rows dated after `asOf`, not a walk of every posted line.
    const PostedAmounts& posted = postedAmounts();
    const std::vector<Uuid>& ids = posted.accounts();
    const auto at = std::find(ids.begin(), ids.end(), payable->id);
    // The account exists but has no posted lines, so it has no position in the sums to read.
    if (at == ids.end()) return naturalSign(payable->type, Decimal());
    std::vector<PostedAmounts::Sum> sums = posted.sums(std::nullopt, asOf);
    return naturalSign(payable->type, std::move(sums[static_cast<std::size_t>(at - ids.begin())].amount));
}

TaxSummary Ledger::taxSummary(const TaxCode& code, LocalDate from, LocalDate to) const {
    TaxSummary summary{code, from, to, Decimal(), Decimal(), Decimal()};
    const AccountIndex& index = accountIndex();
    Decimal incomeNet;
    // The two tests are independent. The base takes lines carrying this tax code on income
    // accounts; the tax figures take every line on the payable account, whatever tax code the line
    // carries.
    walkPosted(from, to, [&](const JournalEntry&, const JournalLine& l) {
        if (l.taxCodeID == code.id) {
            const auto found = index.byID.find(l.accountID);
            if (found != index.byID.end() && accounts_[found->second].type == AccountType::income) {
                incomeNet += l.reportingAmount(scale_);
            }
        }
        if (code.payableAccountID && l.accountID == *code.payableAccountID) {
            const Decimal value = l.reportingAmount(scale_);
            // Amounts are debit positive, so a credit of 200 to the payable account adds 200 to
            // `collected` and a debit of 50 adds 50 to `paid`; the two are kept apart, not netted.
            if (value.signum() < 0) {
                summary.collected += value.magnitude();
            } else {
                summary.paid += value;
            }
        }
    });
    // Income is credited, so sales of 1000 sum to -1000 and the negation gives a base of 1000; a
    // debit to income, such as a refund, lowers it.
    summary.taxableBase = -incomeNet;
    return summary;
}

} // namespace kelvo
