#pragma once

#include <optional>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/AccountRole.h"
#include "core/dates/LocalDate.h"
#include "core/records/Account.h"

namespace kelvo {

struct Workspace;

/// What moving a control role from one account to another concerns, shown before the move:
/// both accounts' balances and, for the receivable and payable roles, the issued documents
/// still open on the old account. A plain value; nothing in the books changes.
struct RoleSwitchPreview {
    /// The role being moved.
    AccountRole role;
    /// The account that holds the role now.
    Account from;
    /// The account that is to take the role.
    Account to;
    /// `Ledger::yearBalance` of `from` on the date.
    Decimal fromBalance;
    /// `Ledger::yearBalance` of `to` on the date.
    Decimal toBalance;
    /// Open issued invoices (receivable) or bills (payable) whose control account is `from`.
    int openDocuments = 0;
    /// What those documents still owe, in the reporting currency.
    Decimal openAmount;
};

/// The preview of moving `role` from the account `from` to the account with id `to` on `asOf`;
/// none when no account has the id `to`. For receivable and payable, the issued invoices or
/// bills dated on or before `asOf` whose control account is `from` and whose amount due on
/// `asOf` is not 0 count, their amounts due converted at the document's rate and rounded to the
/// reporting currency's minor units (unconverted at a rate not above 0). A document without a
/// control account does not count. One ledger and one pass over the documents.
[[nodiscard]] std::optional<RoleSwitchPreview> roleSwitchPreview(const Workspace& books, AccountRole role,
                                                                 const Account& from, const Uuid& to, LocalDate asOf);

} // namespace kelvo
