/*
 * Turns actions on a tax return into changes to the books: posting a payment or refund, marking
 * the return filed, and taking a filing back. Payments and refunds share one path, which records a
 * two-line journal entry first and then passes its id and reporting-currency value to add. Filing
 * with an existing entry also ends in add, while filings without a payment go straight to keep. A
 * return and its stored filing are matched by tax account and period start alone, so every lookup
 * and erase must use that same pair.
 */
#include "core/tax/TaxReturnActions.h"

#include <string>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/tax/TaxPaymentCandidates.h"

namespace kelvo {

namespace {

// The index of the stored filing of a return: the first of the books' filings with the
// return's tax account and period start (the end and due date take no part).
std::optional<std::size_t> storedFilingIndex(const Workspace& books, const TaxReturn& taxReturn) {
    // The index holds only until the filings change: keep erases and appends, which can shift
    // positions.
    for (std::size_t i = 0; i < books.taxFilings.size(); ++i) {
        const TaxFiling& filing = books.taxFilings[i];
        if (filing.accountID == taxReturn.account.id && filing.period.start == taxReturn.period.start) return i;
    }
    return std::nullopt;
}

bool recordsPayments(const TaxFiling& filing) { return !filing.payments().empty(); }

// "ST + RT return · 10/2025–12/2025".
std::string paymentMemo(const TaxReturn& taxReturn, bool refund) {
    std::string memo;
    for (std::size_t i = 0; i < taxReturn.codes.size(); ++i) {
        if (i > 0) memo += " + ";
        memo += taxReturn.codes[i].code;
    }
    memo += refund ? " refund · " : " return · ";
    const TaxPeriod& period = taxReturn.period;
    memo += period.start.monthSlashYear() + "\u2013" + period.end.monthSlashYear();
    return memo;
}

// Each line gets its own random id. The caller passes a zero Decimal for the side that does not
// apply.
JournalLine paymentLine(const Uuid& accountID, Decimal debit, Decimal credit, const CurrencyCode& currency,
                        Decimal rate) {
    JournalLine line;
    line.id = Uuid::random();
    line.accountID = accountID;
    line.debit = debit;
    line.credit = credit;
    line.currency = currency;
    line.rate = rate;
    return line;
}

// Posts a payment (money from `other` into the tax account) or a refund (money from the tax
// account into `other`) and records it on the filing. The guards have already passed.
TaxFiling postTaxMovement(Workspace& books, const TaxReturn& taxReturn, Decimal amount, LocalDate on, const Uuid& other,
                          std::optional<CurrencyCode> currency, Decimal rate, LocalDate today, bool refund) {
    // Both lines share one currency, rate and amount, so debit equals credit whichever currency is
    // chosen.
    const CurrencyCode lineCurrency = currency ? *currency : books.reporting;
    const Uuid& taxAccount = taxReturn.account.id;
    JournalEntry entry;
    entry.id = Uuid::random();
    // The number follows today while the entry is dated on, so a backdated payment still takes its
    // number from today's series.
    entry.number = nextEntryNumber(books, today);
    entry.date = on;
    entry.memo = paymentMemo(taxReturn, refund);
    // A payment debits the tax account and credits the other one; a refund swaps the accounts and
    // leaves the amounts positive.
    entry.lines.push_back(paymentLine(refund ? other : taxAccount, amount, Decimal(), lineCurrency, rate));
    entry.lines.push_back(paymentLine(refund ? taxAccount : other, Decimal(), amount, lineCurrency, rate));
    entry.status = EntryStatus::posted;
    entry.source = EntrySource::manual();
    // Copied out before the entry is moved into the books, because the payment must refer to it
    // afterwards.
    const Uuid entryID = entry.id;
    // Through the books' entry rules; a refusal leaves the books as they were, filings included.
    record(books, std::move(entry));

    // The rate was checked above zero when the entry was recorded.
    Decimal value = (amount / rate).rounded(books.reporting.minorUnits(), RoundingMode::plain);
    // With two minor units, 110.00 at a rate of 1.10 is worth 100.00; as a refund it becomes
    // -100.00, which lowers the filing's total when add sums it.
    if (refund) value = -value;
    // Carried over because add may build a new filing in place of one that was filed but not paid,
    // and the filing date would otherwise be lost.
    const std::optional<LocalDate> filedOn = taxReturn.filing ? taxReturn.filing->filedOn : std::nullopt;
    return add(books, TaxPayment{entryID, value, on, std::nullopt}, taxReturn, filedOn, false);
}

TaxFiling filedWithoutPayment(const TaxReturn& taxReturn, LocalDate on, bool notPaid) {
    TaxFiling filing;
    filing.id = Uuid::random();
    filing.accountID = taxReturn.account.id;
    filing.period = taxReturn.period;
    // The filing date also goes into paidOn although no payment exists, so paidOn alone does not
    // show that money moved.
    filing.paidOn = on;
    filing.filedOn = on;
    if (notPaid) filing.notPaid = true;
    return filing;
}

} // namespace

// The base is built before case_ is set, so the sentence is chosen from the argument and not from
// the member.
TaxError::TaxError(Case errorCase) : WrittenError(sentence(errorCase)), case_(errorCase) {}

const char* TaxError::sentence(Case errorCase) noexcept {
    switch (errorCase) {
    case Case::nothingOwed: return "There is no tax to pay on this return.";
    case Case::alreadyPaid: return "This tax return is already paid.";
    case Case::notAPayment: return "That entry is not a payment of this tax return.";
    case Case::nothingOwedBack: return "No refund is due on this tax return.";
    case Case::notFiled: return "This tax return has no filing that can be taken back.";
    }
    return "The tax return could not be changed.";
}

TaxFiling payTaxReturn(Workspace& books, const TaxReturn& taxReturn, Decimal amount, LocalDate on, const Uuid& from,
                       std::optional<CurrencyCode> currency, Decimal rate, LocalDate today) {
    if (taxReturn.isPaid()) throw TaxError(TaxError::Case::alreadyPaid);
    // The amount is not compared with the tax owed, so part payments pass and add up on the
    // filing.
    if (amount.signum() <= 0) throw TaxError(TaxError::Case::nothingOwed);
    return postTaxMovement(books, taxReturn, amount, on, from, std::move(currency), rate, today, false);
}

TaxFiling recordTaxRefund(Workspace& books, const TaxReturn& taxReturn, Decimal amount, LocalDate on, const Uuid& into,
                          std::optional<CurrencyCode> currency, Decimal rate, LocalDate today) {
    if (taxReturn.isPaid()) throw TaxError(TaxError::Case::alreadyPaid);
    if (taxReturn.refundDue().signum() <= 0) throw TaxError(TaxError::Case::nothingOwedBack);
    if (amount.signum() <= 0) throw TaxError(TaxError::Case::nothingOwed);
    return postTaxMovement(books, taxReturn, amount, on, into, std::move(currency), rate, today, true);
}

TaxFiling add(Workspace& books, const TaxPayment& payment, const TaxReturn& taxReturn, std::optional<LocalDate> filedOn,
              bool linked) {
    const std::optional<std::size_t> index = storedFilingIndex(books, taxReturn);
    if (index) {
        const TaxFiling& stored = books.taxFilings[*index];
        // A filing marked notPaid is never extended; it falls through and is replaced by one that
        // starts with this payment.
        if (recordsPayments(stored) && stored.notPaid != true) {
            // The change is made on a copy and written back with replace, which keeps the filing's
            // position. A stored amount of 100 with a payment of 20 becomes 120.
            TaxFiling extended = stored;
            extended.amount += payment.amount;
            if (!extended.laterPayments) extended.laterPayments.emplace();
            extended.laterPayments->push_back(payment);
            // Only a linked entry, which comes from filing the return, may move the filing date; a
            // posted payment or refund leaves it alone.
            if (filedOn && linked) extended.filedOn = filedOn;
            books.taxFilings.replace(*index, extended);
            return extended;
        }
    }
    TaxFiling filing;
    // The id is read before keep erases the stored filing, so the replacement keeps its identity.
    filing.id = index ? books.taxFilings[*index].id : Uuid::random();
    filing.accountID = taxReturn.account.id;
    filing.period = taxReturn.period;
    filing.amount = payment.amount;
    filing.paidOn = payment.date;
    filing.entryID = payment.entryID;
    filing.filedOn = filedOn;
    if (linked) filing.linked = true;
    keep(books, filing);
    return filing;
}

void keep(Workspace& books, TaxFiling filing) {
    // Erasing must come before appending, since the new filing matches the same condition and
    // would be removed too.
    books.taxFilings.eraseIf([&](const TaxFiling& stored) {
        return stored.accountID == filing.accountID && stored.period.start == filing.period.start;
    });
    books.taxFilings.append(std::move(filing));
}

TaxFiling fileTaxReturn(Workspace& books, const TaxReturn& taxReturn, LocalDate on, const TaxFilingPayment& payment) {
    // A paid return may still be filed when its filing was only matched automatically, so the
    // user's own choice can be recorded.
    if (taxReturn.isPaid() && !(taxReturn.filing && taxReturn.filing->matchedAutomatically == true)) {
        throw TaxError(TaxError::Case::alreadyPaid);
    }
    const Decimal net = taxReturn.computedOwed();
    switch (payment.kind()) {
    case TaxFilingPayment::Kind::entry: {
        for (const TaxPaymentCandidate& candidate : taxPaymentCandidates(books, taxReturn)) {
            if (candidate.entry.id != payment.entryID()) continue;
            // Amount and date come from the candidate, not from the caller, who supplies only the
            // entry id.
            const TaxPayment paid{candidate.entry.id, candidate.amount, candidate.entry.date, std::nullopt};
            return add(books, paid, taxReturn, on, true);
        }
        throw TaxError(TaxError::Case::notAPayment);
    }
    case TaxFilingPayment::Kind::notPaid: {
        if (net.signum() <= 0) throw TaxError(TaxError::Case::nothingOwed);
        const std::optional<std::size_t> index = storedFilingIndex(books, taxReturn);
        // A part-paid return keeps its payments and only gets the filing date; keep would replace
        // the filing and drop them.
        if (index && recordsPayments(books.taxFilings[*index]) && books.taxFilings[*index].notPaid != true) {
            TaxFiling filed = books.taxFilings[*index];
            filed.filedOn = on;
            books.taxFilings.replace(*index, filed);
            return filed;
        }
        TaxFiling filing = filedWithoutPayment(taxReturn, on, true);
        keep(books, filing);
        return filing;
    }
    case TaxFilingPayment::Kind::nothingOwed: {
        const Decimal filedAmount =
            taxReturn.filing && taxReturn.filing->notPaid != true ? taxReturn.filing->amount : Decimal();
        // Both figures must be zero. A net of 50 with nothing filed gives notAPayment; a net of 0
        // with 50 already filed gives alreadyPaid.
        if (!net.isZero() || !filedAmount.isZero()) {
            throw TaxError(filedAmount.isZero() ? TaxError::Case::notAPayment : TaxError::Case::alreadyPaid);
        }
        TaxFiling filing = filedWithoutPayment(taxReturn, on, false);
        keep(books, filing);
        return filing;
    }
    }
    throw TaxError(TaxError::Case::notAPayment);
}

bool canUndoTaxFiling(const Workspace& books, const TaxReturn& taxReturn) {
    const std::optional<std::size_t> index = storedFilingIndex(books, taxReturn);
    if (!index) return false;
    const TaxFiling& stored = books.taxFilings[*index];
    // Once a payment is recorded the filing cannot be taken back here, as erasing it would drop
    // the link to the posted entry.
    return stored.filedOn.has_value() && !recordsPayments(stored);
}

void undoTaxFiling(Workspace& books, const TaxReturn& taxReturn) {
    if (!canUndoTaxFiling(books, taxReturn)) throw TaxError(TaxError::Case::notFiled);
    books.taxFilings.eraseIf([&](const TaxFiling& stored) {
        return stored.accountID == taxReturn.account.id && stored.period.start == taxReturn.period.start;
    });
}

} // namespace kelvo
