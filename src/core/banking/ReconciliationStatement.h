#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "core/banking/ReconciliationStatus.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// The working figures of `reconciliation` as passed (not the stored record of its id, so a
/// caller can see the figures of an edit before saving it): the balance its period starts
/// from, and every line of its account in its currency of the posted entries after the
/// opening cutoff (1900-01-01 without one) up to the statement date that no finished
/// reconciliation of the account and currency ticked. Items go by entry date, then entry
/// number compared as text by code point, stably, each entry's lines in their own order;
/// amounts are debit less credit, negated for liability, equity and income accounts. Costs one
/// pass over the entries, a sort of the entries kept, and one hashed look-up per line.
[[nodiscard]] ReconciliationStatus reconciliationStatus(const Workspace& books, const Reconciliation& reconciliation);

/// The statement lines an agent noted without an entry (`unmatched`) that no ticked item of
/// `status` accounts for, in stored order: an item accounts for a note with exactly its amount
/// when their dates are under 5 days apart or the note's near match names the item's entry
/// number. Every note while nothing is ticked; none without notes.
[[nodiscard]] std::vector<StatementLineNote> notesLeft(const Reconciliation& reconciliation,
                                                       const ReconciliationStatus& status);

/// The ids of the lines ticked in the finished reconciliations of `accountID` in `currency`.
[[nodiscard]] std::unordered_set<Uuid> finishedClearedLines(const Workspace& books, const Uuid& accountID,
                                                            const CurrencyCode& currency);

/// The first day of the statement period: the day after the latest statement date of the
/// finished reconciliations of the account and currency dated before this one's, else the day
/// after the opening cutoff; none without either, or when that day is after the statement date.
[[nodiscard]] std::optional<LocalDate> statementStart(const Workspace& books, const Reconciliation& reconciliation);

/// `date` moved into the statement period: never after the statement date and, when the period
/// has a start, never before it.
[[nodiscard]] LocalDate clampToStatement(const Workspace& books, LocalDate date, const Reconciliation& reconciliation);

/// Whether a period from `from` to `to` crosses into another year, so its first day is shown
/// with its year.
[[nodiscard]] constexpr bool startNeedsYear(LocalDate from, LocalDate to) noexcept { return from.year() != to.year(); }

} // namespace kelvo
