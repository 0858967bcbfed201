/*
 * Suggests the category account for money exchanged with a contact, and finds the contact's open
 * invoices or bills that a payment may belong to. The constructor fills one map per direction from
 * entries and one from documents; `of` then answers by look-up alone, asking entries before
 * documents. `usualCategory` builds that whole index for a single question, while `openDocuments`
 * doesn't use it and walks the documents itself. The same `incoming` flag selects the map, the
 * account type and, through `kindFor`, the document kind.
 */
#include "core/banking/CategorySuggestion.h"

#include <algorithm>
#include <unordered_map>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

namespace {

DocumentKind kindFor(bool incoming) { return incoming ? DocumentKind::invoice : DocumentKind::bill; }

} // namespace

UsualCategories::UsualCategories(const Workspace& books) {
    std::unordered_map<Uuid, AccountType> types;
    types.reserve(books.accounts.size());
    // The first account stored under an id decides its type, since `try_emplace` leaves an
    // existing key alone.
    for (const Account& account : books.accounts) types.try_emplace(account.id, account.type);
    // Keeps the first stored of the newest date: a later record replaces only when newer.
    const auto offer = [](std::unordered_map<Uuid, Newest>& newest, const Uuid& contact, LocalDate date,
                          const std::optional<Uuid>& accountID) {
        const auto [known, added] = newest.try_emplace(contact, Newest{date, accountID});
        // Records of 3, 7 and 7 May offered in that order leave the first one of 7 May: an equal
        // date isn't newer.
        if (!added && date > known->second.date) known->second = Newest{date, accountID};
    };
    for (const JournalEntry& entry : books.entries) {
        if (!entry.contactID) continue;
        // An entry with both an expense and an income line is offered in both directions.
        for (const bool incoming : {false, true}) {
            const AccountType wanted = incoming ? AccountType::income : AccountType::expense;
            const auto line = std::find_if(entry.lines.begin(), entry.lines.end(), [&](const JournalLine& l) {
                const auto found = types.find(l.accountID);
                // A line whose account isn't in the chart matches neither direction, so the search
                // moves on to the entry's next line.
                return found != types.end() && found->second == wanted;
            });
            if (line != entry.lines.end()) offer(fromEntries_[incoming], *entry.contactID, entry.date, line->accountID);
        }
    }
    for (const BusinessDocument& document : books.documents) {
        if (!document.contactID) continue;
        for (const bool incoming : {false, true}) {
            if (document.kind != kindFor(incoming)) continue;
            // A document without lines is still offered, with no account. If it is the newest, it
            // displaces an older one and `of` finds nothing to suggest from documents.
            const std::optional<Uuid> first =
                document.lines.empty() ? std::nullopt : std::optional<Uuid>(document.lines.front().accountID);
            offer(fromDocuments_[incoming], *document.contactID, document.issueDate, first);
        }
    }
}

std::optional<Uuid> UsualCategories::of(const std::optional<Uuid>& contact, bool incoming) const {
    if (!contact) return std::nullopt;
    // An entry wins here even when a document of the contact is newer; dates are compared only
    // within one map.
    for (const auto* newest : {&fromEntries_[incoming], &fromDocuments_[incoming]}) {
        if (const auto found = newest->find(*contact); found != newest->end()) return found->second.accountID;
    }
    return std::nullopt;
}

std::optional<Uuid> usualCategory(const Workspace& books, const std::optional<Uuid>& contact, bool incoming) {
    if (!contact) return std::nullopt;
    return UsualCategories(books).of(contact, incoming);
}

std::vector<BusinessDocument> openDocuments(const Workspace& books, const std::optional<Uuid>& contact, bool incoming,
                                            const Decimal& amount, const CurrencyCode& currency) {
    if (!contact) return {};
    const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
    struct Candidate {
        const BusinessDocument* document;
        bool exact;
    };
    std::vector<Candidate> candidates;
    for (const BusinessDocument& document : books.documents) {
        if (document.contactID != contact || document.kind != kindFor(incoming) ||
            document.status != DocumentStatus::issued || document.isCreditNote()) {
            continue;
        }
        const Decimal settled = document.amountPaid() + document.amountCredited();
        if (!(document.total(codes) - settled > Decimal(0))) continue;
        // With a billed total of 100 and 30 settled, an `amount` of 70 in the document's currency
        // is exact, while 100 isn't.
        const bool exact = document.currency == currency && document.billedTotal(codes) - settled == amount;
        candidates.push_back({&document, exact});
    }
    std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) {
        if (a.exact != b.exact) return a.exact;
        return a.document->dueDate < b.document->dueDate;
    });
    std::vector<BusinessDocument> result;
    result.reserve(candidates.size());
    for (const Candidate& candidate : candidates) result.push_back(*candidate.document);
    return result;
}

} // namespace kelvo
