#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/banking/BankAccounts.h"
#include "core/import/CSVTable.h"
#include "core/import/ImportCandidates.h"
#include "core/import/StatementPosting.h"
#include "core/records/ImportRule.h"
#include "core/records/StatementMapping.h"

namespace kelvo {

/// The outcome of one posted statement import.
struct StatementImportResult {
    Uuid bankID;
    /// The file name the posting recorded.
    std::string file;
    /// The entries the posting made, in posting order.
    std::vector<JournalEntry> added;
    /// The reviewed lines that repeat an entry of the books, chosen or not.
    std::vector<ImportCandidate> duplicates;
    /// The reviewed lines in a closed period that repeat nothing.
    std::vector<ImportCandidate> closed;
    /// The lines neither posted nor counted above.
    int leftForLater = 0;
    Decimal moneyIn;
    /// Zero or a negative number.
    Decimal moneyOut;
    CurrencyCode currency;
    /// The statement's closing balance against the books after the posting; none without one.
    std::optional<StatementBalanceCheck> balanceCheck;
};

/// Posting a reviewed statement and what the result step says of it.
namespace ImportResult {

/// What posting the chosen lines into the money account `bankID` made of `books`, the books
/// after the posting: the entries `added`, the reviewed lines skipped as repeats or as in a
/// closed period, the money in and out and the statement's balance against the books. `lines`
/// are every line read from the file: the balance check reads them all.
[[nodiscard]] StatementImportResult outcome(const Workspace& books, std::span<const ImportChoice> choices,
                                            std::span<const ImportCandidate> candidates, const Uuid& bankID,
                                            const std::string& file, std::vector<JournalEntry> added,
                                            std::span<const BankLine> lines);

/// "1 transaction added to %@" or "%ld transactions added to %@".
[[nodiscard]] QString headline(const StatementImportResult& result, const QString& bankName);
/// The entry numbers and the money in and out, joined by " · ".
[[nodiscard]] QString summary(const StatementImportResult& result);
/// One line of the skipped box.
struct Skipped {
    QString title;
    QString detail;
    int count = 0;
    friend bool operator==(const Skipped&, const Skipped&) = default;
};
[[nodiscard]] std::vector<Skipped> skippedParts(const StatementImportResult& result, const Workspace& books);
/// The balance check card: its symbol, colour and sentence; none without a check.
struct BalanceCard {
    QString symbol;
    ColorRole color = ColorRole::positive;
    QString text;
    friend bool operator==(const BalanceCard&, const BalanceCard&) = default;
};
[[nodiscard]] std::optional<BalanceCard> balanceCard(const StatementImportResult& result, const QString& bankName);
/// The plain name of the result's money account; empty when the books no longer have it.
[[nodiscard]] QString bankName(const StatementImportResult& result, const Workspace& books);
/// The change set the import recorded: the newest that touches its first entry and is not
/// undone; none when nothing was added or no such set is left.
[[nodiscard]] std::optional<Uuid> importChange(const StatementImportResult& result, const Workspace& books);

} // namespace ImportResult

} // namespace kelvo
