/*
 * Answers the entry editor's look-ups from indexes that const methods fill into mutable members on
 * the first request. A set pointer means an index is built, so even empty books are walked only
 * once for it. No index is dropped or refreshed here: the object answers for one state of the
 * books. Pointers and references it returns lead into those books or into its own indexes, so they
 * need this object, or a share of the books where they point there, to stay alive.
 */
#include "app/views/entry/model/EntryBooks.h"

#include "core/banking/CategorySuggestion.h"
#include "core/books/EntryEditing.h"
#include "core/ledger/Ledger.h"
#include "core/records/Contact.h"

namespace kelvo {

EntryBooks::EntryBooks(SharedBooks books) : books_(std::move(books)) {}

// Defined here because the header only forward-declares UsualCategories, and a unique_ptr needs
// the complete type to delete it.
EntryBooks::~EntryBooks() = default;

const Account* EntryBooks::account(const std::optional<Uuid>& id) const {
    if (!id) return nullptr;
    if (!accounts_) {
        accounts_ = std::make_unique<std::unordered_map<Uuid, const Account*>>();
        accounts_->reserve(books_->accounts.size());
        // The first account of an id wins, as a walk in stored order finds it.
        for (const Account& account : books_->accounts) accounts_->try_emplace(account.id, &account);
    }
    const auto found = accounts_->find(*id);
    return found == accounts_->end() ? nullptr : found->second;
}

const std::unordered_set<Uuid>& EntryBooks::accountIDs() const {
    if (!accountIDs_) {
        accountIDs_ = std::make_unique<std::unordered_set<Uuid>>();
        accountIDs_->reserve(books_->accounts.size());
        for (const Account& account : books_->accounts) accountIDs_->insert(account.id);
    }
    return *accountIDs_;
}

const Contact* EntryBooks::contact(const std::optional<Uuid>& id) const {
    if (!id) return nullptr;
    if (!contacts_) {
        contacts_ = std::make_unique<std::unordered_map<Uuid, const Contact*>>();
        contacts_->reserve(books_->contacts.size());
        // As with accounts, try_emplace keeps the first contact when an id occurs twice.
        for (const Contact& contact : books_->contacts) contacts_->try_emplace(contact.id, &contact);
    }
    const auto found = contacts_->find(*id);
    return found == contacts_->end() ? nullptr : found->second;
}

std::optional<Uuid> EntryBooks::usualCategory(const std::optional<Uuid>& contact, bool incoming) const {
    if (!contact) return std::nullopt;
    if (!usual_) usual_ = std::make_unique<UsualCategories>(*books_);
    return usual_->of(contact, incoming);
}

const std::vector<OpenDocument>& EntryBooks::openDocuments(const std::optional<Uuid>& contact, bool incoming) const {
    // Static, because the method returns a reference and needs an empty list that outlives the
    // call.
    static const std::vector<OpenDocument> none;
    if (!contact) return none;
    // Each direction has its own index, and one pass over the documents fills it for every
    // contact, so asking for a second contact costs just a look-up.
    auto& index = open_[incoming ? 1 : 0];
    if (!index) {
        index = std::make_unique<std::unordered_map<Uuid, std::vector<OpenDocument>>>();
        const std::vector<TaxCode>& codes = taxCodes();
        const DocumentKind kind = incoming ? DocumentKind::invoice : DocumentKind::bill;
        for (const BusinessDocument& document : books_->documents) {
            if (!document.contactID || document.kind != kind || document.status != DocumentStatus::issued ||
                document.isCreditNote())
                continue;
            const Decimal settled = document.amountPaid() + document.amountCredited();
            // Two totals are at work: the whole total decides whether a document is listed, the
            // billed total how much is open. With a total of 100, 30 billed and 30 paid, 70
            // remains, so the document is listed, but with 0 open.
            if (!(document.total(codes) - settled > Decimal(0))) continue;
            (*index)[*document.contactID].push_back({&document, document.billedTotal(codes) - settled});
        }
    }
    const auto found = index->find(*contact);
    return found == index->end() ? none : found->second;
}

std::optional<LocalDate> EntryBooks::reconciledOn(const JournalEntry& entry) const {
    return kelvo::reconciledOn(*books_, entry);
}

Decimal EntryBooks::nativeBalance(const Account& account, const CurrencyCode& currency, LocalDate asOf) const {
    const auto key = std::make_tuple(account.id, currency, asOf);
    // The day is part of the key, so changing the date leads to a new walk, and going back to an
    // earlier date finds the kept balance.
    if (const auto found = balances_.find(key); found != balances_.end()) return found->second;
    const Decimal balance = ledgerOf(*books_).nativeBalance(account, currency, asOf).amount;
    balances_.emplace(key, balance);
    return balance;
}

const std::vector<TaxCode>& EntryBooks::taxCodes() const {
    // Copied once, so the returned reference stays valid for later calls.
    if (!taxCodes_) taxCodes_ = std::make_unique<std::vector<TaxCode>>(books_->taxCodes.begin(), books_->taxCodes.end());
    return *taxCodes_;
}

} // namespace kelvo
