#pragma once

#include <QString>

#include <optional>
#include <string>
#include <variant>

#include "app/views/reconciliation/model/Suggestions.h"
#include "core/books/SimpleTransaction.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// What the sheet that records a transaction missing from the books shows and saves, as plain
/// values: the form as typed, its texts, the difference it leaves and the transaction it books.
namespace AddMissingForm {

/// The form as the user has it: built once from the request, then edited.
struct Form {
    TransactionKind kind = TransactionKind::moneyOut;
    /// As picked, not yet brought into the statement period.
    LocalDate date;
    /// As typed.
    std::string amount;
    std::string memo;
    std::optional<Uuid> categoryID;
    /// The category came from an import rule; stays once set while the sheet is open.
    bool suggested = false;
    friend bool operator==(const Form&, const Form&) = default;
};

/// The form a request opens with: its kind, date and memo, and its amount written with the
/// number locale's grouping and exactly two decimals (empty without one).
[[nodiscard]] Form initial(const Suggestions::MissingRequest& request, const std::optional<Uuid>& category);

/// The first import rule whose text occurs in the memo (both lower-cased) sets the category,
/// unless one is set already or the memo is empty.
[[nodiscard]] Form withSuggestedCategory(Form form, const Workspace& books);

/// The typed amount's size, when it reads as a number in the number locale.
[[nodiscard]] std::optional<Decimal> size(const std::string& amount);

/// "Add and tick" needs an amount above zero, a category and a memo that is not blank.
[[nodiscard]] bool canAdd(const Form& form);

/// The two directions offered: "Money out" and "Money in", or "Charge" and "Payment" on a card.
[[nodiscard]] QString kindTitle(TransactionKind kind, bool card);

/// The read-only account row's title: "Paid into"/"Paid from", or "Paid to"/"Charged to" on a
/// card.
[[nodiscard]] QString accountTitle(TransactionKind kind, bool card);

/// The notice at the top: the agent's line reaching zero, or the plain note.
[[nodiscard]] QString notice(const Suggestions::MissingRequest& request, const CurrencyCode& currency);

/// "Mar 1 – Mar 31, 2025", or "ends Mar 31, 2025" without a start.
[[nodiscard]] QString periodText(const Workspace& books, const Reconciliation& reconciliation);

/// The date's hint: inside the period, or where it will be dated instead.
[[nodiscard]] QString dateHint(const Workspace& books, const Reconciliation& reconciliation, LocalDate date);

/// The difference now and after adding the typed amount.
struct Difference {
    QString now;
    /// None while the amount does not read as a number.
    std::optional<QString> after;
    bool reachesZero = false;
    friend bool operator==(const Difference&, const Difference&) = default;
};
[[nodiscard]] Difference difference(const Decimal& now, const Form& form, bool card, const CurrencyCode& currency);

/// Why the form cannot be booked (the rate alert's title and message).
struct Refusal {
    QString title;
    QString message;
};

/// The transaction the form books on the reconciliation's account, or the refusal when the
/// currency has no rate on the day the entry will bear. Call only when `canAdd` holds.
[[nodiscard]] std::variant<SimpleTransaction, Refusal> transaction(const Workspace& books,
                                                                   const Reconciliation& reconciliation,
                                                                   const Form& form);

} // namespace AddMissingForm
} // namespace kelvo
