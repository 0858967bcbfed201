#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/books/BooksStart.h"
#include "core/records/Account.h"
#include "core/records/AgentProposal.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// Replaces the opening entry with one built from `part` and sets the profile's opening date.
/// The balances that do not add up to zero in the reporting currency are balanced on
/// `balancingAccount(part.balancingAccountCode)`. Throws `ProposalError` (no date, closed
/// period, entries on or before the date, unknown account, no rate), `EntryEditError::
/// reconciled` when a line of the earlier opening entry is ticked in a finished reconciliation,
/// and the errors of saving an account and recording the entry. May leave `books` part-changed
/// when it throws: callers work on a copy.
void setOpeningBalances(Workspace& books, const AgentProposal::OpeningBalances& part);

/// The account that takes the difference of the opening balances: the account with exactly
/// `code` when given, else the first unarchived equity account with code 3900 or a name about
/// opening balances, else a new equity account "Opening balance equity" (through the books'
/// localized name) on the first free code from 3900. Throws `ProposalError::unknownAccount` for
/// a code no account has and the errors of saving the new account.
[[nodiscard]] Account balancingAccount(Workspace& books, const std::optional<std::string>& code);

} // namespace kelvo
