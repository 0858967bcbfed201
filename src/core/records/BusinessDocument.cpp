/*
 * Computes a document's figures from its lines, payments, credits and plan. Line nets and taxes
 * add up to the total, the billed total replaces that with the billed terms where a plan bills
 * each term, and the balance subtracts payments and credits from it. Tax rates come from the
 * caller's codes, so related figures need the same list. No figure looks at `status`, so a caller
 * that wants drafts or voided documents left out must filter them itself.
 */
#include "core/records/BusinessDocument.h"

namespace kelvo {

constexpr auto Payment::jsonFields() {
    return jsonFieldList(jsonRequired<&Payment::id>("id"), jsonRequired<&Payment::date>("date"),
                         jsonRequired<&Payment::amount>("amount"), jsonRequired<&Payment::rate>("rate"),
                         jsonRequired<&Payment::bankAccountID>("bankAccountID"),
                         jsonRequired<&Payment::entryID>("entryID"));
}

constexpr auto DocumentCredit::jsonFields() {
    return jsonFieldList(jsonRequired<&DocumentCredit::creditNoteID>("creditNoteID"),
                         jsonRequired<&DocumentCredit::date>("date"), jsonRequired<&DocumentCredit::amount>("amount"));
}

constexpr auto BusinessDocument::jsonFields() {
    using D = BusinessDocument;
    return jsonFieldList(jsonRequired<&D::id>("id"), jsonRequired<&D::kind>("kind"), jsonRequired<&D::number>("number"),
                         jsonDefaulted<&D::contactID>("contactID"), jsonRequired<&D::issueDate>("issueDate"),
                         jsonRequired<&D::dueDate>("dueDate"), jsonRequired<&D::currency>("currency"),
                         jsonDefaulted<&D::rate>("rate"), jsonDefaulted<&D::lines>("lines"),
                         jsonDefaulted<&D::memo>("memo"), jsonRequired<&D::status>("status"),
                         jsonDefaulted<&D::payments>("payments"), jsonDefaulted<&D::entryID>("entryID"),
                         jsonDefaulted<&D::language>("language"), jsonDefaulted<&D::brandID>("brandID"),
                         jsonDefaulted<&D::reference>("reference"), jsonDefaulted<&D::creditFor>("creditFor"),
                         jsonDefaulted<&D::credits, JsonOmit::whenEmpty>("credits"),
                         jsonDefaulted<&D::quoteStatus>("quoteStatus"), jsonDefaulted<&D::convertedTo>("convertedTo"),
                         jsonDefaulted<&D::repeatID>("repeatID"), jsonDefaulted<&D::plan>("plan"));
}

namespace {

// The result points into the caller's span and lives no longer than its elements; null means no
// code has the id.
const TaxCode* findTaxCode(std::span<const TaxCode> codes, const Uuid& id) {
    for (const TaxCode& code : codes) {
        if (code.id == id) {
            return &code;
        }
    }
    return nullptr;
}

} // namespace

std::vector<Uuid> BusinessDocument::postedEntryIDs() const {
    std::vector<Uuid> ids;
    if (entryID) {
        ids.push_back(*entryID);
    }
    // Tests the plan itself, not `billsEachTerm`, so term entries are listed under any billing
    // mode.
    if (plan) {
        for (const PaymentTerm& term : plan->terms) {
            if (term.entryID) {
                ids.push_back(*term.entryID);
            }
        }
    }
    return ids;
}

Decimal BusinessDocument::subtotal() const {
    Decimal sum;
    for (const DocumentLine& line : lines) {
        sum += line.net(currency);
    }
    return sum;
}

Decimal BusinessDocument::tax(std::span<const TaxCode> codes) const {
    Decimal sum;
    for (const DocumentLine& line : lines) {
        if (!line.taxCodeID) {
            continue;
        }
        if (const TaxCode* code = findTaxCode(codes, *line.taxCodeID)) {
            // Rounds per line, not on the sum: with two minor digits, two lines of 0.33 at a rate
            // of 0.1 give 0.03 + 0.03 = 0.06, where rounding the joint 0.066 would give 0.07.
            sum += roundedToMinorUnits(line.net(currency) * code->rate, currency);
        }
    }
    return sum;
}

Decimal BusinessDocument::total(std::span<const TaxCode> codes) const { return subtotal() + tax(codes); }

// Adds the amounts as they stand; `Payment::rate` is not applied, as they are already in the
// document currency.
Decimal BusinessDocument::amountPaid() const {
    Decimal sum;
    for (const Payment& payment : payments) {
        sum += payment.amount;
    }
    return sum;
}

Decimal BusinessDocument::amountCredited() const {
    Decimal sum;
    for (const DocumentCredit& credit : credits) {
        sum += credit.amount;
    }
    return sum;
}

Decimal BusinessDocument::billedTotal(std::span<const TaxCode> codes) const {
    // Also guards the loop below: past this point `plan` is set and has terms.
    if (!billsEachTerm()) {
        return total(codes);
    }
    Decimal sum;
    for (const PaymentTerm& term : plan->terms) {
        if (term.isBilled()) {
            sum += term.amount;
        }
    }
    return sum;
}

Decimal BusinessDocument::balanceDue(std::span<const TaxCode> codes) const {
    if (isCreditNote()) {
        return Decimal();
    }
    // With 100 billed, a payment of 60, a refund of -10 and a credit of 20, this is 100 - 50 - 20
    // = 30.
    return billedTotal(codes) - amountPaid() - amountCredited();
}

// Repeats the sums of the other overload with a date test on each item, because `billedTotal` and
// `amountPaid` know no day.
Decimal BusinessDocument::balanceDue(std::span<const TaxCode> codes, LocalDate day) const {
    if (isCreditNote()) {
        return Decimal();
    }
    Decimal balance;
    if (billsEachTerm()) {
        for (const PaymentTerm& term : plan->terms) {
            // A term without a billing date is left out for every day. The day itself counts: a
            // term billed on the 10th is owed at the end of the 10th.
            if (term.billedOn && *term.billedOn <= day) {
                balance += term.amount;
            }
        }
    } else {
        balance = total(codes);
    }
    for (const Payment& payment : payments) {
        // A refund dated by the day raises the balance again, since subtracting its negative
        // amount adds it.
        if (payment.date <= day) {
            balance -= payment.amount;
        }
    }
    for (const DocumentCredit& credit : credits) {
        if (credit.date <= day) {
            balance -= credit.amount;
        }
    }
    return balance;
}

template struct RecordCoding<Payment>;
template struct RecordCoding<DocumentCredit>;
template struct RecordCoding<BusinessDocument>;

} // namespace kelvo
