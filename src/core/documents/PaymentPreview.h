#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/books/WorkspaceCore.h"
#include "core/money/Money.h"

namespace kelvo {

// What the payment sheet shows while a payment or refund is typed, and the small readers of
// the document forms.

/// What recording a payment would do, computed by running it on a copy of the books.
struct PaymentPreview {
    /// For a document in a foreign currency whose trial posting succeeded: values in the
    /// reporting currency.
    struct Foreign {
        /// The value cleared on the control account at the document's rate; never negative.
        Decimal booked;
        /// The value on the bank account at the payment's rate; never negative.
        Decimal received;
        /// The exchange difference: positive for a gain, negative for a loss.
        Decimal exchange;
        /// The exchange account, when the books have one.
        std::optional<Uuid> accountID;
        friend bool operator==(const Foreign&, const Foreign&) = default;
    };

    /// What is left before this payment: the refund due for a refund, else what is left of the
    /// whole contract.
    Decimal leftNow;
    /// The amount entered.
    Decimal amount;
    /// The foreign-currency part.
    std::optional<Foreign> foreign;
    /// What the bank account takes in or pays out in its own currency, when that is not the
    /// document's (a dollar invoice paid into a yen account: the yen its line carries); from the
    /// trial posting, so none when that fails.
    std::optional<Money> banked;

    /// `leftNow` less `amount`; negative when the amount is larger.
    [[nodiscard]] Decimal leftAfter() const { return leftNow - amount; }

    friend bool operator==(const PaymentPreview&, const PaymentPreview&) = default;
};

/// The preview of a payment (or refund) of `amount` at `rate` on `date` into `bankAccountID`
/// (the first unarchived bank account when none). None for an unknown document. Never throws
/// and never changes `books`: a trial posting, made for a document in a foreign currency or an
/// account that books it in another, that fails only leaves out the foreign and banked parts.
[[nodiscard]] std::optional<PaymentPreview> paymentPreview(const Workspace& books, const Uuid& documentID,
                                                           LocalDate date, const Decimal& amount, const Decimal& rate,
                                                           const std::optional<Uuid>& bankAccountID, bool refund);

/// The rate a form's rate field takes when its date moves from `from` to `to`: the table's rate
/// on `to` when the field is empty or still holds the table's rate on `from`; none to leave a
/// rate the user typed, for the reporting currency, or when the day is the same.
[[nodiscard]] std::optional<Decimal> refreshedRate(const RateTable& rates, const CurrencyCode& currency,
                                                   const std::optional<Decimal>& typed, LocalDate from, LocalDate to);

/// The payment terms a contact keeps: negative days become 0, none stays none.
[[nodiscard]] std::optional<std::int64_t> clampedTerms(std::optional<std::int64_t> days);

} // namespace kelvo
