#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/EditError.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"
#include "core/records/RecurringItem.h"
#include "core/records/TaxCode.h"

namespace kelvo {

struct Workspace;

/// Saves `account` in place of the stored one with its id, else appends it, and orders the
/// chart by code as text (stably). Saving a bank account marks the bank-accounts setup step
/// done. Throws, changing nothing: `EditError::duplicateAccountCode` when another account has
/// the code (empty codes included), then `accountRequired` when the stored account holds a
/// role the new version may not hold.
void save(Workspace& books, Account account);

/// What refuses saving `code`: `EditError::duplicateTaxCode` when another code has its code,
/// letter case and surrounding blanks aside, then `taxRateOutOfRange` when its rate is below 0
/// or above 1 (100 %). A stored code keeps what it already has: its code text and its rate
/// are checked only when they differ from the stored ones, so books that hold such codes
/// still open and their codes can be edited otherwise. None when the save may go ahead.
[[nodiscard]] std::optional<EditError> taxCodeRefusal(const Workspace& books, const TaxCode& code);

/// Saves `code` in place of the stored one with its id, else appends it, and marks the
/// tax-codes setup step done. Throws `taxCodeRefusal`'s error, changing nothing.
void save(Workspace& books, TaxCode code);

/// Saves `contact` (negative payment terms stored as 0) in place of the stored one with its id,
/// else appends it, and orders the contacts by name in the user's locale, ignoring letter case
/// (stably).
void save(Workspace& books, Contact contact);

/// Saves `item` as given in place of the stored one with its id, else appends it.
void save(Workspace& books, RecurringItem item);

/// Removes the draft entry with id `entryID`; an unknown id does nothing. Throws
/// `EditError::notADraft` for a posted or void entry, changing nothing.
void deleteDraft(Workspace& books, const Uuid& entryID);

/// Removes the account with id `accountID`; an unknown id does nothing. Throws, changing
/// nothing: `accountRequired` when it holds a role, then `accountInUse` when an entry of any
/// status or a recurring item uses it.
void deleteAccount(Workspace& books, const Uuid& accountID);

/// Removes every recurring item with id `itemID`; what it made keeps its link.
void deleteRecurring(Workspace& books, const Uuid& itemID);

/// The next number of the entries series for `date`'s year, counting every stored entry's
/// number in the series' own letter case and passing over one another entry carries in other
/// letters. Numbers are not reserved. O(1) amortised over a run of numbering and recording (see
/// `JournalIndex`). Throws `NumberingError` when the series has no larger number.
[[nodiscard]] std::string nextEntryNumber(const Workspace& books, LocalDate date);

/// The highest entry number used with the prefix of `date`'s year; none when no number has it.
[[nodiscard]] std::optional<std::string> lastEntryNumber(const Workspace& books, LocalDate date);

/// The reporting currency, then the accounts' currencies, then the exchange rates'
/// currencies, each once at its first place.
[[nodiscard]] std::vector<CurrencyCode> currenciesInUse(const Workspace& books);

/// The amounts `item` made most recently, newest first, at most `count`: the debit of its
/// posted entries on its debit account, or, for an item that makes documents, the total of
/// its issued documents.
[[nodiscard]] std::vector<Decimal> recentAmounts(const Workspace& books, const RecurringItem& item, int count);

} // namespace kelvo
