#pragma once

#include <QString>

#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// The two cards of the start column as plain values: the start card, where a new statement's
/// end date and closing balance are typed, and the card of a session put aside.
namespace StartCards {

/// The first day a new statement covers: the day after the last finished statement, else after
/// the opening date, else after the closed-through date; none without any.
[[nodiscard]] std::optional<LocalDate> periodStart(const Workspace& books, const std::optional<Reconciliation>& last);

/// The lines of the account in the currency that a statement ending `statementDate` could
/// tick, dated on or after `start` (all of them without a start).
[[nodiscard]] std::size_t entryCount(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency,
                                     LocalDate statementDate, std::optional<LocalDate> start);

/// The typed closing balance in `currency` as its field holds it (read in the number locale,
/// within the currency's decimals); none when it holds no amount.
[[nodiscard]] std::optional<Decimal> typedBalance(const std::string& text, const CurrencyCode& currency);

/// The closing-balance row's label and hint, by the card kind.
struct BalanceRow {
    QString label; ///< English key
    QString hint;  ///< English key
    friend bool operator==(const BalanceRow&, const BalanceRow&) = default;
};
[[nodiscard]] BalanceRow balanceRow(bool card);

/// What the start card shows.
struct Start {
    QString title;
    QString intro;
    /// The date row's hint: "Covers … · n entries in the books"; that those days are reconciled
    /// when the statement ends on or before the last finished one; none without a period start.
    std::optional<QString> covers;
    BalanceRow balance;
    /// The typed balance reads as a number and the statement ends after the last finished one.
    bool ready = false;
    /// Under the button while not ready: "Type the closing balance to start", or the date to
    /// pick past the last finished statement.
    std::optional<QString> startHint;
    friend bool operator==(const Start&, const Start&) = default;
};
[[nodiscard]] Start start(const Workspace& books, const Account& account, const CurrencyCode& currency,
                          LocalDate statementDate, const std::string& typedText,
                          const std::optional<Reconciliation>& last);

/// The new reconciliation "Start ticking" stores: a new id, nothing ticked, nothing optional.
[[nodiscard]] Reconciliation newReconciliation(const Account& account, const CurrencyCode& currency,
                                               LocalDate statementDate, const Decimal& balance);

/// What the card of a session in progress shows.
struct InProgress {
    QString headline;
    QString second;
    friend bool operator==(const InProgress&, const InProgress&) = default;
};
[[nodiscard]] InProgress inProgress(const Workspace& books, const Reconciliation& reconciliation);

} // namespace StartCards
} // namespace kelvo
