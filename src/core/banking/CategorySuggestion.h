#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

struct Workspace;

// Suggestions for money in (`incoming`: income accounts, invoices) or money out (expense
// accounts, bills) written for a contact. Read-only questions to the books; nothing is written.

/// The category account used last with each contact, found in one pass over the entries and
/// documents so that a statement import asking for every line pays O(1) per question. Holds
/// ids only, no reference to the books; it describes the books it was made from and goes stale
/// when their chart, entries or documents change.
class UsualCategories {
public:
    /// Indexes `books`: O(accounts + lines of entries with a contact + documents).
    explicit UsualCategories(const Workspace& books);

    /// The category account used last with `contact` in the direction: the first line on an
    /// income (incoming) or expense account of the contact's newest entry that has one (any
    /// status; of entries of one date the first stored); failing that, the first line's account
    /// of the contact's newest invoice (incoming) or bill (the first stored of one issue date),
    /// whatever its status or type. None without a contact or a match.
    [[nodiscard]] std::optional<Uuid> of(const std::optional<Uuid>& contact, bool incoming) const;

private:
    // The newest date seen for a contact and direction, and what it suggests.
    struct Newest {
        LocalDate date;
        std::optional<Uuid> accountID;
    };
    // Index 0: money out (expense accounts, bills); 1: money in (income accounts, invoices).
    std::unordered_map<Uuid, Newest> fromEntries_[2];
    std::unordered_map<Uuid, Newest> fromDocuments_[2];
};

/// `UsualCategories(books).of(contact, incoming)`, for a single question. Build a
/// `UsualCategories` when asking for many contacts.
[[nodiscard]] std::optional<Uuid> usualCategory(const Workspace& books, const std::optional<Uuid>& contact,
                                                bool incoming);

/// The contact's issued invoices (incoming) or bills that are no credit notes and have an open
/// balance (total less payments and credits) above 0, in stored order, then ordered stably: the
/// documents in `currency` whose billed balance equals `amount` exactly first, each group by
/// earlier due date. The amount and currency never remove a document. Empty without a contact.
[[nodiscard]] std::vector<BusinessDocument> openDocuments(const Workspace& books, const std::optional<Uuid>& contact,
                                                          bool incoming, const Decimal& amount,
                                                          const CurrencyCode& currency);

} // namespace kelvo
