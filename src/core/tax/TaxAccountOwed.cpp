/*
 * Gives one balance per tax account in a first pass over the tax codes, then settles which code
 * stands for it. The second pass runs only when codes share an account, and it swaps code pointers
 * without touching balances or row order.
 */
#include "core/tax/TaxAccountOwed.h"

#include <algorithm>
#include <unordered_set>

#include "core/books/WorkspaceCore.h"
#include "core/ledger/Ledger.h"

namespace kelvo {

std::vector<TaxAccountOwed> taxAccountsOwed(const Workspace& books, const Ledger& ledger, LocalDate asOf) {
    std::vector<TaxAccountOwed> owed; // few: one per tax code at most
    bool shared = false;
    for (const TaxCode& code : books.taxCodes) {
        // A code with no payable account, or one the ledger doesn't know, gives no row.
        if (!code.payableAccountID) continue;
        const Account* account = ledger.account(*code.payableAccountID);
        if (!account) continue;
        const auto same = std::find_if(owed.begin(), owed.end(), [&](const TaxAccountOwed& row) {
            return row.code->payableAccountID == code.payableAccountID;
        });
        if (same != owed.end()) {
            shared = true;
            continue;
        }
        owed.push_back({&code, ledger.balance(*account, asOf)});
    }
    if (!shared) return owed;

    std::unordered_set<Uuid> codesWithLines;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status != EntryStatus::posted || entry.date > asOf) continue;
        for (const JournalLine& line : entry.lines)
            if (line.taxCodeID) codesWithLines.insert(*line.taxCodeID);
    }
    for (TaxAccountOwed& row : owed) {
        for (const TaxCode& code : books.taxCodes) {
            // If codes A and B share an account and only B has posted lines, the row starts with A
            // and ends with B; with lines on neither, A stays.
            if (code.payableAccountID != row.code->payableAccountID || !codesWithLines.contains(code.id)) continue;
            row.code = &code;
            break;
        }
    }
    return owed;
}

} // namespace kelvo
