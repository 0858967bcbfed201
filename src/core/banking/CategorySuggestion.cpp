#include "core/banking/CategorySuggestion.h"

#include <algorithm>
#include <unordered_map>

#include "core/books/Workspace.h"

namespace kelvo {

namespace {

DocumentKind kindFor(bool incoming) { return incoming ? DocumentKind::invoice : DocumentKind::bill; }

} // namespace

std::optional<Uuid> usualCategory(const Workspace& books, const std::optional<Uuid>& contact, bool incoming) {
    if (!contact) return std::nullopt;
    const AccountType wanted = incoming ? AccountType::income : AccountType::expense;
    std::vector<const JournalEntry*> entries;
    for (const JournalEntry& entry : books.entries) {
        if (entry.contactID == contact) entries.push_back(&entry);
    }
    if (!entries.empty()) {
        std::unordered_map<Uuid, AccountType> types;
        for (const Account& account : books.accounts) types.try_emplace(account.id, account.type);
        std::ranges::stable_sort(entries, [](const JournalEntry* a, const JournalEntry* b) { return a->date > b->date; });
        for (const JournalEntry* entry : entries) {
            for (const JournalLine& line : entry->lines) {
                const auto found = types.find(line.accountID);
                if (found != types.end() && found->second == wanted) return line.accountID;
            }
        }
    }
    const BusinessDocument* newest = nullptr;
    for (const BusinessDocument& document : books.documents) {
        if (document.contactID != contact || document.kind != kindFor(incoming)) continue;
        if (newest == nullptr || document.issueDate > newest->issueDate) newest = &document;
    }
    if (newest == nullptr || newest->lines.empty()) return std::nullopt;
    return newest->lines.front().accountID;
}

std::vector<BusinessDocument> openDocuments(const Workspace& books, const std::optional<Uuid>& contact,
                                            bool incoming, const Decimal& amount, const CurrencyCode& currency) {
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
