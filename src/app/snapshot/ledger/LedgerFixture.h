#pragma once

#include <optional>
#include <string_view>

#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Journal.h"

namespace kelvo::Snapshot {

/// The books the general ledger shots are taken over: the demo books with two December 2026
/// entries more, a reclassification between two expense accounts and a three-line vendor
/// invoice. A refused entry is printed and left out.
[[nodiscard]] Workspace ledgerBooks();

/// The books the transactions shots are taken over: the demo books with four December 2026
/// entries (the last a draft of money in for a customer's open invoice) and two attachments on
/// the payout JE-0118; with `open`, without their closed period.
[[nodiscard]] Workspace transactionsBooks(bool open);

/// Fresh starter books in rupiah without entries or closing, for the empty shots.
[[nodiscard]] Workspace emptyBooks();

/// The id of the first account whose code is exactly `code`; none for none.
[[nodiscard]] std::optional<Uuid> accountID(const Workspace& books, std::optional<std::string_view> code);
/// The first entry whose number is exactly `number`; none for none.
[[nodiscard]] const JournalEntry* entryNumbered(const Workspace& books, std::string_view number);
/// The first entry whose memo begins with `memo`; none for none.
[[nodiscard]] const JournalEntry* entryWithMemo(const Workspace& books, std::string_view memo);

/// Prints three lines of what the books hold: entries by status with the most lines of one,
/// the counts of the other records, and reconciliations, filings and the closed-through date.
void printStressSummary(const Workspace& books);

} // namespace kelvo::Snapshot
