#pragma once

#include <cstddef>
#include <string>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

// Payments and refunds against issued invoices and bills. Each posts one entry between a bank
// or cash account (at the payment's rate, in the account's `bankCurrency`) and the document's
// control account (at the document's rate), with the realised exchange difference on a line of
// its own. They change the books they are given and may throw after billing plan terms, so
// callers run them on a copy.

/// Records a payment of `amount` (document currency) on `date` at `rate` into `bankAccountID`;
/// on a plan billed each term it first bills, oldest first, the terms the payment needs. Into
/// an account that does not hold the document's currency the bank line carries the value the
/// rate gives in the account's currency. Returns the stored payment. Throws `DocumentError`
/// (`notIssued`, `invalidAmount`, also for a payment too small for one unit of the account's
/// currency, `overpayment` with the open amount, `missingAccount`, `noBankRate`), `LedgerError`
/// and the other errors of billing and recording. `bankedIn` names the currency of the bank line
/// where the money is already on the account in it (a sale turned into a paid invoice keeps its
/// bank line as it stands); none takes the account's `bankCurrency`.
Payment recordPayment(Workspace& books, const Uuid& documentID, LocalDate date, const Decimal& amount,
                      const Decimal& rate, const Uuid& bankAccountID,
                      const std::optional<CurrencyCode>& bankedIn = std::nullopt);

/// Records a refund of `amount` (given positive, stored negative) of what was overpaid.
/// Throws `DocumentError` (`notIssued`, `invalidAmount`, `noRefundDue`, `overpayment` with the
/// refund due, `missingAccount`), `LedgerError` and the other errors of recording.
Payment recordRefund(Workspace& books, const Uuid& documentID, LocalDate date, const Decimal& amount,
                     const Decimal& rate, const Uuid& bankAccountID);

/// Posts a payment (or with `refund` a refund) of the document at `documentAt` without the
/// checks of the two operations above, and stores it. Throws `DocumentError::missingAccount`
/// and the errors of recording, changing nothing.
Payment settle(Workspace& books, std::size_t documentAt, LocalDate date, const Decimal& amount, const Decimal& rate,
               const Uuid& bankAccountID, bool refund, const std::optional<CurrencyCode>& bankedIn = std::nullopt);

/// The currency a payment in `paid` is booked in on the bank or cash account `account`: `paid`
/// where the account holds it; else the reporting currency where it holds that, else the first
/// it holds. An account that lists no currency holds the reporting one alone.
[[nodiscard]] CurrencyCode bankCurrency(const Account& account, const CurrencyCode& paid,
                                        const CurrencyCode& reporting);

/// The memo the payment (or with `refund` the refund) of the document gets when it is posted:
/// "Payment received · INV-0017" for an invoice, "Payment · BILL-0002" for a bill.
[[nodiscard]] std::string paymentMemo(const BusinessDocument& document, bool refund);

/// Removes the payment `paymentID` from the document `documentID`: its entry becomes void and
/// its lines are unticked in reconciliations in progress. Unknown ids do nothing. Throws,
/// changing nothing: `LedgerError::periodClosed` for a payment in a closed period, then
/// `DocumentError::paymentReconciled` when a finished reconciliation ticked one of its lines.
/// When the postings left settle a foreign-currency document, the rest their reporting roundings
/// leave on its control account is cleared as an exchange difference on the latest of them.
void removePayment(Workspace& books, const Uuid& paymentID, const Uuid& documentID);

/// Throws what `removePayment` would refuse the removal with, in the same order; returns,
/// changing nothing, when it would remove the payment or do nothing. Lets a screen say why
/// before it asks to confirm.
void requirePaymentRemovable(const Workspace& books, const Uuid& paymentID, const Uuid& documentID);

} // namespace kelvo
