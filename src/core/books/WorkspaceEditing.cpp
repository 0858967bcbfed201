#include "core/books/WorkspaceEditing.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/base/IdIndex.h"
#include "core/base/UnicodeText.h"
#include "core/books/AccountRole.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo {

namespace {

// The position of the first record with `id`; none when no record has it.
template <typename T>
std::optional<std::size_t> positionOf(const RecordList<T>& list, const Uuid& id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id == id) return static_cast<std::size_t>(it - list.begin());
    }
    return std::nullopt;
}

// Replaces the first record with `record`'s id, else appends it; returns its position.
template <typename T>
std::size_t upsert(RecordList<T>& list, T record) {
    if (const std::optional<std::size_t> at = positionOf(list, record.id)) {
        list.replace(*at, std::move(record));
        return *at;
    }
    list.append(std::move(record));
    return list.size() - 1;
}

template <typename T>
const T* firstWithID(const RecordList<T>& list, const Uuid& id) {
    for (const T& record : list) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

// Orders contact names in the user's locale, letter case ignored; in code point order when the
// locale has no collation data. The collator is made once per thread and locale, since making
// one costs far more than the comparisons of a save; it holds no books data.
class NameOrder {
public:
    NameOrder() {
        // The C locale maps to "en_US_POSIX", whose collation orders like ASCII (capitals
        // first); a desktop without a language set sorts names by the root order instead.
        icu::Locale locale = icu::Locale::getDefault();
        if (std::string_view(locale.getVariant()) == "POSIX") locale = icu::Locale::getRoot();
        thread_local std::unique_ptr<icu::Collator> made;
        thread_local std::string madeFor;
        if (!made || madeFor != locale.getName()) {
            UErrorCode status = U_ZERO_ERROR;
            made.reset(icu::Collator::createInstance(locale, status));
            if (U_FAILURE(status)) made.reset();
            if (made) made->setStrength(icu::Collator::SECONDARY); // accents count, letter case does not
            madeFor = locale.getName();
        }
        collator_ = made.get();
        key_ = collator_ != nullptr ? madeFor : std::string();
    }

    /// What tells this order from another: the locale collated by, empty for code point order.
    [[nodiscard]] const std::string& key() const noexcept { return key_; }

    [[nodiscard]] bool operator()(const Contact& a, const Contact& b) const {
        if (collator_ == nullptr) return a.name < b.name;
        UErrorCode status = U_ZERO_ERROR;
        return collator_->compareUTF8(a.name, b.name, status) == UCOL_LESS;
    }

private:
    const icu::Collator* collator_ = nullptr;
    std::string key_;
};

// That one state of the contacts is in the order of `key` (a `NameOrder`'s): attached to a state
// found or left in order, so the next save on it, or on a copy of the books holding it, places
// the saved contact without comparing every name. Lives and dies with that state.
struct ContactsInOrder {
    std::string key;
};

// The ids of one state of the contacts, so that a save tells a new contact from a stored one
// without a walk of them all: built once, then carried to the state each save leaves. Its
// positions are not the list's (a saved contact moves to its place by name), so it is attached
// as a type of its own, never as the list's `IdIndex`, and only its counts are read.
struct ContactIDs {
    std::shared_ptr<const IdIndex> ids;
};

std::shared_ptr<ContactIDs> contactIDs(const RecordList<Contact>& contacts) {
    return contacts.attachment<ContactIDs>([](const RecordList<Contact>& list) {
        std::vector<Uuid> ids;
        ids.reserve(list.size());
        for (const Contact& contact : list) ids.push_back(contact.id);
        return std::make_shared<ContactIDs>(ContactIDs{IdIndex::build(ids)});
    });
}

// Whether `contacts` is known or found to be in `order`; a state found in order is marked so.
bool inOrder(const RecordList<Contact>& contacts, const NameOrder& order) {
    if (const auto known = contacts.attachment<ContactsInOrder>(); known && known->key == order.key()) return true;
    if (!std::is_sorted(contacts.begin(), contacts.end(), order)) return false;
    contacts.attach(std::make_shared<ContactsInOrder>(ContactsInOrder{order.key()}));
    return true;
}

// The number `settings.next`/`last` read as the highest used: `prefix` and `high` (none for 0).
std::vector<std::string> highestUsed(const std::string& prefix, std::int64_t high) {
    if (high == 0) return {};
    return {prefix + std::to_string(high)};
}

} // namespace

