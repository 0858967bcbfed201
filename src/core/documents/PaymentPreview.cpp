/*
 * Works out what a payment or refund would do by posting it on a copy of the books and reading the
 * resulting journal entry. `paymentPreview` fills in the plain amounts and picks the bank account,
 * and `trialParts` adds the foreign and banked parts when currencies differ. The smaller functions
 * at the end adjust form values and don't touch the books.
 */
#include "core/documents/PaymentPreview.h"

#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/DocumentPosting.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo {

namespace {

/// The foreign and banked parts of `preview`, from a payment posted on `copy`; left out when
/// any step fails.
void trialParts(PaymentPreview& preview, Workspace& copy, const Uuid& documentID, LocalDate date,
                const Decimal& amount, const Decimal& rate, const Uuid& bank, bool refund) {
    Payment payment;
    try {
        if (refund) {
            const std::optional<std::size_t> at = documentPosition(copy, documentID);
            if (!at) return;
            const BusinessDocument& document = copy.documents[*at];
            const Decimal due = refundDue(document, taxCodesOf(copy));
            // The refund branch calls `settle` directly, so it tests here that the document is
            // issued, is no credit note and has at least `amount` to give back. The payment branch
            // leaves refusals to `recordPayment`, whose exceptions end in the catch below.
            if (document.status != DocumentStatus::issued || document.isCreditNote() || due.signum() <= 0 ||
                amount > due) {
                return;
            }
            payment = settle(copy, *at, date, amount, rate, bank, true);
        } else {
            payment = recordPayment(copy, documentID, date, amount, rate, bank);
        }
    } catch (const std::exception&) {
        return;
    }
    const std::optional<std::size_t> entryAt = JournalIndex::firstPosition(copy.entries, payment.entryID);
    const std::optional<std::size_t> documentAt = documentPosition(copy, documentID);
    if (!entryAt || !documentAt) return;
    const JournalEntry& entry = copy.entries[*entryAt];
    const CurrencyCode& currency = copy.documents[*documentAt].currency;
    for (const JournalLine& line : entry.lines) {
        // Set before the return for the reporting currency, so a document in that currency paid
        // through an account in another one still gets its banked amount, just no foreign part.
        if (line.accountID == bank && line.currency != currency) preview.banked = line.original();
    }
    if (currency == copy.reporting) return;
    std::optional<Account> control;
    std::optional<Account> fx;
    try {
        control = requiredControlAccount(copy, copy.documents[*documentAt]);
    } catch (const std::exception&) {
        return;
    }
    try {
        // A missing exchange account is tolerated: `exchange` stays zero and `accountID` stays
        // empty, while the other two values are still shown.
        fx = requiredFxAccount(copy);
    } catch (const std::exception&) {
    }
    const int scale = copy.reporting.minorUnits();
    Decimal booked;
    Decimal received;
    Decimal exchange;
    for (const JournalLine& line : entry.lines) {
        const Decimal value = line.reportingAmount(scale);
        if (line.accountID == control->id) booked += value;
        if (line.accountID == bank) received += value;
        // The sign is turned so that a gain reads as positive: a line of -5 on the exchange
        // account gives 5.
        if (fx && line.accountID == fx->id) exchange -= value;
    }
    // Payments and refunds move these accounts in opposite directions; the magnitudes let both
    // show as positive values.
    preview.foreign = PaymentPreview::Foreign{booked.magnitude(), received.magnitude(), exchange, std::nullopt};
    if (fx) preview.foreign->accountID = fx->id;
}

} // namespace

std::optional<PaymentPreview> paymentPreview(const Workspace& books, const Uuid& documentID, LocalDate date,
                                             const Decimal& amount, const Decimal& rate,
                                             const std::optional<Uuid>& bankAccountID, bool refund) {
    const std::optional<std::size_t> at = documentPosition(books, documentID);
    if (!at) return std::nullopt;
    const BusinessDocument& document = books.documents[*at];
    const std::vector<TaxCode> codes = taxCodesOf(books);
    PaymentPreview preview{refund ? refundDue(document, codes) : leftToPay(document, codes), amount, std::nullopt,
                           std::nullopt};
    // Half-typed or invalid input ends here with just the amounts, before anything is posted. NaN
    // is tested first, ahead of the sign tests.
    if (amount.isNaN() || rate.isNaN() || amount.signum() <= 0 || rate.signum() <= 0) return preview;
    const Account* bank = bankAccountID ? accountWithID(books, *bankAccountID) : nullptr;
    // The search runs only when no account was given. An id that matches no account leaves `bank`
    // null and is not replaced by another account.
    if (!bankAccountID) {
        for (const Account& account : books.accounts) {
            if (account.isBank && !account.isArchived) {
                bank = &account;
                break;
            }
        }
    }
    if (bank == nullptr) return preview;
    // Only a foreign document, or an account that books it in another currency, has more to
    // show than the amounts.
    if (document.currency == books.reporting &&
        bankCurrency(*bank, document.currency, books.reporting) == document.currency) {
        return preview;
    }
    // The copy shares every list with the books until the trial posting changes one.
    Workspace copy = books;
    trialParts(preview, copy, documentID, date, amount, rate, bank->id, refund);
    return preview;
}

// With 1.10 in the table on `from` and 1.20 on `to`, a field holding 1.10 or nothing becomes 1.20,
// while a typed 1.15 is kept. Without a table rate on `to` the field is left alone.
std::optional<Decimal> refreshedRate(const RateTable& rates, const CurrencyCode& currency,
                                     const std::optional<Decimal>& typed, LocalDate from, LocalDate to) {
    if (currency == rates.reporting || from == to) return std::nullopt;
    const std::optional<Decimal> next = rates.rate(currency, to);
    if (!next) return std::nullopt;
    if (!typed) return next;
    const std::optional<Decimal> old = rates.rate(currency, from);
    if (old && *typed == *old) {
        // The table has the same rate on both days, so there is nothing to change.
        if (*typed == *next) return std::nullopt;
        return next;
    }
    return std::nullopt;
}

std::optional<std::int64_t> clampedTerms(std::optional<std::int64_t> days) {
    if (!days) return std::nullopt;
    return *days < 0 ? 0 : *days;
}

} // namespace kelvo
