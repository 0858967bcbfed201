#pragma once

#include <optional>
#include <vector>

#include "core/banking/ReconciliationError.h"
#include "core/banking/ReconciliationStatus.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/BooksStart.h"
#include "core/books/SimpleTransaction.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Journal.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// Among the finished reconciliations of `accountID` in `currency`, the one with the latest
/// statement date (the first in the list among equal dates); nullopt when there is none.
[[nodiscard]] std::optional<Reconciliation> lastFinishedReconciliation(const Workspace& books, const Uuid& accountID,
                                                                       const CurrencyCode& currency);

/// The first reconciliation of `accountID` in `currency` that is in progress; nullopt when none.
[[nodiscard]] std::optional<Reconciliation> openReconciliation(const Workspace& books, const Uuid& accountID,
                                                               const CurrencyCode& currency);

/// The balance a new reconciliation of `accountID` in `currency` starts from: the statement
/// balance of the last finished one; else, with an opening cutoff and a stored account, the
/// account's balance in that currency's own amounts through the cutoff; else 0.
[[nodiscard]] Decimal reconciliationStart(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency);

/// Groups of unticked items of `status` whose amounts explain its difference exactly: every
/// single item equal to it; only when there is none and at most 80 items are unticked, every
/// pair adding up to it (by first, then second position). At most 3 groups; none when the
/// difference is zero. Only reads.
[[nodiscard]] std::vector<std::vector<ReconciliationStatus::Item>>
reconciliationMatches(const ReconciliationStatus& status);

/// Stores `reconciliation` exactly as passed: in place of the first stored one with its id,
/// else at the end. Applies no finish rule. Throws `ReconciliationError` `alreadyFinished`,
/// changing nothing, when the stored one with that id is finished (even when identical).
void saveReconciliation(Workspace& books, Reconciliation reconciliation);

/// Finishes the first reconciliation with id `reconciliationID` on `day` when its figures allow
/// (`ReconciliationStatus::finishBlock`); of the agent's statement lines without an entry it
/// keeps those no ticked entry accounts for (`notesLeft`), and changes nothing else of it. An
/// unknown id does nothing. Throws `ReconciliationError`, changing nothing: `alreadyFinished`; `notBalanced`
/// with the difference; `nothingTicked`.
void finishReconciliation(Workspace& books, const Uuid& reconciliationID, LocalDate day, bool confirmedNoTransactions);

/// Books a transaction that is on the statement but missing from the books, and ticks it: the
/// form is taken on the reconciliation's account and currency, its date clamped into the
/// statement period, and recorded as a posted manual entry numbered for that date, keeping the
/// memo as typed. Returns the entry. Throws, changing nothing: `ReconciliationError`
/// `nothingToUndo` for an unknown id and `alreadyFinished`; `SimpleTransaction::BuildError`;
/// the errors of recording an entry.
JournalEntry addMissingTransaction(Workspace& books, SimpleTransaction transaction, const Uuid& reconciliationID);

/// Takes the last finished reconciliation of `accountID` in `currency` back to in progress,
/// keeping its date, balance and ticks. Throws `ReconciliationError` `alreadyOpen` while one of
/// the account and currency is in progress, `nothingToUndo` when none is finished; the books
/// are then unchanged.
void reopenLastReconciliation(Workspace& books, const Uuid& accountID, const CurrencyCode& currency);

/// Removes every reconciliation in progress with id `reconciliationID`; a finished one or an
/// unknown id leaves the books as they are.
void discardReconciliation(Workspace& books, const Uuid& reconciliationID);

/// Ticks, in the first reconciliation in progress with id `reconciliationID`, every line of
/// `entry` on its account in its currency. Nothing happens when there is no such
/// reconciliation or the entry is dated after its statement date.
void tickEntry(Workspace& books, const JournalEntry& entry, const Uuid& reconciliationID);

} // namespace kelvo