void save(Workspace& books, Account account) {
    for (const Account& stored : books.accounts) {
        if (stored.code == account.code && stored.id != account.id) throw EditError::duplicateAccountCode(account.code);
    }
    if (const Account* stored = firstWithID(books.accounts, account.id)) {
        if (const auto held = accountRole(books, stored->id); held && !allows(*held, account)) {
            throw EditError::accountRequired(stored->name, *held);
        }
    }
    const bool bank = account.isBank;
    upsert(books.accounts, std::move(account));
    std::vector<RecordList<Account>::Element> sorted = books.accounts.elements();
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->code < b->code; });
    books.accounts = RecordList<Account>::fromElements(std::move(sorted));
    if (bank) markDone(books, SetupStep::bankAccounts);
}

std::optional<EditError> taxCodeRefusal(const Workspace& books, const TaxCode& code) {
    const TaxCode* stored = firstWithID(books.taxCodes, code.id);
    const std::string_view text = UnicodeText::trimmingBlanks(code.code);
    if (!stored || !UnicodeText::equalIgnoringCase(UnicodeText::trimmingBlanks(stored->code), text)) {
        for (const TaxCode& other : books.taxCodes) {
            if (other.id != code.id && UnicodeText::equalIgnoringCase(UnicodeText::trimmingBlanks(other.code), text))
                return EditError::duplicateTaxCode(std::string(text));
        }
    }
    const bool rateInRange = code.rate.signum() >= 0 && !(code.rate > Decimal(1));
    if (!rateInRange && (!stored || stored->rate != code.rate)) return EditError::taxRateOutOfRange(code.code);
    return std::nullopt;
}

void save(Workspace& books, TaxCode code) {
    if (std::optional<EditError> refusal = taxCodeRefusal(books, code)) throw std::move(*refusal);
    markDone(books, SetupStep::taxCodes);
    upsert(books.taxCodes, std::move(code));
}

void save(Workspace& books, Contact contact) {
    if (contact.paymentTermsDays && *contact.paymentTermsDays < 0) contact.paymentTermsDays = 0;
    const NameOrder order;
    // A list in order stays so without the saved contact, which only moves to its place among
    // the others: O(log n) comparisons once the state is known to be in order (each save
    // leaves its state marked), O(n) the first time, and the list's storage is moved only
    // around the two places. A list out of order (merged, hand-edited or undone books) is
    // sorted whole, once.
    const bool wasInOrder = inOrder(books.contacts, order);
    // Told new or stored by the ids carried from state to state, not by a walk of them all.
    const std::shared_ptr<const IdIndex> ids = contactIDs(books.contacts)->ids;
    const bool stored = ids->count(contact.id) > 0;
    const Uuid id = contact.id;
    RecordList<Contact>& list = books.contacts;
    // The first of the others in [from, to) for which `after` holds (false, then true).
    const auto firstFrom = [](std::size_t from, std::size_t to, const auto& after) {
        while (from < to) {
            const std::size_t middle = from + (to - from) / 2;
            if (after(middle)) {
                to = middle;
            } else {
                from = middle + 1;
            }
        }
        return from;
    };
    if (!stored && wasInOrder) {
        // A new contact goes straight to its place: after the names equal to its own.
        const std::size_t place = firstFrom(0, list.size(), [&](std::size_t i) { return order(contact, list[i]); });
        list.insert(place, std::move(contact));
    } else {
        const std::size_t at = stored ? upsert(list, std::move(contact)) : (list.append(std::move(contact)), list.size() - 1);
        // The others in their order, the saved contact left out.
        const std::size_t count = list.size() - 1;
        const auto other = [&](std::size_t i) -> const Contact& { return list[i < at ? i : i + 1]; };
        const Contact& saved = list[at];
        bool othersInOrder = wasInOrder;
        if (!othersInOrder) {
            othersInOrder = true;
            for (std::size_t i = 1; i < count && othersInOrder; ++i) othersInOrder = !order(other(i), other(i - 1));
        }
        if (othersInOrder) {
            const std::size_t lower = firstFrom(0, count, [&](std::size_t i) { return !order(other(i), saved); });
            const std::size_t upper = firstFrom(lower, count, [&](std::size_t i) { return order(saved, other(i)); });
            // Among equal names the saved contact keeps its place, as a stable sort leaves it.
            const std::size_t place = std::min(std::max(at, lower), upper);
            if (place != at) {
                Contact moved = saved;
                list.erase(at);
                list.insert(place, std::move(moved));
            }
        } else {
            std::vector<RecordList<Contact>::Element> sorted = list.elements();
            std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& x, const auto& y) { return order(*x, *y); });
            list = RecordList<Contact>::fromElements(std::move(sorted));
        }
    }
    list.attach(std::make_shared<ContactsInOrder>(ContactsInOrder{order.key()}));
    list.attach(std::make_shared<ContactIDs>(ContactIDs{stored ? ids : ids->appending(id)}));
}

