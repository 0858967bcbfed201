#pragma once

#include <cstdint>
#include <string>

#include "core/base/Decimal.h"
#include "core/base/Error.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// A rule of the business documents engine that refuses an operation. `what()` is the complete
/// English sentence for the user (or, through a tool, for a language model to pass on). The
/// operation that throws it has changed nothing, unless its own comment says otherwise.
class DocumentError : public WrittenError {
public:
    /// The refusals, in their fixed order.
    enum class Case : std::uint8_t {
        missingAccount,    ///< no account for a role (`text`: the account name)
        overpayment,       ///< more than is still due (`first`: the balance)
        creditTooLarge,    ///< more than can still be credited (`first`: what can)
        planDoesNotAddUp,  ///< the terms miss the total (`first`: the terms, `second`: the total)
        numberInUse,       ///< the number is taken (`text`: the number)
        noLines,           ///< nothing to issue
        notADraft,         ///< only drafts can be edited or issued
        notIssued,         ///< only issued documents take payments or can be voided
        hasPayments,       ///< payments must be removed first
        invalidAmount,     ///< an amount or rate not above zero
        hasCredits,        ///< credit notes must be voided first
        notCreditable,     ///< nothing left to credit
        noRefundDue,       ///< nothing was overpaid
        paymentReconciled, ///< the payment is in a finished reconciliation
        planNotAllowed,    ///< only invoices take payment plans
        termBeforeIssue,   ///< a term due before the document date
        notCorrectable,    ///< amounts can no longer be corrected
        amountsLocked,     ///< a detail edit that changes an amount
        noTaxAccount,      ///< a tax code with tax to book has no account for it (`text`: the code)
        noBankRate,        ///< no rate of the bank account's currency for the payment (`text`: the code)
    };

    /// "Add a “name” account to the chart of accounts first."
    [[nodiscard]] static DocumentError missingAccount(std::string name);
    /// "That’s more than the <balance> still due."
    [[nodiscard]] static DocumentError overpayment(const Decimal& balance);
    /// "That’s more than the <available> that can still be credited."
    [[nodiscard]] static DocumentError creditTooLarge(const Decimal& available);
    /// "The payments add up to <plan>, but the invoice total is <total>."
    [[nodiscard]] static DocumentError planDoesNotAddUp(const Decimal& plan, const Decimal& total);
    /// "<number> is already used by another document. …"
    [[nodiscard]] static DocumentError numberInUse(std::string number);
    /// "The tax code “code” has no account to book its tax to. …"
    [[nodiscard]] static DocumentError noTaxAccount(std::string code);
    /// What an operation refused as `notIssued` was asked to do: its sentence says what that
    /// operation needs.
    enum class NotIssued : std::uint8_t {
        payment,    ///< "Issue it before recording a payment."
        voidDraft,  ///< "Only issued documents can be voided. Delete the draft instead."
        voidAgain,  ///< "It’s already void."
        detailEdit, ///< "Only an issued document’s details can be changed here. Edit the draft instead."
    };
    /// `notIssued` with the sentence of what was asked.
    [[nodiscard]] static DocumentError notIssued(NotIssued asked);
    /// "There’s no <currency> rate for <Mon d>. Add one in Settings → Currencies, or choose an
    /// account that holds <paid>.": a payment in `paid` into an account that holds neither it
    /// nor the reporting currency is booked in the account's `currency`, at that day's rate.
    [[nodiscard]] static DocumentError noBankRate(const CurrencyCode& currency, LocalDate day, const CurrencyCode& paid);
    /// One of the cases without payload (`notIssued`: a payment's sentence).
    [[nodiscard]] static DocumentError plain(Case errorCase);

    /// The case.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The account name, number or tax code the sentence names; empty for the other cases.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// The first amount of the sentence; 0 when it has none.
    [[nodiscard]] const Decimal& first() const noexcept { return first_; }
    /// The second amount (the total of `planDoesNotAddUp`); 0 otherwise.
    [[nodiscard]] const Decimal& second() const noexcept { return second_; }

    /// Same case and equal payloads.
    friend bool operator==(const DocumentError& a, const DocumentError& b) {
        return a.case_ == b.case_ && a.text_ == b.text_ && a.first_ == b.first_ && a.second_ == b.second_;
    }

private:
    DocumentError(Case errorCase, std::string text, Decimal first, Decimal second, const std::string& sentence)
        : WrittenError(sentence), case_(errorCase), text_(std::move(text)), first_(first), second_(second) {}

    Case case_;
    std::string text_;
    Decimal first_;
    Decimal second_;
};

/// Writes the case and the sentence; used by test diagnostics.
std::ostream& operator<<(std::ostream& out, const DocumentError& error);

} // namespace kelvo
