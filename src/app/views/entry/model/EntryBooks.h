#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/SharedBooks.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"

namespace kelvo {

class UsualCategories;

/// An open invoice or bill of a contact that a payment could settle, with what is still open
/// of it as far as it is billed.
struct OpenDocument {
    /// The document; lives as long as the `EntryBooks` that found it.
    const BusinessDocument* document = nullptr;
    /// What is billed and not yet paid or credited, in the document's currency.
    Decimal open;
};

/// The books as the entry editor reads them, with the look-ups it asks for on every keystroke
/// answered from indexes built once for this state of the books: the accounts and contacts by
/// id, the ids that may be posted to, the category each contact usually gets, each contact's
/// open invoices and bills, and the native balance
/// of a money account on a day (each asked balance walked once and kept).
///
/// Holds the books it answers for, which what it hands out points into. Made anew when the
/// books change; every index is built on first use. Main thread only: the lazy parts are not
/// guarded.
class EntryBooks {
public:
    explicit EntryBooks(SharedBooks books);
    ~EntryBooks();
    EntryBooks(const EntryBooks&) = delete;
    EntryBooks& operator=(const EntryBooks&) = delete;

    /// The books this index answers for.
    [[nodiscard]] const Workspace& books() const noexcept { return *books_; }
    /// The same, for what keeps pointers into them past this index.
    [[nodiscard]] const SharedBooks& shared() const noexcept { return books_; }
    /// The books' reporting currency.
    [[nodiscard]] const CurrencyCode& reporting() const noexcept { return books_->reporting; }

    /// The first account with this id, whatever its type or flags; none for no id or an unknown one.
    [[nodiscard]] const Account* account(const std::optional<Uuid>& id) const;
    /// The ids of every account of the books, archived ones included.
    [[nodiscard]] const std::unordered_set<Uuid>& accountIDs() const;
    /// The contact with this id; none for no id or an unknown one.
    [[nodiscard]] const Contact* contact(const std::optional<Uuid>& id) const;
    /// The category account used last with the contact in that direction (money in:
    /// `incoming`); none without a contact.
    [[nodiscard]] std::optional<Uuid> usualCategory(const std::optional<Uuid>& contact, bool incoming) const;
    /// The contact's issued invoices (`incoming`) or bills that are no credit notes and whose
    /// whole total less payments and credits is above zero, in stored order.
    [[nodiscard]] const std::vector<OpenDocument>& openDocuments(const std::optional<Uuid>& contact,
                                                                 bool incoming) const;
    /// The latest statement date of the finished reconciliations that ticked a line of the
    /// entry; none when none did. O(reconciliations × lines of the entry).
    [[nodiscard]] std::optional<LocalDate> reconciledOn(const JournalEntry& entry) const;
    /// The balance of the account in `currency`'s own amounts through `asOf`, with the natural
    /// sign of its type (see `Ledger::nativeBalance`); each account, currency and day is walked once.
    [[nodiscard]] Decimal nativeBalance(const Account& account, const CurrencyCode& currency, LocalDate asOf) const;
    /// The tax codes of the books, in stored order, as one contiguous list.
    [[nodiscard]] const std::vector<TaxCode>& taxCodes() const;

private:
    SharedBooks books_;
    mutable std::unique_ptr<std::unordered_map<Uuid, const Account*>> accounts_;
    mutable std::unique_ptr<std::unordered_set<Uuid>> accountIDs_;
    mutable std::unique_ptr<std::unordered_map<Uuid, const Contact*>> contacts_;
    mutable std::unique_ptr<UsualCategories> usual_;
    // Open documents by contact: index 0 bills (money out), 1 invoices (money in).
    mutable std::unique_ptr<std::unordered_map<Uuid, std::vector<OpenDocument>>> open_[2];
    mutable std::map<std::tuple<Uuid, CurrencyCode, LocalDate>, Decimal> balances_;
    mutable std::unique_ptr<std::vector<TaxCode>> taxCodes_;
};

} // namespace kelvo
