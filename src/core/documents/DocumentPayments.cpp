#include "core/documents/DocumentPayments.h"

#include <algorithm>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceBooksView.h"
#include "core/documents/DocumentError.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/TermBilling.h"
#include "core/ledger/ControlAccountLookup.h"
#include "core/ledger/ConvertedEntries.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

namespace {

/// The position of an issued document that is not a credit note, and checks the amount and
/// rate. Throws `notIssued`, then `invalidAmount`.
std::size_t payablePosition(const Workspace& books, const Uuid& documentID, const Decimal& amount,
                            const Decimal& rate) {
    const std::optional<std::size_t> at = documentPosition(books, documentID);
    if (!at || books.documents[*at].status != DocumentStatus::issued || books.documents[*at].isCreditNote()) {
        throw DocumentError::plain(DocumentError::Case::notIssued);
    }
    if (amount.isNaN() || rate.isNaN() || amount.signum() <= 0 || rate.signum() <= 0) {
        throw DocumentError::plain(DocumentError::Case::invalidAmount);
    }
    return *at;
}

/// After a payment goes, the postings left may settle a foreign-currency document on their own
/// (its credit notes cover it) while their reporting roundings leave a rest on the control
/// account. As a settling payment would, the latest of those postings takes the rest: a line
/// on the control account carrying only that value and its exchange difference. Nothing
/// happens without an exchange account (as for a credit note) or when that posting lies in
/// the closed period.
void clearSettledRest(Workspace& books, std::size_t documentAt) {
    const BusinessDocument& document = books.documents[documentAt];
    if (document.currency == books.reporting || document.status != DocumentStatus::issued || document.isCreditNote()) {
        return;
    }
    const std::vector<TaxCode> codes = taxCodesOf(books);
    if (!(document.total(codes) - document.amountPaid() - document.amountCredited()).isZero()) return;
    const BooksView view = booksView(books);
    const Account* control = controlAccount(view, document);
    const Account* fx = fxAccount(view);
    if (control == nullptr || fx == nullptr) return;
    const Decimal rest = controlBalance(view, document, *control);
    if (rest.isZero() || rest.isNaN()) return;

    // The latest posting left: a payment's entry or a credit note's, the later stored on a tie.
    std::optional<std::size_t> latest;
    const auto consider = [&](const Uuid& entryID) {
        const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, entryID);
        if (!at || books.entries[*at].status != EntryStatus::posted) return;
        if (!latest || !(books.entries[*at].date < books.entries[*latest].date)) latest = at;
    };
    for (const Payment& payment : document.payments) consider(payment.entryID);
    for (const DocumentCredit& credit : document.credits) {
        const std::optional<std::size_t> note = documentPosition(books, credit.creditNoteID);
        if (!note) continue;
        for (const Uuid& id : books.documents[*note].postedEntryIDs()) consider(id);
    }
    if (!latest || (books.closedThrough && books.entries[*latest].date <= *books.closedThrough)) return;

    JournalEntry amended = books.entries[*latest];
    JournalLine rounding;
    rounding.id = Uuid::random();
    rounding.accountID = control->id;
    rounding.currency = document.currency;
    rounding.rate = Decimal(1);
    rounding.memo = "Rounding left on " + document.number;
    rounding.contactID = document.contactID;
    rounding.valueAdjustment = -rest;
    amended.lines.push_back(std::move(rounding));
    appendExchangeDifference(books, amended.lines, *fx, document.number);
    JournalIndex::replace(books.entries, *latest, std::move(amended));
}

/// The currency, amount and rate of a payment's bank line.
struct BankSide {
    CurrencyCode currency;
    Decimal amount;
    Decimal rate;
};

