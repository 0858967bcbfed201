#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/banking/ReconciliationStatus.h"
#include "core/books/SimpleTransaction.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// What the summary offers against a difference, and the request of a transaction missing
/// from the books, as plain values. Nothing here acts: each card names what its one button does,
/// and the page does it only on that click.
namespace Suggestions {

/// The card's kind, in the order of precedence.
enum class Kind { nearMatch, agentLines, match, fallback };

/// One row of a card: a label, a text and an amount.
struct CardRow {
    QString label;
    QString text;
    QString amount;
    friend bool operator==(const CardRow&, const CardRow&) = default;
};

/// The one card shown while the difference is not zero.
struct Card {
    Kind kind = Kind::fallback;
    QString symbol;
    ColorRole tint = ColorRole::textSecondary;
    QString title;
    QString text;
    std::vector<CardRow> rows;
    /// The card's button: its title and symbol.
    QString actionTitle;
    QString actionSymbol;
    /// The lines the button ticks (near match, match); empty when it adds.
    std::vector<Uuid> ticks;
    /// The statement line the button adds (agent lines); none for the others.
    std::optional<StatementLineNote> adds;
    /// The match card's second, plain "Add missing…" button.
    bool addMissing = false;
    friend bool operator==(const Card&, const Card&) = default;
};
/// The card for `status`; none when the difference is exactly zero.
[[nodiscard]] std::optional<Card> card(const Workspace& books, const Reconciliation& reconciliation,
                                       const Account& account, const ReconciliationStatus& status);

/// A transaction missing from the books, as the page asks the entry editor for it.
struct MissingRequest {
    Uuid reconciliationID;
    TransactionKind kind = TransactionKind::moneyOut;
    /// The size to propose, never negative; none when there is nothing to propose.
    std::optional<Decimal> amount;
    /// Inside the statement period.
    LocalDate date;
    std::string memo;
    /// The agent whose statement line it is.
    std::optional<std::string> fromAgent;
    friend bool operator==(const MissingRequest&, const MissingRequest&) = default;
};
/// The request for a statement line (with the agent that left it), or for the difference
/// without one: money in when exactly one of "the figure is above zero" and "a card" holds.
[[nodiscard]] MissingRequest missing(const Workspace& books, const Reconciliation& reconciliation,
                                     const Account& account, const ReconciliationStatus& status,
                                     const std::optional<StatementLineNote>& line,
                                     const std::optional<std::string>& agent);

} // namespace Suggestions
} // namespace kelvo
