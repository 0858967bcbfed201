#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/AccountRole.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/BooksView.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Journal.h"

namespace kelvo {

/// A receivable or payable control account (or all of them) compared, on one day, with the
/// amounts still owed on the open invoices or bills, together with the posted entries on those
/// accounts that belong to no document. A plain value: it copies what it shows.
struct ControlCheck {
    /// The first account checked: the account the check is shown for.
    Account account;
    /// Invoices (receivables) or bills (payables).
    DocumentKind kind = DocumentKind::invoice;
    /// The summed balance of the checked accounts on the day, in the reporting currency.
    Decimal ledger;
    /// The summed balance due of the open documents on the day, in the reporting currency.
    Decimal openDocuments;
    /// Posted entries on the checked accounts that belong to no document, in book order.
    std::vector<JournalEntry> unlinked;
    /// Every account the check covers; may be empty, then `account` alone is meant.
    std::vector<Account> accounts;

    /// `ledger` − `openDocuments`: zero when the books agree.
    [[nodiscard]] Decimal difference() const { return ledger - openDocuments; }
    /// Each account of `accounts` (or `account` alone when that is empty) as its code, " · "
    /// and name, joined with " + ".
    [[nodiscard]] std::string accountNames() const;

    /// All six fields equal.
    friend bool operator==(const ControlCheck&, const ControlCheck&) = default;
};

/// The parts of `books` the control-account lookups read. References into `books`: it must
/// not outlive them, nor be kept across an edit.
[[nodiscard]] BooksView controlView(const Workspace& books);

/// The accounts of the books, in book order, that `role` allows.
[[nodiscard]] std::vector<Account> candidates(const Workspace& books, AccountRole role);

/// Chooses the account `accountID` for `role`, creating the books' `controlAccounts` when
/// absent and leaving its other two fields as they were. An id that names no account changes
/// nothing. Throws `EditError::notEligible` (books unchanged) for `onlyBank`, which follows
/// from the chart and is never chosen, and for an account the role does not allow.
void setControlAccount(Workspace& books, AccountRole role, const Uuid& accountID);

/// Every control account in use for `kind`: the one the documents engine finds by its choice
/// or name (receivable asset for invoices, payable liability for bills) first, when there is
/// one; then the accounts that the kind's documents other than void ones post to, sorted by
/// code as text. Each account once; may be empty.
[[nodiscard]] std::vector<Account> controlAccounts(const Workspace& books, DocumentKind kind);

/// The check of one account on `asOf`: as a receivables account when it is a control account
/// of invoices, else as a payables account when it is one of bills; nullopt otherwise.
[[nodiscard]] std::optional<ControlCheck> controlCheck(const Workspace& books, const Account& account, LocalDate asOf);

/// The check of all control accounts of `kind` on `asOf`, shown for the first of them;
/// nullopt when the books have none.
[[nodiscard]] std::optional<ControlCheck> controlCheck(const Workspace& books, DocumentKind kind, LocalDate asOf);

} // namespace kelvo