/// The bank line of a payment of `amount` of `document`'s currency at `paymentRate`, in the
/// account's `bankCurrency`: where that is another, for the value the payment's rate gives, at
/// the day's rate of the account's currency (1 for the reporting one). So a dollar invoice paid
/// into a yen account shows on it as the yen that came in, as its statement does, and never as
/// dollars it does not hold. An unknown account is left to recording, which refuses it.
/// `bankedIn`, when given, is the line's currency whatever the account holds.
BankSide bankSide(const Workspace& books, const Uuid& bankAccountID, const BusinessDocument& document,
                  const Decimal& amount, const Decimal& paymentRate, LocalDate date,
                  const std::optional<CurrencyCode>& bankedIn) {
    const Account* bank = accountWithID(books, bankAccountID);
    const CurrencyCode currency = bankedIn ? *bankedIn
                                  : bank   ? bankCurrency(*bank, document.currency, books.reporting)
                                           : document.currency;
    if (currency == document.currency) return {document.currency, amount, paymentRate};
    const Decimal value = amount / paymentRate;
    const std::optional<Decimal> rate = books.rates.rate(currency, date);
    if (!rate) throw DocumentError::noBankRate(currency, date, document.currency);
    return {currency, (value * *rate).rounded(currency.minorUnits(), RoundingMode::plain), *rate};
}

} // namespace

Payment recordPayment(Workspace& books, const Uuid& documentID, LocalDate date, const Decimal& amount,
                      const Decimal& rate, const Uuid& bankAccountID, const std::optional<CurrencyCode>& bankedIn) {
    const std::size_t at = payablePosition(books, documentID, amount, rate);
    const std::vector<TaxCode> codes = taxCodesOf(books);
    {
        const BusinessDocument& document = books.documents[at];
        const Decimal open = document.total(codes) - document.amountPaid() - document.amountCredited();
        if (amount > open) throw DocumentError::overpayment(open.signum() < 0 ? Decimal() : open);
    }
    if (books.documents[at].billsEachTerm()) {
        LocalDate billingDay = date;
        if (books.closedThrough) billingDay = std::max(billingDay, books.closedThrough->addingDays(1));
        for (const PaymentTerm& term : books.documents[at].plan->ordered()) {
            if (term.isBilled()) continue;
            const BusinessDocument& current = books.documents[at];
            const Decimal owed = current.billedTotal(codes) - current.amountPaid() - current.amountCredited();
            if (owed >= amount) break;
            billTerm(books, at, term.id, billingDay);
        }
    }
    return settle(books, at, date, amount, rate, bankAccountID, false, bankedIn);
}

Payment recordRefund(Workspace& books, const Uuid& documentID, LocalDate date, const Decimal& amount,
                     const Decimal& rate, const Uuid& bankAccountID) {
    const std::size_t at = payablePosition(books, documentID, amount, rate);
    const Decimal due = refundDue(books.documents[at], taxCodesOf(books));
    if (due.signum() <= 0) throw DocumentError::plain(DocumentError::Case::noRefundDue);
    if (amount > due) throw DocumentError::overpayment(due);
    return settle(books, at, date, amount, rate, bankAccountID, true);
}

Payment settle(Workspace& books, std::size_t documentAt, LocalDate date, const Decimal& amount, const Decimal& rate,
               const Uuid& bankAccountID, bool refund, const std::optional<CurrencyCode>& bankedIn) {
    BusinessDocument document = books.documents[documentAt];
    const Account control = requiredControlAccount(books, document);
    const bool moneyIn = (document.kind == DocumentKind::invoice) != refund;
    const bool reporting = document.currency == books.reporting;
    const Decimal paymentRate = reporting ? Decimal(1) : rate;
    const Decimal ownRate = documentRate(books, document);

    std::vector<JournalLine> lines;
    const Side side = moneyIn ? Side::debit : Side::credit;
    const BankSide bank = bankSide(books, bankAccountID, document, amount, paymentRate, date, bankedIn);
    // Too little to be one unit of the account's currency: nothing would reach the account.
    if (bank.amount.isZero()) throw DocumentError::plain(DocumentError::Case::invalidAmount);
    appendLine(lines, bankAccountID, bank.amount, side,
               LineDetails{bank.currency, bank.rate, document.number, document.contactID, std::nullopt});
    appendLine(lines, control.id, amount, opposite(side),
               LineDetails{document.currency, ownRate, document.number, document.contactID, std::nullopt});

    const BooksView view = booksView(books);
    if (settles(view, document, amount, refund)) lines = settling(view, document, control, 1, lines);
    if (!reportingSum(books, lines).isZero()) {
        appendExchangeDifference(books, lines, requiredFxAccount(books), document.number);
    }

    JournalEntry entry =
        documentEntry(books, date, paymentMemo(document, refund), std::move(lines), document.contactID);
    Payment payment{Uuid::random(), date, refund ? -amount : amount, paymentRate, bankAccountID, entry.id};
    record(books, std::move(entry));

    document.payments.push_back(payment);
    DocumentIndex::replace(books.documents, documentAt, std::move(document));
    return payment;
}

