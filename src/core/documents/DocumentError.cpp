/*
 * Builds each refusal as a finished English sentence together with the values it names, so that a
 * caller can show `what()` as it is or read the case and its payload. The makers with a payload
 * format the sentence first and then hand both to the private constructor, with empty text or zero
 * for whatever the case does not use. `plain` serves the cases without a payload and passes the
 * others on to their makers with empty values. A new case therefore needs a branch in `plain` and,
 * if it carries values, a maker of its own.
 */
#include "core/documents/DocumentError.h"

#include <array>
#include <ostream>

namespace kelvo {

DocumentError DocumentError::missingAccount(std::string name) {
    // Built before `name` is moved into the payload: in the other order the sentence would quote a
    // moved-from string.
    const std::string sentence = "Add a \u201C" + name + "\u201D account to the chart of accounts first.";
    return DocumentError(Case::missingAccount, std::move(name), Decimal(), Decimal(), sentence);
}

DocumentError DocumentError::overpayment(const Decimal& balance) {
    // The sentence shows the bare amount, because the maker is not told the currency.
    const std::string sentence = "That\u2019s more than the " + balance.toString() + " still due.";
    return DocumentError(Case::overpayment, {}, balance, Decimal(), sentence);
}

DocumentError DocumentError::creditTooLarge(const Decimal& available) {
    const std::string sentence = "That\u2019s more than the " + available.toString() + " that can still be credited.";
    return DocumentError(Case::creditTooLarge, {}, available, Decimal(), sentence);
}

// Both amounts have the same type, so swapped arguments would still compile: the terms' sum comes
// first and the document's total second. Terms of 900 against a total of 1000 read "add up to 900,
// but the invoice total is 1000".
DocumentError DocumentError::planDoesNotAddUp(const Decimal& plan, const Decimal& total) {
    const std::string sentence =
        "The payments add up to " + plan.toString() + ", but the invoice total is " + total.toString() + ".";
    return DocumentError(Case::planDoesNotAddUp, {}, plan, total, sentence);
}

DocumentError DocumentError::numberInUse(std::string number) {
    // `number` is copied into the sentence here, which leaves it whole for the move into the
    // payload below.
    const std::string sentence = number +
                                 " is already used by another document. Pick another number, or leave it empty to "
                                 "number it on issue.";
    return DocumentError(Case::numberInUse, std::move(number), Decimal(), Decimal(), sentence);
}

DocumentError DocumentError::noTaxAccount(std::string code) {
    const std::string sentence = "The tax code \u201C" + code +
                                 "\u201D has no account to book its tax to. Choose one for it in the tax codes, then "
                                 "issue again.";
    return DocumentError(Case::noTaxAccount, std::move(code), Decimal(), Decimal(), sentence);
}

DocumentError DocumentError::notIssued(NotIssued asked) {
    // `payment` keeps this first sentence, which is why its branch only breaks.
    const char* sentence = "Issue it before recording a payment.";
    // Without a `default`, compilers can warn when a new enumerator has no branch here.
    switch (asked) {
    case NotIssued::payment: break;
    case NotIssued::voidDraft: sentence = "Only issued documents can be voided. Delete the draft instead."; break;
    case NotIssued::voidAgain: sentence = "It\u2019s already void."; break;
    case NotIssued::detailEdit:
        sentence = "Only an issued document\u2019s details can be changed here. Edit the draft instead.";
        break;
    }
    // The four variants share one case and an empty payload, so `==` finds them equal; only
    // `what()` tells them apart.
    return DocumentError(Case::notIssued, {}, Decimal(), Decimal(), sentence);
}

DocumentError DocumentError::noBankRate(const CurrencyCode& currency, LocalDate day, const CurrencyCode& paid) {
    // Indexed by month minus one, so the order must stay January to December and `day.month()`
    // must lie between 1 and 12. March 5 reads "Mar 5".
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string sentence = "There\u2019s no " + currency.rawValue() + " rate for " +
                                 months[static_cast<std::size_t>(day.month() - 1)] + " " + std::to_string(day.day()) +
                                 ". Add one in Settings \u2192 Currencies, or choose an account that holds " +
                                 paid.rawValue() + ".";
    // The payload keeps only the currency whose rate is missing; the day and `paid` appear in the
    // sentence alone.
    return DocumentError(Case::noBankRate, currency.rawValue(), Decimal(), Decimal(), sentence);
}

DocumentError DocumentError::plain(Case errorCase) {
    // Each enumerator sets a sentence or returns from the switch, so this empty one remains only
    // for a value outside the enumeration.
    const char* sentence = "";
    switch (errorCase) {
    case Case::noLines: sentence = "Add at least one line with an amount."; break;
    case Case::notADraft:
        sentence = "Only drafts can be edited or issued. Void it and create a new one instead.";
        break;
    // For voiding or a detail edit call `notIssued` directly, or the user reads about a payment.
    case Case::notIssued: return notIssued(NotIssued::payment);
    case Case::hasPayments: sentence = "It has payments. Payments must be removed before voiding."; break;
    case Case::invalidAmount: sentence = "Enter an amount greater than zero."; break;
    case Case::hasCredits: sentence = "It has credit notes. Void them before voiding it."; break;
    case Case::notCreditable: sentence = "Only issued invoices and bills can be credited."; break;
    case Case::noRefundDue: sentence = "There\u2019s no refund due on it."; break;
    case Case::paymentReconciled:
        sentence = "That payment is in a finished reconciliation. Reopen the reconciliation first.";
        break;
    case Case::planNotAllowed: sentence = "Only invoices can be split into payments."; break;
    case Case::termBeforeIssue: sentence = "A payment can\u2019t be due before the invoice date."; break;
    case Case::notCorrectable:
        sentence = "Amounts can\u2019t be corrected once there are payments or credits, or in a closed month. Remove "
                   "the payment first, or issue a credit note.";
        break;
    case Case::amountsLocked:
        sentence = "Only descriptions, notes and dates can change here. To change an amount, correct the invoice "
                   "instead.";
        break;
    // The cases with a payload have their own makers; asked here they still get a sentence.
    case Case::missingAccount: return missingAccount({});
    case Case::overpayment: return overpayment(Decimal());
    case Case::creditTooLarge: return creditTooLarge(Decimal());
    case Case::planDoesNotAddUp: return planDoesNotAddUp(Decimal(), Decimal());
    case Case::numberInUse: return numberInUse({});
    case Case::noTaxAccount: return noTaxAccount({});
    // The default `LocalDate` also goes through the month table, so it needs a month from 1 to 12.
    case Case::noBankRate: return noBankRate(CurrencyCode(), LocalDate(), CurrencyCode());
    }
    return DocumentError(errorCase, {}, Decimal(), Decimal(), sentence);
}

std::ostream& operator<<(std::ostream& out, const DocumentError& error) {
    // The case is written as its number, which follows the order of the enumerators: `noLines`
    // gives "DocumentError(5: Add at least one line with an amount.)".
    return out << "DocumentError(" << static_cast<int>(error.errorCase()) << ": " << error.what() << ")";
}

} // namespace kelvo
