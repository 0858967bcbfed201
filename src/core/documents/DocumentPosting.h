#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Journal.h"

namespace kelvo {

// What the document operations share when they post: finding a document and the accounts it
// posts to, and building the lines and entries of its postings. Every operation of the engine
// changes the books value it is given and may throw after part of its work; callers that must
// see all or nothing run it on a copy (copying the books costs O(number of parts)).

/// The position of the first document with id `id`; none when no document has it.
[[nodiscard]] std::optional<std::size_t> documentPosition(const Workspace& books, const Uuid& id);

/// The first stored account with id `id`, or null. Valid until the chart changes.
[[nodiscard]] const Account* accountWithID(const Workspace& books, const Uuid& id);

/// The receivable (`asset`, "Receivable") or payable (`liability`, "Payable") account found by
/// the books' choice or by name. Throws `DocumentError::missingAccount` ("Accounts " + name).
[[nodiscard]] Account requiredControlAccount(const Workspace& books, AccountType type, const std::string& name);
/// The account that carries `document`'s open balance: the one its postings use, else the
/// role's. Throws `DocumentError::missingAccount`.
[[nodiscard]] Account requiredControlAccount(const Workspace& books, const BusinessDocument& document);
/// The exchange gain and loss account. Throws `DocumentError::missingAccount` ("Foreign
/// Exchange Gain/Loss").
[[nodiscard]] Account requiredFxAccount(const Workspace& books);

/// The rate a document's own lines post at: 1 in the reporting currency, else its `rate`.
[[nodiscard]] Decimal documentRate(const Workspace& books, const BusinessDocument& document);

/// The other side of a journal line.
[[nodiscard]] constexpr Side opposite(Side side) noexcept { return side == Side::debit ? Side::credit : Side::debit; }

/// What a posting line carries besides its account and amount.
struct LineDetails {
    CurrencyCode currency;
    Decimal rate;
    std::optional<std::string> memo;
    std::optional<Uuid> contactID;
    std::optional<Uuid> taxCodeID;
};

/// Appends to `lines` a line with a fresh id on `accountID` carrying `amount` on `side`. An
/// amount of zero adds no line, and a negative amount stands as its size on the other side, so
/// the lines always carry exactly the amounts asked for and the ledger never sees an empty or
/// negative line.
void appendLine(std::vector<JournalLine>& lines, const Uuid& accountID, const Decimal& amount, Side side,
                const LineDetails& details);

/// The sum of the lines' signed values in the reporting currency, each rounded to its minor
/// units (value adjustments as they stand).
[[nodiscard]] Decimal reportingSum(const Workspace& books, const std::vector<JournalLine>& lines);

/// Appends the line that brings `lines` to balance in the reporting currency on the exchange
/// account `fx` ("Exchange difference on " + `number`): a credit of a positive sum, a debit of
/// a negative one; nothing when the lines balance.
void appendExchangeDifference(const Workspace& books, std::vector<JournalLine>& lines, const Account& fx,
                              const std::string& number);

/// A posted, manual entry with a fresh id, dated `date` and numbered from the entries series as
/// of today (the core's clock).
[[nodiscard]] JournalEntry documentEntry(const Workspace& books, LocalDate date, std::string memo,
                                         std::vector<JournalLine> lines, const std::optional<Uuid>& contactID);

/// Same as `documentEntry`, numbered as of `numberedOn` instead of today.
[[nodiscard]] JournalEntry documentEntry(const Workspace& books, LocalDate date, LocalDate numberedOn, std::string memo,
                                         std::vector<JournalLine> lines, const std::optional<Uuid>& contactID);

/// Sets the status of the first entry with id `entryID` to void, keeping its lines, number and
/// place and writing no void note; an unknown id does nothing.
void markEntryVoid(Workspace& books, const Uuid& entryID);

/// Throws `LedgerError::periodClosed(date)` when `date` is on or before the books' closed-through date.
void requireOpenPeriod(const Workspace& books, LocalDate date);

} // namespace kelvo