CurrencyCode bankCurrency(const Account& account, const CurrencyCode& paid, const CurrencyCode& reporting) {
    const std::vector<CurrencyCode>& held = account.currencies;
    if (held.empty()) return reporting;
    if (std::find(held.begin(), held.end(), paid) != held.end()) return paid;
    if (std::find(held.begin(), held.end(), reporting) != held.end()) return reporting;
    return held.front();
}

std::string paymentMemo(const BusinessDocument& document, bool refund) {
    const bool invoice = document.kind == DocumentKind::invoice;
    const char* prefix = refund ? (invoice ? "Refund paid \u00B7 " : "Refund received \u00B7 ")
                                : (invoice ? "Payment received \u00B7 " : "Payment \u00B7 ");
    return prefix + document.number;
}

void requirePaymentRemovable(const Workspace& books, const Uuid& paymentID, const Uuid& documentID) {
    const std::optional<std::size_t> at = documentPosition(books, documentID);
    if (!at) return;
    const BusinessDocument& document = books.documents[*at];
    const auto payment = std::find_if(document.payments.begin(), document.payments.end(),
                                      [&](const Payment& candidate) { return candidate.id == paymentID; });
    if (payment == document.payments.end()) return;
    requireOpenPeriod(books, payment->date);
    const std::optional<std::size_t> entryAt = JournalIndex::firstPosition(books.entries, payment->entryID);
    if (!entryAt) return;
    const JournalEntry& entry = books.entries[*entryAt];
    for (const Reconciliation& reconciliation : books.reconciliations) {
        if (!reconciliation.completedOn) continue;
        for (const JournalLine& line : entry.lines) {
            if (reconciliation.clearedLineIDs.contains(line.id)) {
                throw DocumentError::plain(DocumentError::Case::paymentReconciled);
            }
        }
    }
}

void removePayment(Workspace& books, const Uuid& paymentID, const Uuid& documentID) {
    const std::optional<std::size_t> at = documentPosition(books, documentID);
    if (!at) return;
    BusinessDocument document = books.documents[*at];
    const auto payment = std::find_if(document.payments.begin(), document.payments.end(),
                                      [&](const Payment& candidate) { return candidate.id == paymentID; });
    if (payment == document.payments.end()) return;
    requirePaymentRemovable(books, paymentID, documentID);

    if (const std::optional<std::size_t> entryAt = JournalIndex::firstPosition(books.entries, payment->entryID)) {
        const JournalEntry& entry = books.entries[*entryAt];
        std::vector<Uuid> lineIDs;
        for (const JournalLine& line : entry.lines) lineIDs.push_back(line.id);
        markEntryVoid(books, payment->entryID);
        for (std::size_t i = 0; i < books.reconciliations.size(); ++i) {
            const Reconciliation& reconciliation = books.reconciliations[i];
            if (reconciliation.completedOn || reconciliation.clearedLineIDs.empty()) continue;
            if (std::none_of(lineIDs.begin(), lineIDs.end(),
                             [&](const Uuid& id) { return reconciliation.clearedLineIDs.contains(id); })) {
                continue;
            }
            Reconciliation changed = reconciliation;
            for (const Uuid& id : lineIDs) changed.clearedLineIDs.erase(id);
            books.reconciliations.replace(i, std::move(changed));
        }
    }
    document.payments.erase(payment);
    DocumentIndex::replace(books.documents, *at, std::move(document));
    clearSettledRest(books, *at);
}

} // namespace kelvo