void save(Workspace& books, RecurringItem item) { upsert(books.recurring, std::move(item)); }

void deleteDraft(Workspace& books, const Uuid& entryID) {
    const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, entryID);
    if (!at) return;
    const JournalEntry& entry = books.entries[*at];
    if (entry.status != EntryStatus::draft) throw EditError::notADraft(entry.number);
    books.entries.eraseIf([&](const JournalEntry& e) { return e.id == entryID; });
}

void deleteAccount(Workspace& books, const Uuid& accountID) {
    const Account* account = firstWithID(books.accounts, accountID);
    if (account == nullptr) return;
    if (const auto held = accountRole(books, account->id)) throw EditError::accountRequired(account->name, *held);
    const bool onEntry = std::any_of(books.entries.begin(), books.entries.end(), [&](const JournalEntry& entry) {
        return std::any_of(entry.lines.begin(), entry.lines.end(),
                           [&](const JournalLine& line) { return line.accountID == accountID; });
    });
    const bool onItem = std::any_of(books.recurring.begin(), books.recurring.end(), [&](const RecurringItem& item) {
        return item.debitAccountID == accountID || item.creditAccountID == accountID;
    });
    if (onEntry || onItem) throw EditError::accountInUse(account->name);
    books.accounts.eraseIf([&](const Account& a) { return a.id == accountID; });
}

void deleteRecurring(Workspace& books, const Uuid& itemID) {
    books.recurring.eraseIf([&](const RecurringItem& item) { return item.id == itemID; });
}

std::string nextEntryNumber(const Workspace& books, LocalDate date) {
    const NumberingSettings& numbering = books.numbering;
    const std::string prefix = numbering.prefix(numbering.entries, date.year());
    const std::vector<std::string> used = highestUsed(prefix, JournalIndex::highestNumber(books.entries, prefix));
    std::string number = numbering.next(numbering.entries, date.year(), used);
    // A number another entry carries in other letters ("je-0012") is passed over: entries are
    // found by their number ignoring case.
    while (JournalIndex::firstNumbered(books.entries, number))
        number = numbering.next(numbering.entries, date.year(), std::span<const std::string>(&number, 1));
    return number;
}

std::optional<std::string> lastEntryNumber(const Workspace& books, LocalDate date) {
    const NumberingSettings& numbering = books.numbering;
    const std::string prefix = numbering.prefix(numbering.entries, date.year());
    const std::vector<std::string> used = highestUsed(prefix, JournalIndex::highestNumber(books.entries, prefix));
    return numbering.last(numbering.entries, date.year(), used);
}

std::vector<CurrencyCode> currenciesInUse(const Workspace& books) {
    std::vector<CurrencyCode> codes;
    const auto add = [&](const CurrencyCode& code) {
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    };
    add(books.reporting);
    for (const Account& account : books.accounts) {
        for (const CurrencyCode& code : account.currencies) add(code);
    }
    for (const ExchangeRate& rate : books.rates.rates()) add(rate.currency);
    return codes;
}

std::vector<Decimal> recentAmounts(const Workspace& books, const RecurringItem& item, int count) {
    std::vector<Decimal> amounts;
    if (count <= 0) return amounts;
    const auto limit = static_cast<std::size_t>(count);
    if (!item.invoice) {
        std::vector<const JournalEntry*> made;
        for (const JournalEntry& entry : books.entries) {
            if (entry.status == EntryStatus::posted && entry.source.kind() == EntrySource::Kind::recurring &&
                entry.source.itemID() == item.id) {
                made.push_back(&entry);
            }
        }
        std::stable_sort(made.begin(), made.end(), [](const auto* a, const auto* b) { return a->date > b->date; });
        if (made.size() > limit) made.resize(limit);
        for (const JournalEntry* entry : made) {
            const auto line = std::find_if(entry->lines.begin(), entry->lines.end(),
                                           [&](const JournalLine& l) { return l.accountID == item.debitAccountID; });
            if (line != entry->lines.end()) amounts.push_back(line->debit);
        }
        return amounts;
    }
    std::vector<const BusinessDocument*> made;
    for (const BusinessDocument& document : books.documents) {
        if (document.repeatID == item.id && document.status == DocumentStatus::issued) made.push_back(&document);
    }
    std::stable_sort(made.begin(), made.end(),
                     [](const auto* a, const auto* b) { return a->issueDate > b->issueDate; });
    if (made.size() > limit) made.resize(limit);
    const std::vector<TaxCode> codes = books.taxCodes.toVector();
    for (const BusinessDocument* document : made) amounts.push_back(document->subtotal() + document->tax(codes));
    return amounts;
}

} // namespace kelvo
