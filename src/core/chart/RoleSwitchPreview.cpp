/*
 * Works out what would be affected if a control role moved to another account, without changing
 * the books. It finds the target by id, reads both balances from one ledger, then for receivable
 * and payable roles totals the documents still open on the old account.
 */
#include "core/chart/RoleSwitchPreview.h"

#include <vector>

#include "core/books/WorkspaceBooksView.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/ControlAccountLookup.h"
#include "core/ledger/Ledger.h"

namespace kelvo {

std::optional<RoleSwitchPreview> roleSwitchPreview(const Workspace& books, AccountRole role, const Account& from,
                                                   const Uuid& to, LocalDate asOf) {
    const Account* target = nullptr;
    for (const Account& account : books.accounts) {
        if (account.id == to) {
            target = &account;
            break;
        }
    }
    if (target == nullptr) return std::nullopt;
    const Ledger ledger = ledgerOf(books);
    // The count and amount start at zero, and other roles return them that way.
    RoleSwitchPreview preview{
        role, from, *target, ledger.yearBalance(from, asOf), ledger.yearBalance(*target, asOf), 0, Decimal()};
    if (role != AccountRole::receivable && role != AccountRole::payable) return preview;

    const DocumentKind kind = role == AccountRole::receivable ? DocumentKind::invoice : DocumentKind::bill;
    const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
    const ControlAccountLookup lookup(booksView(books));
    const int scale = books.reporting.minorUnits();
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != kind || document.status != DocumentStatus::issued || document.issueDate > asOf) continue;
        const Account* control = lookup.controlAccount(document);
        // Accounts are matched by id, so other differences between `from` and the books' own copy
        // don't matter.
        if (control == nullptr || control->id != from.id) continue;
        const Decimal due = document.balanceDue(codes, asOf);
        if (due.isZero()) continue;
        ++preview.openDocuments;
        if (document.currency == books.reporting || !(document.rate > Decimal(0))) {
            preview.openAmount += due;
        } else {
            // Rounded per document before adding: 50.00 due at rate 1.25 adds 40.00.
            preview.openAmount += (due / document.rate).rounded(scale, RoundingMode::plain);
        }
    }
    return preview;
}

} // namespace kelvo
